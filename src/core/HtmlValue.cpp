/*
 * Writes attribute values bare or in double quotes and reads them back.
 * withoutQuotes(bareOrQuoted(v)) returns v for every v, the empty one included, because a bare
 * value never holds a double quote.
 */
#include "HtmlValue.h"

#include <algorithm>

namespace qv {

bool isHtmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

QString bareOrQuoted(const QString &value)
{
    if (!value.isEmpty() && std::none_of(value.cbegin(), value.cend(), isHtmlBlank) && !value.contains(u'"') &&
        !value.startsWith(u'\''))
        return value;
    QString inside = value;
    // Ampersands are escaped first so the "&" of "&quot;" is not escaped again: a"b becomes
    // a&quot;b, not a&amp;quot;b.
    inside.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
    return QLatin1Char('"') + inside + QLatin1Char('"');
}

QString unquoted(QStringView inside)
{
    QString value;
    value.reserve(inside.size());
    for (qsizetype i = 0; i < inside.size(); ++i) {
        if (inside[i] == u'&' && inside.mid(i).startsWith(u"&quot;")) {
            value += u'"';
            // Together with the loop's own step this passes all six characters, so "&amp;quot;"
            // reads back as "&quot;", not as a quote.
            i += 5;
        } else if (inside[i] == u'&' && inside.mid(i).startsWith(u"&amp;")) {
            value += u'&';
            i += 4;
        } else {
            value += inside[i];
        }
    }
    return value;
}

QString addressValue(const QString &address)
{
    qsizetype from = 0, to = address.size();
    while (from < to && isHtmlBlank(address.at(from)))
        ++from;
    while (to > from && isHtmlBlank(address.at(to - 1)))
        --to;
    return bareOrQuoted(address.mid(from, to - from));
}

QString withoutQuotes(QStringView value)
{
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return unquoted(value.mid(1, value.size() - 2));
    return value.toString();
}

} // namespace qv
