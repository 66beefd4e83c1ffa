#include "HtmlValue.h"

#include <algorithm>

namespace qv {

bool isHtmlBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

QString bareOrQuoted(const QString &value)
{
    if (!value.isEmpty() && std::none_of(value.cbegin(), value.cend(), isHtmlBlank))
        return value;
    return QLatin1Char('"') + value + QLatin1Char('"');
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
        return value.mid(1, value.size() - 2).toString();
    return value.toString();
}

} // namespace qv
