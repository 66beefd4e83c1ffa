#include "PageSession.h"

#include "DesktopServices.h"
#include "ElementEdit.h"
#include "InsertionPoint.h"
#include "Leftovers.h"
#include "PageFiles.h"
#include "PageHeadEdit.h"
#include "PageHistory.h"
#include "PageRecovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <QCoreApplication>
#include <algorithm>

namespace qv {

const QString PageSession::Untitled = QStringLiteral("untitled.html");

namespace {

QString saveAsTitle()
{
    return QCoreApplication::translate("qv::PageSession", "Save As...");
}

// The caption of a page: its title as its title tag holds it; without one, its file's name.
QString captionOf(const QString &html, const QString &fileLabel)
{
    const HeadReadBack head = readPageHead(html);
    if (head.hasTitle)
        return QStringLiteral("Quorvin - (") + head.title + QLatin1Char(')');
    return QStringLiteral("Quorvin - ") +
           (fileLabel == PageSession::Untitled ? fileLabel : QFileInfo(fileLabel).fileName());
}

} // namespace

// The page's stores as the session's page sees them: each change the program makes through them
// is told to the session, before and after, so that it is told from a change of the user's hand.
struct PageSession::Watch {
    class Text : public TextStore {
    public:
        Text(Watch &watch, TextStore &store, bool drawn) : m_watch(watch), m_store(store), m_drawn(drawn) {}
        QString text() const override { return m_store.text(); }
        void setText(const QString &text) override
        {
            m_watch.change(m_drawn, [&] { m_store.setText(text); });
        }
        int length() const override { return m_store.length(); }
        int selStart() const override { return m_store.selStart(); }
        int selLength() const override { return m_store.selLength(); }
        void setSelection(int start, int length) override { m_store.setSelection(start, length); }
        QString selectedText() const override { return m_store.selectedText(); }
        void replaceSelection(const QString &replacement) override
        {
            m_watch.change(m_drawn, [&] { m_store.replaceSelection(replacement); });
        }

    private:
        Watch &m_watch;
        TextStore &m_store;
        bool m_drawn;
    };

    class List : public ListStore {
    public:
        List(Watch &watch, ListStore &store) : m_watch(watch), m_store(store) {}
        int count() const override { return m_store.count(); }
        QString entry(int index) const override { return m_store.entry(index); }
        void insertEntry(int index, const QString &entry) override
        {
            m_watch.change(true, [&] { m_store.insertEntry(index, entry); });
        }
        void removeEntry(int index) override
        {
            m_watch.change(true, [&] { m_store.removeEntry(index); });
        }
        void clear() override
        {
            m_watch.change(true, [&] { m_store.clear(); });
        }
        int currentIndex() const override { return m_store.currentIndex(); }
        void setCurrentIndex(int index) override { m_store.setCurrentIndex(index); }

    private:
        Watch &m_watch;
        ListStore &m_store;
    };

    Watch(PageSession &session, PageStores &stores)
        : session(session), html(*this, stores.html(), true), guide(*this, stores.guide(), false),
          list(*this, stores.list())
    {
    }

    // `drawn`: the change reaches what a browser draws of the page (its HTML or its list).
    template <class F> void change(bool drawn, F &&changeStore)
    {
        session.beforeProgramChange();
        ++depth;
        changeStore();
        --depth;
        session.afterProgramChange(drawn);
    }

