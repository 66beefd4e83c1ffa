#include "RealServices.h"

#include "HelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QProcess>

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
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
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

bool RealServices::startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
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
