#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

// A colour as a browser draws it: red, green and blue from 0 to 255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb &) const = default;
};

// The colour of a page value "#RRGGBB"; none for anything else.
std::optional<Rgb> rgbOfHtml(const QString &html);

// How far apart two colours are for the eye, as WCAG measures it for text: from 1 (the same) to 21
// (black on white).
double contrastRatio(const Rgb &a, const Rgb &b);

// The contrast a text needs to be read (WCAG's rule for normal text).
inline constexpr double ReadableContrast = 4.5;

// The colour of the table, by its name, that is nearest to `text` and reads on `back`; empty when
// none does.
QString nearestReadableColour(const Rgb &text, const Rgb &back);

// What the sample says when a text in the colour `name` (its page value `text`) is hard to read on
// `back`: the contrast and the nearest colour of the table that reads, named in the program's
// language as the colour boxes show it. Empty when it reads well.
QString readabilityWarning(const QString &name, const Rgb &text, const Rgb &back);

// The colour values ("#RRGGBB" as written) of the page's text elements, each once, in page order.
QStringList textElementColours(const QString &html);

} // namespace qv
