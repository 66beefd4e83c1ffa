// The lookups on a page of 2,000 lines whose element stands near the end, so that every search
// runs through nearly the whole HTML and guide.

#include "ElementPages.h"
#include "LinkElement.h"
#include "PictureElement.h"
#include "TextElement.h"

#include <QTest>

#include <ctime>

using namespace qv;

namespace {

// On a shared machine the wall-clock figures of QBENCHMARK include the time other programs
// held the processor; the processor time of this thread alone is printed beside them.
template <typename F> void reportProcessorTime(const char *what, F lookup, int rounds = 500)
{
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
    };
    const double start = now();
    for (int i = 0; i < rounds; ++i)
        lookup();
    qInfo("%s: %.1f microseconds of processor time per call", what, (now() - start) / rounds);
}

// A text element whose colour name was typed, so that its guide line is known only around that name.
pages::Text typedColourText()
{
    pages::Text typed;
    typed.text = "Hello";
    typed.colourName = "Mauve";
    return typed;
}

// A page of that text whose guide holds the start of its line over and over on one line, never
// ended by its face: each start is a near-miss.
pages::Page nearMissPage(int count)
{
    pages::Page page;
    page.guide = QString("Hello (4) (").repeated(count) + pages::CrLf;
    page.add(typedColourText());
    return page;
}

} // namespace

class BenchLookup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void locateText();
    void locatePicture();
    void locateLink();
    void processorTime();
    void nearMisses_data();
    void nearMisses();

private:
    pages::Page page;
    pages::Text text;
    pages::Picture picture;
    pages::Link link;
};

void BenchLookup::initTestCase()
{
    for (int i = 0; i < 1992; ++i) {
        const QString n = QString::number(i);
        switch (i % 5) {
        case 0: {
            pages::Text t;
            t.text = "Paragraph " + n + " of the page, with a few words in it";
            t.bold = i % 2;
            page.add(t);
            break;
        }
        case 1: page.add(pages::Picture{"photo" + n + ".jpg", "p" + n}); break;
        case 2: page.add(pages::Link{"page" + n + ".html", false, "l" + n}); break;
        case 3:
            page.addHtml("<BR>");
            page.addGuide(QString());
            break;
        default:
            page.addHtml("<!--r" + n + "--><HR> ");
            page.addGuide("Horizontal Line, Keyword r" + n);
            break;
        }
    }
    text.text = "The last words";
    text.face = "Arial";
    text.centered = true;
    picture = {"sunset.gif", "sunset", "640", "480", "Sunset", "0", true};
    link = {"sales@example.com", true, "mail", pages::textCaption("Arial", "3", "Write to us")};
    page.add(text);
    page.add(picture);
    page.add(link);
    for (int i = 0; i < 5; ++i)
        page.add(pages::Picture{"tail" + QString::number(i) + ".gif", "t" + QString::number(i)});
    QCOMPARE(page.html.count(pages::CrLf), 2005);
}

void BenchLookup::locateText()
{
    std::optional<TextElement> found;
    QBENCHMARK
    {
        found = qv::locateText(text.entry(), page.html, page.guide);
    }
    QVERIFY(found && found->guide.found());
}

void BenchLookup::locatePicture()
{
    std::optional<PictureElement> found;
    QBENCHMARK
    {
        found = qv::locatePicture(picture.entry(), page.html, page.guide);
    }
    QVERIFY(found && found->guide.found());
}

void BenchLookup::locateLink()
{
    std::optional<LinkElement> found;
    QBENCHMARK
    {
        found = qv::locateLink(link.entry(), page.html, page.guide);
    }
    QVERIFY(found && found->guide.found());
}

void BenchLookup::processorTime()
{
    reportProcessorTime("LocateText", [&] { QVERIFY(qv::locateText(text.entry(), page.html, page.guide)); });
    reportProcessorTime("LocatePicture", [&] { QVERIFY(qv::locatePicture(picture.entry(), page.html, page.guide)); });
    reportProcessorTime("LocateLink", [&] { QVERIFY(qv::locateLink(link.entry(), page.html, page.guide)); });
    for (const int count : {32000, 64000}) {
        const pages::Page misses = nearMissPage(count);
        const QString entry = typedColourText().entry();
        reportProcessorTime(
            qPrintable(QStringLiteral("LocateText behind %1 near-misses").arg(count)),
            [&] { QVERIFY(qv::locateText(entry, misses.html, misses.guide)); }, 20);
    }
}

void BenchLookup::nearMisses_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("32,000 near-misses") << 32000;
    QTest::newRow("64,000 near-misses") << 64000;
}

void BenchLookup::nearMisses()
{
    QFETCH(int, count);
    const pages::Text typed = typedColourText();
    const pages::Page misses = nearMissPage(count);
    std::optional<TextElement> found;
    QBENCHMARK
    {
        found = qv::locateText(typed.entry(), misses.html, misses.guide);
    }
    QVERIFY(found && found->guide.found());
    QCOMPARE(found->guideColourName, QString("Mauve"));
}

QTEST_APPLESS_MAIN(BenchLookup)
#include "bench_lookup.moc"
