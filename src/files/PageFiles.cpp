#include "PageFiles.h"

#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace qv {

QString companionPath(const QString &pagePath, const QString &ending)
{
    return pagePath.left(std::max<qsizetype>(pagePath.size() - 5, 0)) + ending;
}

QString guidePath(const QString &pagePath)
{
    return companionPath(pagePath, QStringLiteral(".hil"));
}
QString colourPath(const QString &pagePath)
{
    return companionPath(pagePath, QStringLiteral(".col"));
}
QString listPath(const QString &pagePath)
{
    return companionPath(pagePath, QStringLiteral(".list"));
}

QString encodeListEntry(const QString &entry)
{
    QString line = entry;
    line.replace(CrLf, QStringLiteral("??"));
    line.replace(QLatin1Char(','), CommaStandIn);
    return line;
}

QString decodeListEntry(const QString &line)
{
    QString entry = firstField(line);
    entry.replace(QStringLiteral("??"), CrLf);
    entry.replace(CommaStandIn, QLatin1Char(','));
    return entry;
}

QString pageFileText(const QString &html)
{
    return html + CrLf;
}

QString colourFileText(DisplayColour back, DisplayColour fore)
{
    // Signed decimal numbers; one blank stands where a minus sign would.
    const auto number = [](DisplayColour c) {
        const auto value = static_cast<qint32>(c);
        return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
    };
    return number(back) + CrLf + number(fore) + CrLf;
}

QString listFileText(const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries)
        text += encodeListEntry(entry) + CrLf;
    return text;
}

QString textFromFile(const QString &fileText, int lineLimit)
{
    bool truncated = false;
    QStringList lines = splitLines(fileText, lineLimit, &truncated);
    // The line end written after the whole text leaves one empty last line.
    if (!truncated && !lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString text;
    text.reserve(fileText.size() + lines.size());
    for (const QString &line : std::as_const(lines)) {
        text += line;
        text += CrLf;
    }
    return text;
}

std::optional<std::pair<DisplayColour, DisplayColour>> ParseColourFile(const QString &fileText)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList numbers = fileText.split(separators, Qt::SkipEmptyParts);
    if (numbers.size() < 2)
        return std::nullopt;
    DisplayColour colours[2];
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        const qlonglong value = numbers[i].toLongLong(&ok);
        if (!ok || value < -2147483648LL || value > 0xFFFFFFFFLL)
            return std::nullopt;
        colours[i] = static_cast<DisplayColour>(value);
    }
    return std::make_pair(colours[0], colours[1]);
}

QStringList entriesFromFile(const QString &fileText)
{
    QStringList entries;
    for (const QString &line : splitLines(fileText))
        entries << decodeListEntry(line);
    return entries;
}

bool PageFiles::write(const QString &path, const QString &text, bool byteOrderMark)
{
    if (writeTextFile(path, text, byteOrderMark, &m_errorString))
        return true;
    m_failedPath = path;
    return false;
}

bool PageFiles::writePageFiles(const QString &path)
{
    m_failedPath.clear();
    m_errorString.clear();
    if (!write(path, pageFileText(m_page.htmlText()), true))
        return false;
    if (setFileLabel)
        setFileLabel(path);
    if (!write(guidePath(path), pageFileText(m_page.guideText())))
        return false;
    const PageColours &colours = m_page.colours();
    if (!write(colourPath(path), colourFileText(colours.guideBack, colours.guideFore)))
        return false;
    if (enableSave)
        enableSave();

    // The list is written entry by entry, each selected in turn.
    ListStore &store = m_page.list();
    QString text;
    for (int i = 0; i < store.count(); ++i) {
        store.setCurrentIndex(i);
        if (entrySelected)
            entrySelected(i);
        text += encodeListEntry(store.entry(i)) + CrLf;
    }
    return write(listPath(path), text);
}

PageFiles::OpenResult PageFiles::openPage(const QString &path)
{
    return open(path, CompanionFailure::StartEmpty);
}

PageFiles::OpenResult PageFiles::openPageFiles(const QString &path)
{
    return open(path, CompanionFailure::Stop);
}

PageFiles::OpenResult PageFiles::open(const QString &path, CompanionFailure onFailure)
{
    m_failedPath.clear();
    m_errorString.clear();
    QFile pageFile(path);
    if (!pageFile.open(QIODevice::ReadOnly))
        return OpenResult::NotOpened;

    const QByteArray pageBytes = pageFile.readAll();
    if (pageFile.error() != QFileDevice::NoError) {
        m_failedPath = path;
        return OpenResult::Failed;
    }
    pageFile.close();
    const QString html = textFromFile(decodeFileText(pageBytes), PageLineLimit);
    if (setFileLabel)
        setFileLabel(path);
    m_page.setHtmlText(html);

    // A companion that can't be read either stops the open there or leaves its part
    // of the page empty, so that no view keeps the previous page's content.
    const auto stopsAt = [&](const QString &companion) {
        if (m_failedPath.isEmpty())
            m_failedPath = companion;
        return onFailure == CompanionFailure::Stop;
    };

    const std::optional<QByteArray> guideBytes = readFileBytes(guidePath(path));
    if (!guideBytes && stopsAt(guidePath(path)))
        return OpenResult::Failed;
    m_page.setGuideText(guideBytes ? textFromFile(decodeFileText(*guideBytes), GuideLineLimit) : QString());
    m_page.caretsToEnd();

    const std::optional<QByteArray> colourBytes = readFileBytes(colourPath(path));
    const auto colours = colourBytes ? ParseColourFile(decodeFileText(*colourBytes)) : std::nullopt;
    if (!colours && stopsAt(colourPath(path)))
        return OpenResult::Failed;
    const PageColours defaults;
    m_page.setGuideColours(colours ? colours->first : defaults.guideBack,
                           colours ? colours->second : defaults.guideFore);

    if (enableSave)
        enableSave();

    const std::optional<QByteArray> listBytes = readFileBytes(listPath(path));
    if (!listBytes && stopsAt(listPath(path)))
        return OpenResult::Failed;
    m_page.setEntries(listBytes ? entriesFromFile(decodeFileText(*listBytes)) : QStringList());
    return m_failedPath.isEmpty() ? OpenResult::Opened : OpenResult::Failed;
}

QString defaultBrowserPath(const QString &startDir)
{
    return QDir(startDir).filePath(DefaultBrowserFileName);
}

std::optional<QString> readDefaultBrowser(const QString &startDir)
{
    const std::optional<QByteArray> bytes = readFileBytes(defaultBrowserPath(startDir));
    if (!bytes)
        return std::nullopt;
    const QStringList lines = splitLines(decodeFileText(*bytes), 1);
    return lines.isEmpty() ? QString() : firstField(lines.first());
}

bool writeDefaultBrowser(const QString &startDir, const QString &browser, QString *error)
{
    return writeTextFile(defaultBrowserPath(startDir), browser + CrLf, false, error);
}

} // namespace qv
