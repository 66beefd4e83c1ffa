#include "PageFiles.h"

#include "SafeWrite.h"
#include "TextFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <limits>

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

QByteArray fingerprintOf(const QByteArray &fileBytes)
{
    return QCryptographicHash::hash(fileBytes, QCryptographicHash::Sha256).toHex();
}

namespace {

const QString FingerprintWord = QStringLiteral("Fingerprints");

} // namespace

QString fingerprintLine(const PageFingerprints &f)
{
    return FingerprintWord + QStringLiteral(" page=") + QLatin1String(f.page) + QStringLiteral(" guide=") +
           QLatin1String(f.guide) + QStringLiteral(" list=") + QLatin1String(f.list) + CrLf;
}

std::optional<PageFingerprints> parseFingerprints(const QString &colourFileText)
{
    for (const QString &line : splitLines(colourFileText)) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 4 || words[0] != FingerprintWord)
            continue;
        PageFingerprints f;
        QByteArray *const parts[] = {&f.page, &f.guide, &f.list};
        const char *const names[] = {"page=", "guide=", "list="};
        for (int i = 0; i < 3; ++i) {
            if (!words[i + 1].startsWith(QLatin1String(names[i])))
                return std::nullopt;
            *parts[i] = words[i + 1].mid(int(qstrlen(names[i]))).toLatin1();
        }
        return f;
    }
    return std::nullopt;
}

bool holdsBinaryBytes(QByteArrayView bytes)
{
    // A page the program wrote is text whatever its user put in it: it starts with the mark.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != 0x0B && b != 0x0C && b != 0x1A && b != 0x1B)
            return true;
    }
    return false;
}

PageWrite writePageFiles(const PageDocument &page, const QString &path)
{
    PageWrite written;
    // Each file's bytes are made just before they are written: a page may be tens of megabytes.
    const auto write = [&](const QString &filePath, const QByteArray &bytes) {
        if (!writeFileSafely(filePath, bytes, &written.failureReason)) {
            written.failedPath = filePath;
            return false;
        }
        ++written.filesWritten;
        return true;
    };
    // The companions are the program's own files: one that stands as a link is replaced by a file
    // of its own, so that a save never writes through it into a file outside the page set. (The
    // page itself is written through its link, as editors do for a page linked on purpose.)
    const auto writeCompanion = [&](const QString &filePath, const QByteArray &bytes) {
        if (QFileInfo(filePath).isSymLink()) {
            if (!QFile::remove(filePath)) {
                written.failedPath = filePath;
                written.failureReason = QStringLiteral("It is a link, and the link can't be removed");
                return false;
            }
            written.linksReplaced << filePath;
        }
        return write(filePath, bytes);
    };
    PageFingerprints fingerprints;
    {
        const QByteArray bytes = encodeFileText(pageFileText(page.htmlText()), true);
        fingerprints.page = fingerprintOf(bytes);
        if (!write(path, bytes))
            return written;
    }
    {
        const QByteArray bytes = encodeFileText(pageFileText(page.guideText()));
        fingerprints.guide = fingerprintOf(bytes);
        if (!writeCompanion(guidePath(path), bytes))
            return written;
    }
    const QByteArray list = encodeFileText(listFileText(page.list().entries()));
    fingerprints.list = fingerprintOf(list);
    const PageColours &colours = page.colours();
    if (writeCompanion(colourPath(path), encodeFileText(colourFileText(colours.guideBack, colours.guideFore) +
                                                        fingerprintLine(fingerprints))))
        writeCompanion(listPath(path), list);
    return written;
}

PageRead readPageFiles(const QString &path)
{
    PageRead read;
    ReadFailure failure;

    const std::optional<QByteArray> pageBytes = readRegularFile(path, PageFileByteLimit, failure);
    if (!pageBytes || holdsBinaryBytes(*pageBytes)) {
        // A page that opens but can't be read is reported, one that can't be opened is not.
        read.status = !pageBytes
                          ? (failure.opened || failure.refused ? PageRead::Status::Failed : PageRead::Status::NotOpened)
                          : PageRead::Status::NotText;
        read.failedPath = path;
        read.failureReason = pageBytes ? QString() : failure.reason;
        return read;
    }
    read.html = textFromFile(decodeFileText(*pageBytes), std::numeric_limits<int>::max());

    // Each companion's bytes, or nothing: missing (no failure), or failed (the first reported).
    const auto companion = [&](const QString &companionPath, qint64 limit) -> std::optional<QByteArray> {
        ReadFailure companionFailure;
        std::optional<QByteArray> bytes = readRegularFile(companionPath, limit, companionFailure);
        if (!bytes) {
            if (companionFailure.missing) {
                read.missingCompanions << companionPath;
            } else if (read.failedPath.isEmpty()) {
                read.failedPath = companionPath;
                read.failureReason = companionFailure.reason;
            }
        }
        return bytes;
    };
    const std::optional<QByteArray> guideBytes = companion(guidePath(path), PageFileByteLimit);
    const std::optional<QByteArray> colourBytes = companion(colourPath(path), ColourFileByteLimit);
    const std::optional<QByteArray> listBytes = companion(listPath(path), PageFileByteLimit);

    const QString colourText = colourBytes ? decodeFileText(*colourBytes) : QString();
    // Companions saved with another page text (or with a guide or list that another save left)
    // are none of this page's.
    if (const auto kept = parseFingerprints(colourText)) {
        // A companion gone or unreadable is told of as such; only one that is there is compared.
        const auto differs = [](const std::optional<QByteArray> &bytes, const QByteArray &fingerprint) {
            return bytes && fingerprintOf(*bytes) != fingerprint;
        };
        if (differs(pageBytes, kept->page) || differs(guideBytes, kept->guide) || differs(listBytes, kept->list)) {
            read.foreignCompanions = true;
            read.status = PageRead::Status::Opened;
            read.failedPath.clear();
            read.failureReason.clear();
            return read;
        }
    }

    if (guideBytes)
        read.guide = textFromFile(decodeFileText(*guideBytes), std::numeric_limits<int>::max());
    if (colourBytes) {
        if (const auto colours = parseColourFile(colourText)) {
            read.guideBack = colours->first;
            read.guideFore = colours->second;
        } else if (read.failedPath.isEmpty()) {
            // A colour file that holds no colours has no reason the system gives.
            read.failedPath = colourPath(path);
        }
    }
    if (listBytes)
        read.entries = entriesFromFile(decodeFileText(*listBytes));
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
