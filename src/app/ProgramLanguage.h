#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace qv {

// The languages the desktop asks for, most wanted first, as language codes ("de_DE", "de", "fr"): LANGUAGE's
// list, then LC_ALL, LC_MESSAGES or LANG (the first of them that is set). "C" and "POSIX" mean English.
QStringList desktopLanguages(const QProcessEnvironment &environment);

// The first of the wanted languages that the program speaks: one of `available` ("de", "fr"), or an empty
// string for English, which is also what is left when none of them is available.
QString chooseLanguage(const QStringList &wanted, const QStringList &available);

// The languages the program's own words are translated into, from the translations it carries.
QStringList translatedLanguages();

// Puts the program's words and Qt's own (the file dialogs', the message boxes' buttons) into `language`;
// English, the words in the source, needs nothing. Returns whether the program's translation was found.
bool installLanguage(QCoreApplication &app, const QString &language);

} // namespace qv
