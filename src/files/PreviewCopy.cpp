#include "PreviewCopy.h"

#include "PageFiles.h"
#include "TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Leftovers.h"
#include <QUrl>

namespace qv {

namespace {

// Does the page set its own base? A base element counts wherever it stands.
bool hasOwnBase(const QString &html)
{
    for (qsizetype at = html.indexOf(u"<BASE", 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(u"<BASE", at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + 5;
        if (after < html.size() && (html.at(after) == u'>' || html.at(after).isSpace()))
            return true;
    }
    return false;
}

} // namespace

QString folderBaseUrl(const QString &folder)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (!path.endsWith(u'/'))
        path += u'/';
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString pageWithBase(const QString &html, const QString &folder)
{
    if (hasOwnBase(html))
        return html;
    // The address holds no double quote, but an "&" could start a character reference.
    const QString base =
        QStringLiteral("<BASE HREF=\"") + folderBaseUrl(folder).toHtmlEscaped() + QStringLiteral("\">");
    const qsizetype head = html.indexOf(u"<HEAD>", 0, Qt::CaseInsensitive);
    const qsizetype body = html.indexOf(u"<BODY", 0, Qt::CaseInsensitive);
    if (head < 0 || (body >= 0 && body < head))
        return base + html;
    QString copy = html;
    copy.insert(head + 6, base);
    return copy;
}

QString pageFolder(const QString &pagePath, const QString &startDir)
{
    if (pagePath.isEmpty())
        return startDir;
    return QFileInfo(pagePath).absolutePath();
}

PreviewCopies::PreviewCopies() = default;
PreviewCopies::~PreviewCopies() = default;

std::optional<QString> PreviewCopies::write(const QString &html, const QString &pagePath, const QString &startDir)
{
    if (!m_dir || !m_dir->isValid()) {
        m_dir = std::make_unique<QTemporaryDir>(ownTemporaryFolderTemplate(QStringLiteral("quorvin-preview")));
        if (!m_dir->isValid())
            return std::nullopt;
    }
    // The copy keeps the page's own name, so the browser shows the name the user knows; it ends
    // in ".html" whatever the page's file ends with, so that every browser reads it as a page.
    QString name = pagePath.isEmpty() ? QString() : QFileInfo(pagePath).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("untitled");
    const QString path = m_dir->filePath(name + QStringLiteral(".html"));
    if (!writeTextFile(path, pageFileText(pageWithBase(html, pageFolder(pagePath, startDir))), true))
        return std::nullopt;
    return path;
}

} // namespace qv
