/*
 * Turns a path the user gave into what the page writes, asking through DesktopServices before
 * copying an outside file into the page's folder. Addresses come from pageAddressOf and copies
 * from copyIntoPageFolder.
 */
#include "PageFileOffer.h"

#include "DesktopServices.h"
#include "PageAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qv {

QString copyOfferQuestion(const QString &fileName)
{
    return QCoreApplication::translate("qv::PageFileOffer", "Copy %1 into the page's folder?").arg(fileName);
}

QString settlePageFile(DesktopServices &services, const QString &given, const QString &pageFolder)
{
    // Empty or relative input, or a page with no folder, comes back unchanged before anything is
    // asked.
    if (given.isEmpty() || !QDir::isAbsolutePath(given) || pageFolder.isEmpty())
        return given;
    // A non-empty address means the file already lies under the page's folder, so no copy is
    // offered.
    if (const QString address = pageAddressOf(given, pageFolder); !address.isEmpty())
        return address;
    const QFileInfo file(given);
    if (!file.isFile())
        return given;
    const QString name = file.fileName();
    if (services.message(copyOfferQuestion(name), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return given;
    // The first try never overwrites; NameTaken leads to the replace question and a second try
    // that may overwrite.
    PageFolderCopyResult copy = copyIntoPageFolder(given, pageFolder, false);
    if (copy.outcome == PageFolderCopy::NameTaken) {
        if (services.message(
                QCoreApplication::translate("qv::PageFileOffer",
                                            "The page's folder already has a different %1.\nDo you want to replace it?")
                    .arg(name),
                MsgIcon::Exclamation, MsgButtons::YesNo) != MsgAnswer::Yes)
            return given;
        copy = copyIntoPageFolder(given, pageFolder, true);
    }
    if (copy.outcome == PageFolderCopy::Failed) {
        services.reportFailure(
            QCoreApplication::translate("qv::PageFileOffer", "Can't copy %1 into the page's folder %2")
                .arg(name, QDir::toNativeSeparators(pageFolder)),
            copy.reason, MsgIcon::Exclamation);
        return given;
    }
    // The copy now lies in the page's folder, so its address is taken like an existing file's.
    return pageAddressOf(copy.copyPath, pageFolder);
}

} // namespace qv
