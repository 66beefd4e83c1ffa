#include "PageFiles.h"

#include "TextFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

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

bool PageFiles::writePageFiles(const QString &path)
{
    m_failedPath.clear();
    const auto fail = [this](const QString &failed) {
        m_failedPath = failed;
        return false;
    };

    if (!writeTextFile(path, pageFileText(m_page.htmlText()), true))
        return fail(path);
    if (setFileLabel)
        setFileLabel(path);
    if (!writeTextFile(guidePath(path), pageFileText(m_page.guideText())))
        return fail(guidePath(path));
    const PageColours &colours = m_page.colours();
    if (!writeTextFile(colourPath(path), colourFileText(colours.guideBack, colours.guideFore)))
        return fail(colourPath(path));
    if (enableSave)
        enableSave();

    QSaveFile list(listPath(path));
    if (!list.open(QIODevice::WriteOnly))
        return fail(listPath(path));
    // The list is written entry by entry, each selected in turn.
    ListStore &store = m_page.list();
    QString text;
    for (int i = 0; i < store.count(); ++i) {
        store.setCurrentIndex(i);
        if (entrySelected)
            entrySelected(i);
        text += encodeListEntry(store.entry(i)) + CrLf;
    }
    const QByteArray bytes = encodeFileText(text);
    if (list.write(bytes) != bytes.size() || !list.commit())
        return fail(listPath(path));
    return true;
}

PageFiles::OpenResult PageFiles::openPageFiles(const QString &path)
{
    m_failedPath.clear();
    m_failureReason.clear();
    ReadFailure failure;
    const auto fail = [&](const QString &failed, OpenResult result = OpenResult::Failed) {
        m_failedPath = failed;
        m_failureReason = failure.reason;
        return result;
    };

    const std::optional<QByteArray> pageBytes = readFileBytes(path, &failure);
    if (!pageBytes) // a page that opens but can't be read is reported, one that can't be opened is not
        return fail(path, failure.opened ? OpenResult::Failed : OpenResult::NotOpened);
    const QString html = textFromFile(decodeFileText(*pageBytes), PageLineLimit);
    if (setFileLabel)
        setFileLabel(path);
    m_page.setHtmlText(html);

    const std::optional<QByteArray> guideBytes = readFileBytes(guidePath(path), &failure);
    if (!guideBytes)
        return fail(guidePath(path));
    m_page.setGuideText(textFromFile(decodeFileText(*guideBytes), GuideLineLimit));
    m_page.caretsToEnd();

    const std::optional<QByteArray> colourBytes = readFileBytes(colourPath(path), &failure);
    if (!colourBytes)
        return fail(colourPath(path));
    const auto colours = ParseColourFile(decodeFileText(*colourBytes));
    if (!colours)
        return fail(colourPath(path));
    m_page.setGuideColours(colours->first, colours->second);

    if (enableSave)
        enableSave();

    const std::optional<QByteArray> listBytes = readFileBytes(listPath(path), &failure);
    if (!listBytes)
        return fail(listPath(path));
    m_page.setEntries(entriesFromFile(decodeFileText(*listBytes)));
    return OpenResult::Opened;
}

QString defaultBrowserPath(const QString &startDir)
{
    return QDir(startDir).filePath(DefaultBrowserFileName);
}

std::optional<QString> readDefaultBrowser(const QString &startDir, ReadFailure *failure)
{
    const std::optional<QByteArray> bytes = readFileBytes(defaultBrowserPath(startDir), failure);
    if (!bytes)
        return std::nullopt;
    const QStringList lines = splitLines(decodeFileText(*bytes), 1);
    return lines.isEmpty() ? QString() : firstField(lines.first());
}

bool writeDefaultBrowser(const QString &startDir, const QString &browser)
{
    return writeTextFile(defaultBrowserPath(startDir), browser + CrLf);
}

} // namespace qv