    PageSession &session;
    Text html;
    Text guide;
    List list;
    int depth = 0;
};

PageSession::PageSession(DesktopServices &services, std::unique_ptr<PageStores> stores, const QString &recoveryFolder,
                         QObject *parent)
    : QObject(parent), m_services(services),
      m_stores(stores ? std::move(stores) : std::make_unique<StringPageStores>()),
      m_watch(std::make_unique<Watch>(*this, *m_stores)), m_fileLabel(Untitled)
{
    m_commitTimer.setSingleShot(true);
    m_commitTimer.setInterval(0);
    connect(&m_commitTimer, &QTimer::timeout, this, &PageSession::commit);

    m_page = std::make_unique<PageDocument>(m_watch->html, m_watch->guide, m_watch->list);
    keepNewElementsApart(*m_page);
    m_page->coloursChanged = [this](const PageColours &colours) {
        Q_EMIT coloursChanged(colours);
        afterProgramChange(false);
    };
    // A blank page shows in the views' own colours.
    const PageColours blank = m_stores->blankColours();
    m_page->setGuideColours(blank.guideBack, blank.guideFore);
    m_page->setListColours(blank.listBack, blank.listFore);

    m_history = std::make_unique<PageHistory>(*m_page);
    connect(m_history.get(), &PageHistory::canUndoChanged, this, &PageSession::canUndoChanged);
    connect(m_history.get(), &PageHistory::canRedoChanged, this, &PageSession::canRedoChanged);
    // The history starts here, with the page as it now stands.
    clearHistory();
    m_caption = captionOf(m_page->htmlText(), m_fileLabel);
    m_recovery = std::make_unique<PageRecovery>(static_cast<KeptPage &>(*this), m_services, recoveryFolder);
    connect(this, &PageSession::edited, m_recovery.get(), &PageRecovery::pageEdited);
    connect(this, &PageSession::pageLeft, m_recovery.get(), &PageRecovery::pageLeft);
}

PageSession::~PageSession() = default;

bool PageSession::isChangingPage() const
{
    return m_watch->depth > 0;
}

void PageSession::beforeProgramChange()
{
    // Typing not yet made a step is a step of its own, apart from the program's change.
    if (m_typing && !m_applying)
        commit();
}

void PageSession::afterProgramChange(bool drawn)
{
    // The step is made once the event that changed the page is over: an insertion writes the
    // HTML, the guide and the list one after another.
    if (!m_applying)
        m_commitTimer.start();
    if (drawn)
        Q_EMIT pageChanged(false);
}

void PageSession::noteTyping(PageText text)
{
    if (m_applying)
        return;
    m_typing = true;
    m_typingText = text;
    m_history->noteTyping();
    Q_EMIT edited(true);
    if (text == PageText::Html)
        Q_EMIT pageChanged(true);
}

void PageSession::commit()
{
    commitStep(std::nullopt);
}

void PageSession::commitStep(FileChange fileChange, bool announce)
{
    m_commitTimer.stop();
    m_typing = false;
    PageHistory &history = *m_history;
    const int before = history.index();
    bool stepped = false;
    const QMetaObject::Connection watch = connect(&history, &PageHistory::pageChanged, this, [&] { stepped = true; });
    history.commit();
    disconnect(watch);
    if (!stepped)
        return;
    // The new step ends the undone ones; the history drops its oldest beyond its limit.
    m_fileChanges.resize(std::size_t(before));
    m_fileChanges.push_back(std::move(fileChange));
    while (int(m_fileChanges.size()) > history.count())
        m_fileChanges.pop_front();
    if (announce)
        Q_EMIT edited(false);
}

bool PageSession::canUndo() const
{
    return m_history->canUndo();
}

bool PageSession::canRedo() const
{
    return m_history->canRedo();
}

void PageSession::undo()
{
    step(true);
}

void PageSession::redo()
{
    step(false);
}

// One step back or forward, the file name the step changed with it; the caption follows the
// page's title as the step leaves it.
void PageSession::step(bool back)
{
    commit();
    PageHistory &history = *m_history;
    if (back ? !history.canUndo() : !history.canRedo())
        return;
    const std::size_t taken = std::size_t(back ? history.index() - 1 : history.index());
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        if (back)
            history.undo();
        else
            history.redo();
    }
    if (taken < m_fileChanges.size() && m_fileChanges[taken])
        setFileState(back ? m_fileChanges[taken]->first : m_fileChanges[taken]->second);
    refreshCaption();
    Q_EMIT edited(false);
}

