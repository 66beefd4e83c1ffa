/*
 * Picks and loads the program's language: desktopLanguages lists the codes the locale variables
 * ask for, most wanted first, translatedLanguages lists those of the quorvin_*.qm files under
 * :/i18n, chooseLanguage takes the first wanted one available, and installLanguage loads it with
 * Qt's own translation. They keep no shared state.
 */
#include "ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace qv {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"
QString languageCode(QString value)
{
    const qsizetype cut = value.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        value.truncate(cut);
    return value.trimmed();
}

} // namespace

QStringList desktopLanguages(const QProcessEnvironment &environment)
{
    QString locale;
    // LC_ALL outranks LC_MESSAGES, then LANG; a variable set to an empty value counts as unset.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    const QString code = languageCode(locale);
    const bool english = code.isEmpty() || code == QLatin1String("C") || code == QLatin1String("POSIX");
    QStringList wanted;
    // As gettext does, LANGUAGE is heard only where a locale other than "C" is set.
    if (!english)
        for (const QString &entry : environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts))
            wanted << languageCode(entry);
    // The locale's own code comes last: LANGUAGE "fr:de" with LANG "de_DE.UTF-8" gives fr, de,
    // de_DE.
    wanted << (english ? QStringLiteral("en") : code);
    return wanted;
}

QString chooseLanguage(const QStringList &wanted, const QStringList &available)
{
    for (const QString &code : wanted) {
        // Only the part before '_' counts, lowercased. An English or C entry ends the search:
        // ["en_GB", "de"] gives English even when "de" is available.
        const QString language = code.section(u'_', 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return QString();
        if (available.contains(language))
            return language;
    }
    return QString();
}

QStringList translatedLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quorvin_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

bool installLanguage(QCoreApplication &app, const QString &language)
{
    if (language.isEmpty())
        return false;
    // Parented to app, so it lives as long as the application; a translation that fails to load is
    // deleted at once.
    auto *own = new QTranslator(&app);
    if (!own->load(QStringLiteral(":/i18n/quorvin_") + language + QStringLiteral(".qm"))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own words: the desktop's file dialogs, the buttons of message boxes.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

} // namespace qv
