#include "PageFiles.h"

#include "TextFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace qv {

QString CompanionPath(const QString &pagePath, const QString &ending)
{
    return pagePath.left(std::max<qsizetype>(pagePath.size() - 5, 0)) + ending;
}

QString GuidePath(const QString &pagePath)
{
    return CompanionPath(pagePath, QStringLiteral(".hil"));
}
QString ColourPath(const QString &pagePath)
{
    return CompanionPath(pagePath, QStringLiteral(".col"));
}
QString ListPath(const QString &pagePath)
{
    return CompanionPath(pagePath, QStringLiteral(".list"));
}

QString EncodeListEntry(const QString &entry)
{
    QString line = entry;
    line.replace(CrLf, QStringLiteral("??"));
    line.replace(QLatin1Char(','), CommaStandIn);
    return line;
}

QString DecodeListEntry(const QString &line)
{
    QString entry = firstField(line);
    entry.replace(QStringLiteral("??"), CrLf);
    entry.replace(CommaStandIn, QLatin1Char(','));
    return entry;
}

QString PageFileText(const QString &html)
{
    return html + CrLf;
}

QString ColourFileText(DisplayColour back, DisplayColour fore)
{
    // Signed decimal numbers; one blank stands where a minus sign would.
    const auto number = [](DisplayColour c) {
        const auto value = static_cast<qint32>(c);
        return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
    };
    return number(back) + CrLf + number(fore) + CrLf;
}

QString ListFileText(const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries)
        text += EncodeListEntry(entry) + CrLf;
    return text;
}

QString TextFromFile(const QString &fileText, int lineLimit)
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

QStringList EntriesFromFile(const QString &fileText)
{
    QStringList entries;
    for (const QString &line : splitLines(fileText))
        entries << DecodeListEntry(line);
    return entries;
}

bool PageFiles::WritePageFiles(const QString &path)
{
    m_failedPath.clear();
    const auto fail = [this](const QString &failed) {
        m_failedPath = failed;
        return false;
    };

    if (!writeTextFile(path, PageFileText(m_page.htmlText()), true))
        return fail(path);
    if (setFileLabel)
        setFileLabel(path);
    if (!writeTextFile(GuidePath(path), PageFileText(m_page.guideText())))
        return fail(GuidePath(path));
    const PageColours &colours = m_page.colours();
    if (!writeTextFile(ColourPath(path), ColourFileText(colours.guideBack, colours.guideFore)))
        return fail(ColourPath(path));
    if (enableSave)
        enableSave();

    QSaveFile list(ListPath(path));
    if (!list.open(QIODevice::WriteOnly))
        return fail(ListPath(path));
    // The list is written entry by entry, each selected in turn.
    ListStore &store = m_page.list();
    QString text;
    for (int i = 0; i < store.count(); ++i) {
        store.setCurrentIndex(i);
        if (entrySelected)
            entrySelected(i);
        text += EncodeListEntry(store.entry(i)) + CrLf;
    }
    const QByteArray bytes = encodeFileText(text);
    if (list.write(bytes) != bytes.size() || !list.commit())
        return fail(ListPath(path));
    return true;
}

PageFiles::OpenResult PageFiles::OpenPageFiles(const QString &path)
{
    m_failedPath.clear();
    QFile pageFile(path);
    if (!pageFile.open(QIODevice::ReadOnly))
        return OpenResult::NotOpened;
    const auto fail = [this](const QString &failed) {
        m_failedPath = failed;
        return OpenResult::Failed;
    };

    const QByteArray pageBytes = pageFile.readAll();
    if (pageFile.error() != QFileDevice::NoError)
        return fail(path);
    pageFile.close();
    const QString html = TextFromFile(decodeFileText(pageBytes), PageLineLimit);
    if (setFileLabel)
        setFileLabel(path);
    m_page.setHtmlText(html);

    const std::optional<QByteArray> guideBytes = readFileBytes(GuidePath(path));
    if (!guideBytes)
        return fail(GuidePath(path));
    m_page.setGuideText(TextFromFile(decodeFileText(*guideBytes), GuideLineLimit));
    m_page.CaretsToEnd();

    const std::optional<QByteArray> colourBytes = readFileBytes(ColourPath(path));
    if (!colourBytes)
        return fail(ColourPath(path));
    const auto colours = ParseColourFile(decodeFileText(*colourBytes));
    if (!colours)
        return fail(ColourPath(path));
    m_page.setGuideColours(colours->first, colours->second);

    if (enableSave)
        enableSave();

    const std::optional<QByteArray> listBytes = readFileBytes(ListPath(path));
    if (!listBytes)
        return fail(ListPath(path));
    m_page.setEntries(EntriesFromFile(decodeFileText(*listBytes)));
    return OpenResult::Opened;
}

QString DefaultBrowserPath(const QString &startDir)
{
    return QDir(startDir).filePath(DefaultBrowserFileName);
}

std::optional<QString> ReadDefaultBrowser(const QString &startDir)
{
    const std::optional<QByteArray> bytes = readFileBytes(DefaultBrowserPath(startDir));
    if (!bytes)
        return std::nullopt;
    const QStringList lines = splitLines(decodeFileText(*bytes), 1);
    return lines.isEmpty() ? QString() : firstField(lines.first());
}

bool WriteDefaultBrowser(const QString &startDir, const QString &browser)
{
    return writeTextFile(DefaultBrowserPath(startDir), browser + CrLf);
}

} // namespace qv
