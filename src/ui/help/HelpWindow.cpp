/*
 * Shows help topics kept in the program's Qt resources, one folder per help book, each with an
 * index.txt of "keyword|file" lines. A lookup turns the book name into its folder, reads that
 * index, matches the keyword case-insensitively and then takes the language subfolder's copy of
 * the topic if one exists. showTopic falls back to the index's first entry when the keyword is
 * empty or unknown, and shows a short message when the book has no usable index. The Back button
 * follows the browser's own history and is enabled only while there is a page to go back to.
 */
#include "HelpWindow.h"

#include "DesktopServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qv {

namespace {

// Each book is a folder of the help resources: quorvinhelp.HLP -> :/help/quorvinhelp/
QString folderOf(const QString &book)
{
    // Only a final ".HLP" in any case is cut, then the rest is lowercased: "Guide.hlp" gives
    // ":/help/guide/", and "Guide" gives the same folder.
    QString name = book;
    if (name.endsWith(QLatin1String(".HLP"), Qt::CaseInsensitive))
        name.chop(4);
    return QStringLiteral(":/help/") + name.toLower() + QLatin1Char('/');
}

QList<QPair<QString, QString>> indexIn(const QString &folder)
{
    QList<QPair<QString, QString>> index;
    QFile f(folder + QStringLiteral("index.txt"));
    // A missing or unreadable index yields an empty list, which callers treat as an unknown
    // keyword or a missing book.
    if (!f.open(QIODevice::ReadOnly))
        return index;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const int bar = int(line.indexOf(QLatin1Char('|')));
        // Requiring the bar past position 0 skips blank lines, lines without a bar (-1) and lines
        // with an empty keyword (0). "Contents|contents.htm" has its bar at 8 and gives
        // ("Contents", "contents.htm"); any later bars stay in the file part.
        if (bar > 0)
            index.append({line.left(bar), line.mid(bar + 1)});
    }
    return index;
}

QString fileOf(const QList<QPair<QString, QString>> &index, const QString &keyword)
{
    // The first matching entry wins when a keyword appears twice.
    for (const auto &entry : index)
        if (entry.first.compare(keyword, Qt::CaseInsensitive) == 0)
            return entry.second;
    return QString();
}

// A topic in the language's folder of the book where that folder has it, else the English one.
QString topicIn(const QString &folder, const QString &language, const QString &file)
{
    // An empty language means English, whose topics sit directly in the book's folder.
    if (!language.isEmpty()) {
        const QString translated = folder + language + QLatin1Char('/') + file;
        if (QFile::exists(translated))
            return translated;
    }
    return folder + file;
}

} // namespace

// The Qt::Window flag makes the widget a top-level window even when it has a parent.
HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QLatin1String(Names::Window));
    setWindowTitle(QCoreApplication::translate("qv::HelpWindow", "Quorvin Help"));
    resize(640, 560);
    // Made in the order Tab reaches them: the buttons above the topic, then the topic.
    m_contentsButton = new QPushButton(QCoreApplication::translate("qv::HelpWindow", "&Contents"), this);
    m_contentsButton->setObjectName(QLatin1String(Names::ContentsButton));
    m_backButton = new QPushButton(QCoreApplication::translate("qv::HelpWindow", "&Back"), this);
    m_backButton->setObjectName(QLatin1String(Names::BackButton));
    m_topicView = new QTextBrowser(this);
    m_topicView->setObjectName(QLatin1String(Names::TopicView));
    m_topicView->setOpenLinks(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_contentsButton);
    buttons->addWidget(m_backButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_topicView);
    connect(m_backButton, &QPushButton::clicked, m_topicView, &QTextBrowser::backward);
    connect(m_topicView, &QTextBrowser::backwardAvailable, m_backButton, &QPushButton::setEnabled);
    // Back starts disabled because the browser has no history yet; the backwardAvailable
    // connection keeps it in step from then on.
    m_backButton->setEnabled(false);
    // If the book's index has no "Contents" keyword, showTopic falls back to the book's first
    // page.
    connect(m_contentsButton, &QPushButton::clicked, this, [this] { showTopic(HelpBook, QStringLiteral("Contents")); });
}

QString HelpWindow::pageOf(const QString &book, const QString &keyword)
{
    return pageIn(folderOf(book), language(), keyword);
}

QString HelpWindow::pageIn(const QString &folder, const QString &language, const QString &keyword)
{
    // The program asks for its topics by their English keywords; a translated book's own index may
    // name them in its language too.
    QString file = fileOf(indexIn(folder), keyword);
    // The file named by the subfolder's index still goes through topicIn, which takes the English
    // folder's copy when the subfolder lacks that file.
    if (file.isEmpty() && !language.isEmpty())
        file = fileOf(indexIn(folder + language + QLatin1Char('/')), keyword);
    return file.isEmpty() ? QString() : topicIn(folder, language, file);
}

QString HelpWindow::language()
{
    //: The folder of the help topics in this translation's language: its language code ("de", "fr").
    const QString code = tr("en", "help language");
    // An untranslated build returns "en" itself, which maps to the empty text, so English never
    // looks for a subfolder.
    return code == QLatin1String("en") ? QString() : code;
}

QStringList HelpWindow::keywords(const QString &book)
{
    QStringList words;
    for (const auto &entry : indexIn(folderOf(book)))
        words << entry.first;
    return words;
}

void HelpWindow::showTopic(const QString &book, const QString &keyword)
{
    QString page = keyword.isEmpty() ? QString() : pageOf(book, keyword);
    // An empty keyword is not "unknown": it shows the first page without the extra note.
    const bool unknown = page.isEmpty() && !keyword.isEmpty();
    if (page.isEmpty()) {
        const auto index = indexIn(folderOf(book));
        if (!index.isEmpty())
            page = topicIn(folderOf(book), language(), index.first().second);
    }
    if (page.isEmpty()) {
        m_topicView->setHtml(
            QStringLiteral("<p>%1</p>").arg(tr("The help book %1 could not be found.").arg(book.toHtmlEscaped())));
    } else {
        // The page already begins ":/help/", so prefixing "qrc" gives a "qrc:/help/..." URL that
        // the browser loads from the resources.
        m_topicView->setSource(QUrl(QStringLiteral("qrc") + page));
        if (unknown)
            m_topicView->insertHtml(QStringLiteral("<p><i>%1</i></p>")
                                        .arg(tr("There is no help topic for \"%1\".").arg(keyword.toHtmlEscaped())));
    }
    // Raising and activating brings forward a help window that is already open behind others.
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentPage() const
{
    // The result is the URL text, in the "qrc:/help/..." form set by showTopic.
    return m_topicView->source().toString();
}

} // namespace qv
