#pragma once

#include <QString>
#include <QStringView>

namespace qv {

// The white space that ends a bare value or separates attributes in a browser's reading of a tag.
bool isHtmlBlank(QChar c);

// An attribute value as the page writes it: bare, as the page writes every value, unless a
// browser would read it as something else. A value with a blank in it would end at the blank
// ("Times New Roman" would be read as "Times" and two empty attributes), and an empty one would
// take the next attribute as its value; those stand in double quotes.
QString bareOrQuoted(const QString &value);

// An address (a file name or a web address) as an attribute value: without the blanks around
// it, which a browser drops from an address anyway, then bare or quoted as above.
QString addressValue(const QString &address);

// A value read back from a page in either form: the double quotes around it, when it has them,
// are not part of the value.
QString withoutQuotes(QStringView value);

} // namespace qv
