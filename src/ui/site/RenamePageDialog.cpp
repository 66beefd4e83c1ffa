/*
 * Asks for a page's new file name. askFor fills the box from the old path, and Ok checks the typed
 * name, adds an .html ending when it has neither .html nor .htm, and builds the new path in the
 * old page's folder. Only a name that passes every check closes the dialog with accept and emits
 * nameChosen with the old and new paths; the renaming itself is left to whoever listens.
 */
#include "RenamePageDialog.h"

#include "Controls.h"
#include "WindowRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qv {

RenamePageDialog::RenamePageDialog(WindowRegistry &registry)
    : FixedDialog({.name = Names::Window,
                   .title = QCoreApplication::translate("qv::RenamePageDialog", "Rename a Page"),
                   .frame = Frame::TitleOnly,
                   .look = Look::Grey,
                   .size = {5400, 1770}}),
      m_registry(registry)
{
    m_nameLabel =
        makeLabel(this, Names::NameLabel, QCoreApplication::translate("qv::RenamePageDialog", "&New name of the page:"),
                  120, 120, 5160, 240);
    m_nameBox =
        makeLineEdit(this, Names::NameBox, QCoreApplication::translate("qv::RenamePageDialog", "New name of the page"),
                     120, 390, 5160);
    m_nameLabel->setBuddy(m_nameBox);
    auto *okButton =
        makeButton(this, Names::OkButton, QCoreApplication::translate("qv::RenamePageDialog", "&Ok"), 1560, 1080, 1215);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &RenamePageDialog::onOk);
    auto *cancelButton = makeButton(this, Names::CancelButton,
                                    QCoreApplication::translate("qv::RenamePageDialog", "&Cancel"), 2880, 1080, 1215);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void RenamePageDialog::askFor(const QString &pagePath)
{
    m_oldPath = pagePath;
    setWindowTitle(tr("Rename %1").arg(QFileInfo(pagePath).fileName()));
    m_nameBox->setText(QFileInfo(pagePath).fileName());
    // Only the part before the last ending is selected, so typing replaces the name and keeps the
    // ending: for "notes.old.html" the first 9 characters, "notes.old", are selected.
    m_nameBox->setSelection(0, int(QFileInfo(pagePath).completeBaseName().size()));
    m_nameBox->setFocus();
}

void RenamePageDialog::onOk()
{
    QString name = m_nameBox->text().trimmed();
    DesktopServices &services = m_registry.services();
    // A new name, not a new place: the page stays in its folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith('.')) {
        services.message(tr("Please type a name for the page, without / or \\ and not starting with a dot."),
                         MsgIcon::Exclamation);
        m_nameBox->setFocus();
        return;
    }
    // The ending test ignores case, so "Index.HTM" stays as typed, while "about" becomes
    // "about.html".
    if (!name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) &&
        !name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
        name += QStringLiteral(".html");
    const QString newPath = QFileInfo(m_oldPath).absoluteDir().filePath(name);
    // An unchanged name closes the dialog as cancelled and emits nothing.
    if (newPath == m_oldPath) {
        reject();
        return;
    }
    // A path that exists but resolves to the same file as the old page is let through, as with a
    // name that differs only in case on a file system that ignores case.
    if (QFileInfo::exists(newPath) &&
        QFileInfo(newPath).canonicalFilePath() != QFileInfo(m_oldPath).canonicalFilePath()) {
        services.message(
            tr("There is already a file named %1 in the page's folder. Please choose another name.").arg(name),
            MsgIcon::Exclamation);
        m_nameBox->setFocus();
        return;
    }
    // The dialog closes before the signal goes out, so whatever handles nameChosen runs with the
    // dialog already accepted.
    accept();
    Q_EMIT nameChosen(m_oldPath, newPath);
}

} // namespace qv
