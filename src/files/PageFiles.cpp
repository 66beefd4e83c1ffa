#include "PageFiles.h"

#include "TextFiles.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace qv {

QString companionPath(const QString &pagePath, const QString &ending)
{
    // The cut takes five characters of the file name ("page.html" gives "page.hil") but never all
    // of it, and never reaches into the folder: companions of a short name keep the whole name.
    const qsizetype nameStart =
        std::max(pagePath.lastIndexOf(QLatin1Char('/')), pagePath.lastIndexOf(QDir::separator())) + 1;
    const bool cut = pagePath.size() - nameStart > 5;
    return (cut ? pagePath.chopped(5) : pagePath) + ending;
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

namespace {

// The exact form: a comma, which the usual form never writes, then the entry with "%", CR and LF
// written as "%25", "%0D" and "%0A".
const struct {
    QLatin1StringView escape;
    QChar character;
} ExactEscapes[] = {{QLatin1StringView("%25"), QLatin1Char('%')},
                    {QLatin1StringView("%0D"), QLatin1Char('\r')},
                    {QLatin1StringView("%0A"), QLatin1Char('\n')}};

QString exactForm(const QString &entry)
{
    QString line = QStringLiteral(",");
    line.reserve(entry.size() + 1);
    for (const QChar c : entry) {
        const auto escape = std::find_if(std::begin(ExactEscapes), std::end(ExactEscapes),
                                         [c](const auto &e) { return e.character == c; });
        if (escape != std::end(ExactEscapes))
            line += escape->escape;
        else
            line += c;
    }
    return line;
}

QString fromExactForm(QStringView line)
{
    QString entry;
    entry.reserve(line.size());
    for (qsizetype i = 1; i < line.size(); ++i) {
        const auto escape = std::find_if(std::begin(ExactEscapes), std::end(ExactEscapes), [&](const auto &e) {
            return line.mid(i, 3).compare(e.escape, Qt::CaseInsensitive) == 0;
        });
        if (escape != std::end(ExactEscapes)) {
            entry += escape->character;
            i += 2;
        } else {
            entry += line[i];
        }
    }
    return entry;
}

// The usual form: CR LF as "??", then each comma as the stand-in.
QString usualForm(const QString &entry)
{
    QString line = entry;
    line.replace(CrLf, QStringLiteral("??"));
    line.replace(QLatin1Char(','), CommaStandIn);
    return line;
}

bool holdsLineEnd(const QString &line)
{
    return line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'));
}

} // namespace

QString encodeListEntry(const QString &entry)
{
    // Every list file written before reads as it did, so an entry keeps the usual form whenever
    // that gives it back whole, quoted where leading blanks or a quote would be lost; only an
    // entry neither gives back (its own "??", "?" next to a line break, the stand-in, a lone CR
    // or LF) takes the exact form.
    const QString usual = usualForm(entry);
    if (!holdsLineEnd(usual)) {
        if (decodeListEntry(usual) == entry)
            return usual;
        const QString quoted = QLatin1Char('"') + usual + QLatin1Char('"');
        if (decodeListEntry(quoted) == entry)
            return quoted;
    }
    return exactForm(entry);
}

QString decodeListEntry(const QString &line)
{
    if (line.startsWith(QLatin1Char(',')))
        return fromExactForm(line);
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

QString textFromFile(const QString &fileText, int lineLimit, bool moreFollow)
{
    // One pass, line by line into the box's text: a page may be one line of tens of megabytes.
    QString text;
    text.reserve(fileText.size() + 2);
    const qsizetype n = fileText.size();
    qsizetype at = 0;
    bool lastEmpty = false;
    for (int lines = 0; at < n && lines < lineLimit; ++lines) {
        qsizetype end = at;
        while (end < n && fileText[end] != QLatin1Char('\r') && fileText[end] != QLatin1Char('\n'))
            ++end;
        text += QStringView(fileText).mid(at, end - at);
        text += CrLf;
        lastEmpty = end == at;
        at =
            end + (end + 1 < n && fileText[end] == QLatin1Char('\r') && fileText[end + 1] == QLatin1Char('\n') ? 2 : 1);
    }
    // The line end written after the whole text leaves one empty last line.
    if (lastEmpty && at >= n && !moreFollow)
        text.chop(2);
    return text;
}

std::optional<std::pair<DisplayColour, DisplayColour>> parseColourFile(const QString &fileText)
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

namespace {

// The text a page or guide file gives its box, reading no further into the file than the lines
// that are kept; nothing when it can't be opened or read or is larger than a page file may be,
// and then failure says why.
std::optional<QString> readBoxText(const QString &path, int lineLimit, ReadFailure &failure)
{
    QFile file(path);
    const auto fail = [&](std::optional<std::errc> code = std::nullopt) -> std::optional<QString> {
        failure = readFailure(file, path, code);
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly))
        return fail();
    if (file.size() > PageFileByteLimit)
        return fail(std::errc::file_too_large);
    std::optional<LeadingLines> kept = readLeadingLines(file, lineLimit, PageFileByteLimit);
    if (!kept)
        return fail(file.error() == QFileDevice::NoError ? std::optional(std::errc::file_too_large) : std::nullopt);
    const bool more = kept->more;
    const QString fileText = decodeFileText(kept->bytes);
    kept.reset(); // the bytes are no longer needed while the box's text is made
    return textFromFile(fileText, lineLimit, more);
}

} // namespace

PageWrite writePageFiles(const PageDocument &page, const QString &path)
{
    PageWrite written;
    // Each file's text is made just before it is written: a page may be tens of megabytes.
    const auto write = [&](const QString &filePath, const QString &text, bool byteOrderMark = false) {
        if (!writeTextFile(filePath, text, byteOrderMark, &written.failureReason)) {
            written.failedPath = filePath;
            return false;
        }
        ++written.filesWritten;
        return true;
    };
    const PageColours &colours = page.colours();
    if (write(path, pageFileText(page.htmlText()), true) && write(guidePath(path), pageFileText(page.guideText())) &&
        write(colourPath(path), colourFileText(colours.guideBack, colours.guideFore)))
        write(listPath(path), listFileText(page.list().entries()));
    return written;
}

PageRead readPageFiles(const QString &path)
{
    PageRead read;
    ReadFailure failure;

    read.html = readBoxText(path, PageLineLimit, failure);
    if (!read.html) { // a page that opens but can't be read is reported, one that can't be opened is not
        read.status = failure.opened ? PageRead::Status::Failed : PageRead::Status::NotOpened;
        read.failedPath = path;
        read.failureReason = failure.reason;
        return read;
    }

    // A companion that can't be read leaves its part of the page empty, so that nothing of the
    // previous page stays. The first such file is the one reported.
    const auto failedAt = [&](const QString &companion) {
        if (read.failedPath.isEmpty()) {
            read.failedPath = companion;
            read.failureReason = failure.reason;
        }
    };

    const std::optional<QString> guide = readBoxText(guidePath(path), GuideLineLimit, failure);
    if (guide)
        read.guide = *guide;
    else
        failedAt(guidePath(path));

    const std::optional<QByteArray> colourBytes = readFileBytes(colourPath(path), &failure);
    if (colourBytes)
        failure = {}; // a colour file that holds no colours has no reason the system gives
    const auto colours = colourBytes ? parseColourFile(decodeFileText(*colourBytes)) : std::nullopt;
    if (colours) {
        read.guideBack = colours->first;
        read.guideFore = colours->second;
    } else {
        failedAt(colourPath(path));
    }

    const std::optional<QByteArray> listBytes = readFileBytes(listPath(path), &failure, PageFileByteLimit);
    if (listBytes)
        read.entries = entriesFromFile(decodeFileText(*listBytes));
    else
        failedAt(listPath(path));
    read.status = read.failedPath.isEmpty() ? PageRead::Status::Opened : PageRead::Status::Failed;
    return read;
}

void PageRead::applyTo(PageDocument &page) const
{
    if (!html)
        return;
    page.setHtmlText(*html);
    page.setGuideText(guide);
    page.caretsToEnd();
    page.setGuideColours(guideBack, guideFore);
    page.setEntries(entries);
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

bool writeDefaultBrowser(const QString &startDir, const QString &browser, QString *error)
{
    return writeTextFile(defaultBrowserPath(startDir), browser + CrLf, false, error);
}

} // namespace qv