void PageSession::markSaved()
{
    commit();
    PageHistory &history = *m_history;
    history.markSaved();
    // The page now lives in this file: redoing the last Open or New comes back to it.
    for (int i = std::min(history.index(), int(m_fileChanges.size())) - 1; i >= 0; --i) {
        if (m_fileChanges[std::size_t(i)]) {
            m_fileChanges[std::size_t(i)]->second = fileState();
            break;
        }
    }
    Q_EMIT edited(false);
}

void PageSession::clearHistory()
{
    m_commitTimer.stop();
    m_typing = false;
    m_history->clear();
    m_fileChanges.clear();
}

bool PageSession::isModified() const
{
    return m_history->isModified();
}

void PageSession::setFileLabel(const QString &label)
{
    m_fileLabel = label;
    Q_EMIT fileChanged();
    // The page's pictures are found in its file's folder.
    Q_EMIT pageChanged(false);
}

void PageSession::setCanSave(bool canSave)
{
    if (canSave == m_canSave)
        return;
    m_canSave = canSave;
    Q_EMIT fileChanged();
}

void PageSession::setFileState(const FileState &state)
{
    setFileLabel(state.label);
    setCanSave(state.canSave);
}

QString PageSession::pageFolder() const
{
    if (m_canSave && m_fileLabel != Untitled)
        return QFileInfo(m_fileLabel).absolutePath();
    return m_recent.dialogFolder();
}

void PageSession::refreshCaption()
{
    m_caption = captionOf(m_page->htmlText(), m_fileLabel);
    Q_EMIT fileChanged();
}

QString PageSession::chooseFile(bool save, const QString &title, const QString &filter, const QString &defaultExt)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.filterIndex = 1;
    request.defaultExt = defaultExt;
    // The dialogs start in the folder last used, at first in the documents folder: never in the program's own.
    request.initialDir = m_recent.dialogFolder();
    QString path = save ? m_services.saveFileName(request) : m_services.openFileName(request);
    if (path.isEmpty())
        return path;
    // A name typed without an ending gets the default one.
    if (!defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty() && !path.endsWith(QLatin1Char('.')))
        path += QLatin1Char('.') + defaultExt;
    // The current directory follows the chosen file: the start directory after New comes from it.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    m_recent.setDialogFolder(QFileInfo(path).absolutePath());
    return path;
}

QString PageSession::choosePageToSave(const QString &filter, const QString &defaultExt, bool htmBecomesHtml)
{
    for (;;) {
        QString path = chooseFile(true, saveAsTitle(), filter, defaultExt);
        if (path.isEmpty())
            return path;
        if (htmBecomesHtml && path.endsWith(QLatin1String(".htm")))
            path += QLatin1Char('l');
        // No to replacing goes back to the dialog, as the desktop's own question does.
        if (isCutFile(path)) {
            refuseCutFile(path);
            continue;
        }
        if (mayReplace(path))
            return path;
    }
}

