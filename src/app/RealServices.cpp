#include "RealServices.h"

#include "HelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

#include <QCoreApplication>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace qv {

RealServices::RealServices() = default;

RealServices::~RealServices()
{
    delete m_help.data();
}

MsgAnswer RealServices::message(const QString &text, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("Quorvin"));
    box.setText(text);
    // The icon is read by a screen reader too: by what kind of message it marks.
    QString iconName;
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        iconName = QCoreApplication::translate("qv::RealServices", "Information");
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        iconName = QCoreApplication::translate("qv::RealServices", "Warning");
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        iconName = QCoreApplication::translate("qv::RealServices", "Error");
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        iconName = QCoreApplication::translate("qv::RealServices", "Question");
        break;
    }
    if (auto *iconLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        iconLabel->setAccessibleName(iconName);
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
}

QString toQtFilter(const QString &filter, int index, QString *selected)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString shown = QStringLiteral(" (") + patterns + QLatin1Char(')');
        // The dialog shows the patterns after the description itself: a description that
        // already ends with them ("HTML Files, (*.html)") would show them twice.
        QString description = parts[i].trimmed();
        if (description.endsWith(shown.trimmed(), Qt::CaseInsensitive)) {
            description.chop(shown.size() - 1);
            description = description.trimmed();
            if (description.endsWith(QLatin1Char(',')))
                description.chop(1);
        }
        filters << description + shown;
    }
    if (selected && index >= 1 && index <= filters.size())
        *selected = filters[index - 1];
    return filters.join(QStringLiteral(";;"));
}

namespace {

QString runFileDialog(const FileDialogRequest &r, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), r.title, r.initialDir);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (mode == QFileDialog::AcceptSave)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Patterns match whatever the letter case of a file's name.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    QString selected;
    const QString filters = toQtFilter(r.filter, r.filterIndex, &selected);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    if (!selected.isEmpty())
        dialog.selectNameFilter(selected);
    if (!r.defaultExt.isEmpty())
        dialog.setDefaultSuffix(r.defaultExt);
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().first();
    // The current directory follows the user's choice, as the start directory after New relies on.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return path;
}

} // namespace

QString RealServices::openFileName(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

QString RealServices::saveFileName(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

void RealServices::showHelp(const QString &book, const QString &keyword)
{
    const bool first = !m_help;
    if (!m_help)
        m_help = new HelpWindow;
    // Help asked for from a modal dialog belongs to that dialog: it stands in front of it and takes
    // clicks while the dialog stays open, and closing it returns there. Otherwise it stands alone.
    QWidget *owner = QApplication::activeModalWidget();
    if (m_help->parentWidget() != owner) {
        const QRect place = m_help->geometry();
        m_help->setParent(owner, m_help->windowFlags());
        m_help->setGeometry(place);
    }
    if (first && placeHelp)
        placeHelp(m_help);
    m_help->showTopic(book, keyword);
}

namespace {

// How long a started program is watched for an early end, and how often it is looked at.
constexpr int WatchedMs = 5000;
constexpr int LookMs = 100;
// A program that runs on is looked at now and then only to collect its end.
constexpr int ReapMs = 5000;
// The most of its error output that a message quotes: the end, where the reason stands.
constexpr qsizetype QuotedErrorOutput = 1500;

// A program started as the user's own child, its error output going to a file of ours, and looked
// at until it ends: an end with an error within the first seconds is reported with what it wrote.
// It is not ended with the program: a browser stays open when Quorvin quits.
class WatchedProgram : public QObject {
public:
    WatchedProgram(pid_t pid, std::unique_ptr<QTemporaryFile> errors, DesktopServices::EarlyExit failed)
        : m_pid(pid), m_errors(std::move(errors)), m_failed(std::move(failed))
    {
        m_started.start();
        connect(&m_timer, &QTimer::timeout, this, &WatchedProgram::look);
        m_timer.start(LookMs);
    }

private:
    void look()
    {
        int status = 0;
        const pid_t ended = waitpid(m_pid, &status, WNOHANG);
        if (ended == 0) {
            if (m_started.elapsed() > WatchedMs)
                m_timer.setInterval(ReapMs);
            return;
        }
        m_timer.stop();
        const bool failed = ended == m_pid && ((WIFEXITED(status) && WEXITSTATUS(status) != 0) || WIFSIGNALED(status));
        if (failed && m_started.elapsed() <= WatchedMs && m_failed)
            m_failed(why(status));
        deleteLater();
    }

    QString why(int status)
    {
        m_errors->seek(0);
        QString said = QString::fromLocal8Bit(m_errors->readAll()).trimmed();
        if (said.size() > QuotedErrorOutput)
            said = QStringLiteral("...") + said.right(QuotedErrorOutput);
        if (!said.isEmpty())
            return said;
        return WIFEXITED(status) ? QCoreApplication::translate("qv::RealServices", "It ended with exit code %1.")
                                       .arg(WEXITSTATUS(status))
                                 : QCoreApplication::translate("qv::RealServices", "It was ended by signal %1.")
                                       .arg(WTERMSIG(status));
    }

    pid_t m_pid;
    std::unique_ptr<QTemporaryFile> m_errors;
    DesktopServices::EarlyExit m_failed;
    QElapsedTimer m_started;
    QTimer m_timer;
};

} // namespace

bool RealServices::startProgram(const QString &program, const QStringList &arguments, const EarlyExit &failedAtOnce)
{
    auto errors = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("quorvin-program-XXXXXX")));
    if (!failedAtOnce || !errors->open())
        return QProcess::startDetached(program, arguments);

    // The program and its arguments go to it as they are: no shell, no splitting at blanks.
    std::vector<QByteArray> words;
    words.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, errors->handle(), STDERR_FILENO);
    // Its own process group: a Ctrl+C meant for Quorvin in a terminal leaves the browser alone.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0)
        return false;
    new WatchedProgram(pid, std::move(errors), failedAtOnce);
    return true;
}

bool RealServices::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QStringList RealServices::fontNames()
{
    return QFontDatabase::families();
}

void RealServices::setBusy(bool busy)
{
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_busy;
    } else if (m_busy > 0) {
        QApplication::restoreOverrideCursor();
        --m_busy;
    }
}

} // namespace qv
