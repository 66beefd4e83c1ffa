#pragma once

#include <QString>
#include <QStringView>

namespace qv {

// The white space that ends a bare value or separates attributes in a browser's reading of a tag.
bool isHtmlBlank(QChar c);

// An attribute value as the page writes it: bare, as the page writes every value, unless a
// browser would read it as something else. A value with a blank in it would end at the blank
// ("Times New Roman" would be read as "Times" and two empty attributes), and an empty one would
// take the next attribute as its value, one that holds a double quote or starts with a single one
// would be read from that quote on; those stand in double quotes, with "&" and '"' inside written
// as "&amp;" and "&quot;", as a browser reads them.
QString bareOrQuoted(const QString &value);

// What stands between the double quotes of a value: "&quot;" and "&amp;" read as the characters
// they stand for.
QString unquoted(QStringView inside);

// An address (a file name or a web address) as an attribute value: without the blanks around
// it, which a browser drops from an address anyway, then bare or quoted as above.
QString addressValue(const QString &address);

// A value read back from a page in either form: the double quotes around it, when it has them,
// are not part of the value.
QString withoutQuotes(QStringView value);

} // namespace qv