bool PageSession::mayReplace(const QString &pagePath)
{
    // The page and its companions go together: the question names every one of them already there.
    QStringList there;
    for (const QString &path : {pagePath, guidePath(pagePath), colourPath(pagePath), listPath(pagePath)})
        if (QFileInfo::exists(path))
            there << QFileInfo(path).fileName();
    if (there.isEmpty())
        return true;
    const auto named = [](QStringList names) {
        const QString last = names.takeLast();
        return names.isEmpty() ? last
                               : QCoreApplication::translate("qv::PageSession", "%1 and %2")
                                     .arg(names.join(QStringLiteral(", ")), last);
    };
    const QString page = QFileInfo(pagePath).fileName();
    QString question;
    if (there.size() == 1)
        question = QCoreApplication::translate("qv::PageSession", "%1 already exists.\nDo you want to replace it?")
                       .arg(there[0]);
    else if (there[0] == page)
        question = (there.size() == 2
                        ? QCoreApplication::translate("qv::PageSession", "%1 already exists, and so does its companion "
                                                                         "%2.\nDo you want to replace them all?")
                        : QCoreApplication::translate("qv::PageSession", "%1 already exists, and so do its companions "
                                                                         "%2.\nDo you want to replace them all?"))
                       .arg(page, named(there.mid(1)));
    else
        question = QCoreApplication::translate("qv::PageSession",
                                               "The companions %1 of %2 already exist.\nDo you want to replace them?")
                       .arg(named(there), page);
    return m_services.message(question, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes;
}

bool PageSession::writePageFiles(const QString &path)
{
    if (isCutFile(path)) {
        refuseCutFile(path);
        return false;
    }
    sweepUnfinishedWrites(path);
    const PageWrite written = qv::writePageFiles(*m_page, path);
    for (const QString &link : written.linksReplaced)
        m_services.message(
            QFileInfo(link).fileName() +
                QCoreApplication::translate("qv::PageSession",
                                            " was a link to another file. It is one of this page's own files, so "
                                            "the link was replaced by a file of its own; the file it led to was "
                                            "not changed."),
            MsgIcon::Information, MsgButtons::Ok);
    // The page belongs to its path once its file is written; Save has a file once the colours are,
    // and the list's last entry is left selected, as writing the list goes through the entries.
    if (written.pageWritten())
        setFileLabel(path);
    if (written.coloursWritten()) {
        setCanSave(true);
        if (const int count = m_page->list().count(); count > 0)
            m_page->list().setCurrentIndex(count - 1);
    }
    if (written.ok()) {
        markSaved();
        m_recent.add(path);
        Q_EMIT recentPagesChanged();
        return true;
    }
    m_services.reportFailure(QCoreApplication::translate("qv::PageSession", "Error can't save: %1").arg(path),
                             written.failureReason);
    return false;
}

bool PageSession::savePrompt()
{
    if (!m_hold.isEmpty()) {
        m_services.message(m_hold, MsgIcon::Information);
        return false;
    }
    // Nothing to lose: nothing to ask.
    if (!isModified())
        return true;
    const MsgAnswer answer =
        m_services.message(QCoreApplication::translate("qv::PageSession", "Do you wish to save %1").arg(m_fileLabel),
                           MsgIcon::Question, MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer != MsgAnswer::Yes)
        return true;
    if (m_fileLabel != Untitled && !isCutFile(m_fileLabel))
        return writePageFiles(m_fileLabel);
    const QString path = choosePageToSave(
        QCoreApplication::translate("qv::PageSession", "HTML Files, (*.HTML)|*.HTML|"), QStringLiteral("HTML"), false);
    // The user asked to keep the page: cancelling the dialog, like a failed write, stops what asked,
    // so that nothing unsaved is thrown away.
    if (path.isEmpty())
        return false;
    return writePageFiles(path);
}

void PageSession::save()
{
    if (isCutFile(m_fileLabel)) {
        // Writing the cut page over its file would lose the rest of it: the page goes to a new file.
        if (m_services.message(
                QFileInfo(m_fileLabel).fileName() +
                    QCoreApplication::translate("qv::PageSession",
                                                " was opened cut to its first lines, so Save does not write over "
                                                "it: the rest of it would be lost.\nSave the page under another "
                                                "name?"),
                MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes)
            saveAs();
        return;
    }
    writePageFiles(m_fileLabel);
}

void PageSession::refuseCutFile(const QString &path)
{
    m_services.message(
        QFileInfo(path).fileName() +
            QCoreApplication::translate("qv::PageSession",
                                        " was opened cut to its first lines: saving over it would lose the rest of "
                                        "it. Please choose another name."),
        MsgIcon::Exclamation, MsgButtons::Ok);
}

bool PageSession::isCutFile(const QString &path) const
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return std::any_of(m_cutFiles.begin(), m_cutFiles.end(), [&](const QString &cut) {
        return cut == path || (!canonical.isEmpty() && QFileInfo(cut).canonicalFilePath() == canonical);
    });
}

namespace {

// The text up to the end of its first lines, or nothing when it has no more lines than that.
std::optional<QString> firstLines(const QString &text, int lines)
{
    qsizetype at = 0;
    for (int i = 0; i < lines; ++i) {
        at = text.indexOf(CrLf, at);
        if (at < 0)
            return std::nullopt;
        at += 2;
    }
    if (at >= text.size())
        return std::nullopt;
    return text.left(at);
}

} // namespace

bool PageSession::cutToViewLimit(PageRead &read)
{
    const std::optional<QString> html = firstLines(*read.html, ViewLineLimit);
    const std::optional<QString> guide = firstLines(read.guide, ViewLineLimit);
    if (html)
        read.html = *html;
    if (guide)
        read.guide = *guide;
    return html || guide;
}

void PageSession::saveAs()
{
    const QString path = choosePageToSave(
        QCoreApplication::translate("qv::PageSession", "HTML Files, (*.html)|*.html|"), QStringLiteral("html"), true);
    if (!path.isEmpty())
        writePageFiles(path);
}

void PageSession::open()
{
    if (!savePrompt())
        return;
    const QString path =
        chooseFile(false, QCoreApplication::translate("qv::PageSession", "Open HTML File"),
                   QCoreApplication::translate("qv::PageSession", "HTML Files, (*.HTML)|*.HTML|"), QString());
    if (!path.isEmpty())
        openFile(path);
}

void PageSession::openRecent(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        // A page that was moved or deleted since leaves the list, and the page in hand stays.
        m_recent.remove(path);
        Q_EMIT recentPagesChanged();
        m_services.message(
            QCoreApplication::translate("qv::PageSession",
                                        "%1 is no longer in %2.\nIt has been taken off the recent pages.")
                .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
            MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    if (!savePrompt())
        return;
    QDir::setCurrent(QFileInfo(path).absolutePath());
    openFile(path);
}

void PageSession::openFile(const QString &path)
{
    // Opening is one step: Undo brings back the page it replaced, and the name that page had.
    commit();
    const FileState before = fileState();
    sweepUnfinishedWrites(path);
    PageRead read = readPageFiles(path);
    // A page longer than the views can keep up with is shown cut, and its file is kept whole.
    const bool cut = read.pageRead() && cutToViewLimit(read);
    if (cut && !isCutFile(path))
        m_cutFiles << path;
    if (read.status == PageRead::Status::NotText) {
        m_services.message(
            QCoreApplication::translate(
                "qv::PageSession", "Can't Open %1\nIt is not a text file, so it is not a page. Nothing was changed.")
                .arg(path),
            MsgIcon::Exclamation, MsgButtons::Ok);
        return;
    }
    if (read.pageRead()) {
        setFileLabel(path);
        read.applyTo(*m_page);
        setCanSave(true);
        refreshCaption();
        commitStep(std::make_pair(before, fileState()));
        markSaved();
        m_recent.add(path);
        Q_EMIT recentPagesChanged();
    }
    if (cut)
        m_services.message(
            QFileInfo(path).fileName() +
                QCoreApplication::translate("qv::PageSession",
                                            " is longer than Quorvin can show and keep up with, so only its first "
                                            "%1 lines are shown. Save will not write over it, so nothing of it is "
                                            "lost: use Save As to keep your changes in a new file.")
                    .arg(ViewLineLimit),
            MsgIcon::Exclamation, MsgButtons::Ok);
    // The message names the file its reason is about: the page, or the companion that failed.
    if (read.status == PageRead::Status::Failed)
        m_services.reportFailure(QCoreApplication::translate("qv::PageSession", "Error:\nCan't Open ") +
                                     read.failedPath,
                                 read.failureReason);
    else if (read.foreignCompanions)
        m_services.message(
            QCoreApplication::translate("qv::PageSession",
                                        "The files kept beside this page belong to another version of it (a save "
                                        "that was broken off, or the page changed by another program), so they "
                                        "are not used: its elements are not in the list, and you can add new ones."),
            MsgIcon::Information, MsgButtons::Ok);
    else if (read.madeElsewhere())
        m_services.message(
            QCoreApplication::translate("qv::PageSession",
                                        "This page was not made with Quorvin: its elements are not in the list, "
                                        "and you can add new ones."),
            MsgIcon::Information, MsgButtons::Ok);
}

bool PageSession::startNewPage()
{
    if (!savePrompt())
        return false;
    Q_EMIT pageLeft();
    // The page New replaces comes back with Undo once the new page is started.
    commit();
    auto replaced = std::make_pair(RecoveryContent::of(*m_page, m_fileLabel), fileState());
    {
        const QScopedValueRollback<bool> applying(m_applying, true);
        const PageColours blank = m_stores->blankColours();
        m_page->setHtmlText(QString());
        m_page->setGuideText(QString());
        m_page->setEntries({});
        m_page->setGuideColours(blank.guideBack, blank.guideFore);
        m_page->setListColours(blank.listBack, blank.listFore);
    }
    clearHistory();
    m_replacedPage = std::move(replaced);
    setFileState({Untitled, false});
    refreshCaption();
    Q_EMIT edited(false);
    Q_EMIT newPageBegun();
    return true;
}

bool PageSession::leave()
{
    if (!savePrompt())
        return false;
    Q_EMIT pageLeft();
    return true;
}

void PageSession::pageStarted()
{
    if (m_replacedPage) {
        const auto [previous, previousFile] = *std::exchange(m_replacedPage, std::nullopt);
        // One step from the page New replaced to the page started, so that Undo brings that page
        // back; the started page counts as unchanged.
        const RecoveryContent started = RecoveryContent::of(*m_page, QString());
        const FileState startedFile = fileState();
        TextStore &html = m_page->html();
        TextStore &guide = m_page->guide();
        const int htmlStart = html.selStart(), htmlLength = html.selLength();
        const int guideStart = guide.selStart(), guideLength = guide.selLength();
        {
            const QScopedValueRollback<bool> applying(m_applying, true);
            previous.restoreInto(*m_page);
        }
        clearHistory();
        {
            const QScopedValueRollback<bool> applying(m_applying, true);
            started.restoreInto(*m_page);
            html.setSelection(htmlStart, htmlLength);
            guide.setSelection(guideStart, guideLength);
        }
        // Quietly: the page in between is the one New replaced, not one to keep.
        commitStep(std::make_pair(previousFile, startedFile), false);
        m_history->markSaved();
    } else {
        clearHistory();
    }
    refreshCaption();
    m_recovery->keepPage();
    Q_EMIT edited(false);
}

void PageSession::headRewritten()
{
    refreshCaption();
}

void PageSession::restore(const RecoveryContent &content)
{
    // A page kept from a file too long for the views was kept cut: its file is not written over.
    if (content.fileLabel != Untitled && !isCutFile(content.fileLabel)) {
        QFile file(content.fileLabel);
        qint64 lines = 0;
        if (file.open(QIODevice::ReadOnly)) {
            while (lines <= ViewLineLimit) {
                const QByteArray chunk = file.read(1 << 20);
                if (chunk.isEmpty())
                    break;
                lines += chunk.count('\n');
            }
        }
        if (lines > ViewLineLimit)
            m_cutFiles << content.fileLabel;
    }
    content.restoreInto(*m_page);
    setFileLabel(content.fileLabel);
    setCanSave(content.fileLabel != Untitled);
    refreshCaption();
    clearHistory();
    m_history->markUnsaved();
    Q_EMIT edited(false);
}

void PageSession::removeSelectedElement()
{
    const int index = m_page->list().currentIndex();
    if (index < 0 || m_page->list().entry(index).isEmpty()) {
        m_services.message(
            QCoreApplication::translate("qv::PageSession", "Please Select a Procedure from the list above"),
            MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    if (m_services.message(
            QCoreApplication::translate("qv::PageSession", "About to delete the selected element, Delete?"),
            MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // A removed entry leaves none selected, so a second Remove asks for a selection again.
    const RemoveResult removed = removeElement(*m_page, index);
    m_page->caretsToEnd();
    commit();
    if (removed == RemoveResult::NotFound)
        m_services.message(QCoreApplication::translate(
                               "qv::PageSession", "The selected element could not be found in the HTML, so nothing was "
                                                  "deleted.\n\nIt may have been changed by hand in the HTML view."),
                           MsgIcon::Information, MsgButtons::Ok);
}

} // namespace qv
