// The help topics in every language the program speaks besides English, as the program carries them in
// its resources: a translation for every English topic, an index whose entries all lead to a topic,
// links that lead somewhere from inside the language's folder, and text that is valid UTF-8.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

namespace {

const QStringList books = {QStringLiteral("quorvinhelp"), QStringLiteral("helpweb")};
const QStringList languages = {QStringLiteral("de"), QStringLiteral("fr")};

QString folderOf(const QString &book, const QString &language = QString())
{
    QString folder = QStringLiteral(":/help/") + book + QLatin1Char('/');
    if (!language.isEmpty())
        folder += language + QLatin1Char('/');
    return folder;
}

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The text of a file, and whether all of it was valid UTF-8.
QString textOf(const QString &file, bool *valid)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytesOf(file));
    *valid = !utf8.hasError();
    return text;
}

QStringList topicsOf(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The entries of an index.txt: title and file, one a line, split at the bar.
QList<QPair<QString, QString>> indexOf(const QString &text)
{
    QList<QPair<QString, QString>> entries;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const int bar = int(line.indexOf(QLatin1Char('|')));
        entries.append({line.left(bar), bar < 0 ? QString() : line.mid(bar + 1)});
    }
    return entries;
}

// Every href and src of a topic.
QStringList targetsOf(const QString &html)
{
    QStringList targets;
    static const QRegularExpression target(QStringLiteral("\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
    for (auto it = target.globalMatch(html); it.hasNext();)
        targets << it.next().captured(1);
    return targets;
}

QString headingOf(const QString &html)
{
    static const QRegularExpression h1(QStringLiteral("<h1>(.*)</h1>"), QRegularExpression::CaseInsensitiveOption);
    return h1.match(html).captured(1).trimmed();
}

} // namespace

class TestHelpTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTopicIsTranslated_data();
    void everyTopicIsTranslated();
    void indexLeadsToTopics_data() { everyTopicIsTranslated_data(); }
    void indexLeadsToTopics();
    void linksResolve_data() { everyTopicIsTranslated_data(); }
    void linksResolve();
    void filesAreUtf8_data() { everyTopicIsTranslated_data(); }
    void filesAreUtf8();
};

void TestHelpTranslations::everyTopicIsTranslated_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("language");
    for (const QString &book : books)
        for (const QString &language : languages)
            QTest::newRow(qPrintable(book + QLatin1Char('/') + language)) << book << language;
}

void TestHelpTranslations::everyTopicIsTranslated()
{
    QFETCH(QString, book);
    QFETCH(QString, language);
    const QStringList english = topicsOf(folderOf(book));
    QVERIFY2(!english.isEmpty(), qPrintable(folderOf(book)));
    const QString folder = folderOf(book, language);
    const QString htmlLang = QStringLiteral("<html lang=\"%1\">").arg(language);
    for (const QString &topic : english) {
        const QByteArray original = bytesOf(folderOf(book) + topic);
        const QByteArray translated = bytesOf(folder + topic);
        QVERIFY2(!translated.isEmpty(), qPrintable(folder + topic + " is missing"));
        // A copy of the English topic is no translation, and the topic says which language it is in.
        QVERIFY2(translated != original, qPrintable(folder + topic + " is the English topic"));
        QVERIFY2(translated.startsWith(htmlLang.toUtf8()), qPrintable(folder + topic + " lacks " + htmlLang));
        // Each link of the English topic is a link of the translation too.
        const QStringList englishTargets = targetsOf(QString::fromUtf8(original));
        const QStringList targets = targetsOf(QString::fromUtf8(translated));
        for (const QString &target : englishTargets)
            QVERIFY2(targets.contains(target) || targets.contains(QStringLiteral("../") + target),
                     qPrintable(folder + topic + " has no link to " + target));
    }
    // Nothing but translations of the English topics.
    QCOMPARE(topicsOf(folder), english);
}

void TestHelpTranslations::indexLeadsToTopics()
{
    QFETCH(QString, book);
    QFETCH(QString, language);
    bool valid = false;
    const auto english = indexOf(textOf(folderOf(book) + QStringLiteral("index.txt"), &valid));
    const QString folder = folderOf(book, language);
    const auto index = indexOf(textOf(folder + QStringLiteral("index.txt"), &valid));
    QVERIFY2(!index.isEmpty(), qPrintable(folder + "index.txt is missing or empty"));
    // The same topics in the same order, each under a title of its own.
    QCOMPARE(index.size(), english.size());
    QStringList titles;
    for (int i = 0; i < index.size(); ++i) {
        const auto &[title, file] = index.at(i);
        QVERIFY2(!title.isEmpty() && !file.isEmpty(), qPrintable(folder + "index.txt line " + QString::number(i + 1)));
        QCOMPARE(file, english.at(i).second);
        QVERIFY2(QFile::exists(folder + file), qPrintable(folder + file));
        QVERIFY2(!titles.contains(title, Qt::CaseInsensitive), qPrintable(folder + "index.txt names twice: " + title));
        titles << title;
        // Where the English topic is headed by its index title, the translation is headed by its own.
        bool ok = false;
        if (headingOf(textOf(folderOf(book) + file, &ok)) == english.at(i).first)
            QCOMPARE(headingOf(textOf(folder + file, &ok)), title);
    }
}

void TestHelpTranslations::linksResolve()
{
    QFETCH(QString, book);
    QFETCH(QString, language);
    const QString folder = folderOf(book, language);
    const QStringList topics = topicsOf(folder);
    QVERIFY(!topics.isEmpty());
    static const QRegularExpression scheme(QStringLiteral("^[a-zA-Z][a-zA-Z0-9+.-]*:"));
    for (const QString &topic : topics) {
        bool valid = false;
        for (QString target : targetsOf(textOf(folder + topic, &valid))) {
            if (scheme.match(target).hasMatch())
                continue; // a web or mail address, not a file of the help
            target = target.section(QLatin1Char('#'), 0, 0);
            if (target.isEmpty())
                continue; // a place in the same topic
            const QString file = QDir::cleanPath(folder + target);
            QVERIFY2(file.startsWith(QStringLiteral(":/help/")) && QFile::exists(file),
                     qPrintable(folder + topic + " -> " + target));
        }
    }
}

void TestHelpTranslations::filesAreUtf8()
{
    QFETCH(QString, book);
    QFETCH(QString, language);
    const QString folder = folderOf(book, language);
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    QVERIFY(files.contains(QStringLiteral("index.txt")));
    for (const QString &file : files) {
        bool valid = false;
        const QString text = textOf(folder + file, &valid);
        QVERIFY2(valid, qPrintable(folder + file + " is not valid UTF-8"));
        QVERIFY2(!text.startsWith(QChar(0xfeff)), qPrintable(folder + file + " starts with a byte order mark"));
    }
}

QTEST_GUILESS_MAIN(TestHelpTranslations)
#include "tst_helptranslations.moc"
