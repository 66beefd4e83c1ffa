/*
 * Measures whether a coloured text can be read on a background. rgbOfHtml turns a "#RRGGBB" value
 * into channels, which luminance and contrastRatio measure. Below ReadableContrast,
 * readabilityWarning builds a message and asks nearestReadableColour for a table colour that
 * passes. textElementColours collects the colour values of text elements from page HTML.
 */
#include "Contrast.h"

#include <QCoreApplication>

#include "ColourTable.h"

#include <cctype>
#include <cmath>

namespace qv {

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    // Undoes the sRGB gamma curve: 255 gives c = 1 and so 1.0, and 0 gives 0.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const Rgb &c)
{
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

int distance(const Rgb &a, const Rgb &b)
{
    const int r = a.red - b.red, g = a.green - b.green, bl = a.blue - b.blue;
    return r * r + g * g + bl * bl;
}

} // namespace

std::optional<Rgb> rgbOfHtml(const QString &html)
{
    if (html.size() != 7 || html.front() != u'#')
        return std::nullopt;
    // Each of the six units must be an ASCII hex digit; any other unit is passed to isxdigit as 0,
    // which fails.
    for (const QChar c : QStringView(html).mid(1))
        if (!isxdigit(c.unicode() < 0x80 ? c.unicode() : 0))
            return std::nullopt;
    bool ok = false;
    const uint value = html.mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // "#FF8000" gives 0xFF8000, so red 255, green 128, blue 0.
    return Rgb{int(value >> 16) & 0xFF, int(value >> 8) & 0xFF, int(value) & 0xFF};
}

double contrastRatio(const Rgb &a, const Rgb &b)
{
    const double la = luminance(a), lb = luminance(b);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString nearestReadableColour(const Rgb &text, const Rgb &back)
{
    QString best;
    int bestDistance = 0;
    for (const ColourRow &row : ColourTable::rows()) {
        // Dereferenced unchecked, so every table row's html must parse.
        const Rgb rgb = *rgbOfHtml(row.html);
        if (contrastRatio(rgb, back) < ReadableContrast)
            continue;
        const int d = distance(rgb, text);
        // Strict less-than keeps the earlier row on a tie; an empty best takes the first row that
        // passes.
        if (best.isEmpty() || d < bestDistance) {
            best = row.name;
            bestDistance = d;
        }
    }
    return best;
}

QString readabilityWarning(const QString &name, const Rgb &text, const Rgb &back)
{
    const double ratio = contrastRatio(text, back);
    if (ratio >= ReadableContrast)
        return QString();
    // Rounded down, so that a contrast just below the rule never reads as 4.5.
    const QString shown = QString::number(std::floor(ratio * 10) / 10, 'f', 1);
    QString warning =
        QCoreApplication::translate("qv::Contrast", "%1 is hard to read here: contrast %2:1, 4.5:1 is needed.")
            .arg(name, shown);
    const QString better = nearestReadableColour(text, back);
    if (!better.isEmpty())
        warning += QCoreApplication::translate("qv::Contrast", " Try %1.")
                       .arg(QCoreApplication::translate("qv::ColourTable", better.toUtf8().constData()));
    return warning;
}

QStringList textElementColours(const QString &html)
{
    // A text element's font tag, as the text dialog writes it: "<PRE><FONT FACE=" ... " COLOR=" value.
    static const QString fontOpen = QStringLiteral("<PRE><FONT FACE=");
    QStringList colours;
    for (qsizetype at = html.indexOf(fontOpen, 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(fontOpen, at + 1, Qt::CaseInsensitive)) {
        const qsizetype tagEnd = html.indexOf(u'>', at + fontOpen.size());
        if (tagEnd < 0)
            break;
        const qsizetype colour = html.indexOf(QLatin1String(" COLOR="), at, Qt::CaseInsensitive);
        // A COLOR after this tag's ">" belongs to a later tag, so this tag gives nothing.
        if (colour < 0 || colour > tagEnd)
            continue;
        // 7 is the length of " COLOR="; the next seven characters are kept only if rgbOfHtml
        // accepts them and no earlier value matches ignoring case.
        const QString value = html.mid(colour + 7, 7);
        if (rgbOfHtml(value) && !colours.contains(value, Qt::CaseInsensitive))
            colours << value;
    }
    return colours;
}

} // namespace qv
