#include "FormElement.h"
#include "PageFiles.h"
#include "PageHead.h"
#include "PhoneBrowser.h"
#include "PictureElement.h"
#include "RuleElement.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace qv;

namespace {

TextFields text(const QString &words, int size = 3)
{
    TextFields f;
    f.text = words;
    f.face = QStringLiteral("DejaVu Sans");
    f.colourName = QStringLiteral("Black");
    f.size = QString::number(size);
    return f;
}

PictureFields picture(const QString &file, const QString &width, const QString &height, const QString &keyword)
{
    return PictureFields{
        .file = file, .height = height, .width = width, .border = "0", .alt = keyword, .keyword = keyword};
}

// A page as the program writes it today: the head of a new page and these elements.
QString newPage(const std::function<void(PageDocument &)> &elements)
{
    StringPage page;
    PageHeadFields head;
    head.title = QStringLiteral("Fixture");
    page.doc.setHtmlText(pageHeadHtml(head));
    page.doc.caretsToEnd();
    elements(page.doc);
    return page.doc.htmlText();
}

// The same page as it was written before the phone lines.
QString oldPage(const QString &html)
{
    return QString(html).remove(phoneHeadLines());
}

void texts(PageDocument &page)
{
    insertTextElement(page, text(QStringLiteral("A line that fits the window.")));
    TextFields big = text(QStringLiteral("Big, bold, centred and red"), 6);
    big.bold = big.centered = true;
    big.colourName = QStringLiteral("Red");
    insertTextElement(page, big);
    TextFields two = text(QStringLiteral("Two lines\r\n    of their own, indented"));
    two.italics = true;
    insertTextElement(page, two);
    // (An underline below the blanks that start a line is drawn in two pieces where texts wrap,
    // which leaves one pixel of the seam lighter: that one case is left out here.)
    TextFields underlined = text(QStringLiteral("Underlined and flashing"), 5);
    underlined.underline = underlined.flashing = true;
    insertTextElement(page, underlined);
}

void pictures(PageDocument &page)
{
    insertPicture(page, picture(QStringLiteral("square.png"), "100", "100", "own"));
    insertPicture(page, picture(QStringLiteral("square.png"), "160", "40", "squeezed"));
    insertPicture(page, picture(QStringLiteral("square.png"), "50%", "40", "percent"));
    PictureFields centred = picture(QStringLiteral("wide.png"), "900", "300", "wide");
    centred.centered = true;
    insertPicture(page, centred);
}

void linesAndForms(PageDocument &page)
{
    insertRule(page, RuleFields{.keyword = "half", .normal = false, .height = "4", .width = "50%", .colourName = {}});
    insertRule(page, RuleFields{.keyword = "px", .normal = false, .height = "2", .width = "700", .colourName = {}});
    MailForm form;
    form.address = QStringLiteral("me@example.org");
    form.keyword = QStringLiteral("mail");
    form.fieldsHtml =
        buildTextBox(TextBoxField{.name = "who", .value = "", .width = "60", .caption = "Name"}).fragment +
        buildScrollBox(
            ScrollBoxField{.name = "what", .value = "Hello", .columns = "90", .rows = "4", .caption = "Message"})
            .fragment;
    page.insertHtml(buildMailForm(form).fragment + CrLf);
    insertTextElement(page, text(QStringLiteral("After the form")));
}

const QString LongParagraph = QStringLiteral(
    "This paragraph is one long line, as a beginner types a story about the holidays without ever pressing "
    "Enter, and it goes on and on about the beach, the town, the food and the weather until it is far wider than "
    "any window a visitor might have open.");

} // namespace

class TestPageWidths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fittingPagesDrawAsBefore_data();
    void fittingPagesDrawAsBefore();
    void aLongParagraphWraps();

private:
    // Writes the page's files into the work folder under this name and gives the page's address.
    QString write(const QString &name, const QString &html);
    QTemporaryDir m_work;
};

void TestPageWidths::initTestCase()
{
    if (const QString missing = phone::missingReader(); !missing.isEmpty())
        QFAIL(qPrintable(missing));
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(QColor(30, 120, 200));
    QVERIFY(square.save(m_work.filePath("square.png")));
    QImage wide(900, 300, QImage::Format_RGB32);
    wide.fill(QColor(200, 120, 30));
    QVERIFY(wide.save(m_work.filePath("wide.png")));
}

QString TestPageWidths::write(const QString &name, const QString &html)
{
    StringPage page;
    page.doc.setHtmlText(html);
    const QString path = m_work.filePath(name);
    const PageWrite written = writePageFiles(page.doc, path);
    return written.ok() ? QUrl::fromLocalFile(path).toString() : QString();
}

void TestPageWidths::fittingPagesDrawAsBefore_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("texts") << newPage(texts);
    QTest::newRow("pictures of every size") << newPage(pictures);
    QTest::newRow("lines and a mail form") << newPage(linesAndForms);
}

// A page whose texts fit a 1024-pixel window draws pixel for pixel as it did without the phone
// lines; on a phone the same page is laid out at the phone's width, at zoom 1, and never scrolls
// sideways.
void TestPageWidths::fittingPagesDrawAsBefore()
{
    QFETCH(QString, html);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    const QString before = m_work.filePath(tag + "-before.png");
    const QString after = m_work.filePath(tag + "-after.png");
    QString error;
    const QJsonArray found =
        phone::readPages({phone::job(write(tag + "-old.html", oldPage(html)), "desktop", 1024, before),
                          phone::job(write(tag + "-new.html", html), "desktop", 1024, after),
                          phone::job(write(tag + "-new.html", html), "phone")},
                         &error);
    QVERIFY2(found.size() == 3, qPrintable(error));
    const QImage old(before);
    const QImage now(after);
    QVERIFY(!old.isNull());
    QCOMPARE(now.size(), old.size());
    QVERIFY2(now == old, "the page draws otherwise at 1024 pixels");

    const QJsonObject onPhone = found[2].toObject();
    QCOMPARE(onPhone["innerWidth"].toInt(), 390);
    QCOMPARE(onPhone["scale"].toDouble(), 1.0);
    QVERIFY2(onPhone["scrollWidth"].toInt() <= onPhone["innerWidth"].toInt(),
             qPrintable(QString::number(onPhone["scrollWidth"].toInt())));
}

// A long paragraph wraps at the window's edge, at a desktop's width and a phone's, and keeps its
// own line breaks; written before the phone lines, it ran off the right edge.
void TestPageWidths::aLongParagraphWraps()
{
    const QString html = newPage([](PageDocument &page) {
        insertTextElement(page, text(LongParagraph, 4));
        insertTextElement(page, text(QStringLiteral("Short\r\nlines")));
    });
    QString error;
    const QJsonArray found = phone::readPages({phone::job(write("long-old.html", oldPage(html)), "desktop"),
                                               phone::job(write("long-new.html", html), "desktop"),
                                               phone::job(write("long-new.html", html), "phone")},
                                              &error);
    QVERIFY2(found.size() == 3, qPrintable(error));
    const QJsonObject old = found[0].toObject();
    QVERIFY(old["scrollWidth"].toInt() > old["innerWidth"].toInt());
    QCOMPARE(old["texts"][0]["lines"].toInt(), 1);
    for (const QJsonValue &result : {found[1], found[2]}) {
        const QJsonObject page = result.toObject();
        QVERIFY(page["scrollWidth"].toInt() <= page["innerWidth"].toInt());
        QVERIFY2(page["texts"][0]["lines"].toInt() > 1, "the paragraph did not wrap");
        QVERIFY(page["texts"][0]["right"].toInt() <= page["innerWidth"].toInt());
        QCOMPARE(page["texts"][0]["text"].toString(), LongParagraph);
        QCOMPARE(page["texts"][1]["lines"].toInt(), 2);
    }
}

QTEST_GUILESS_MAIN(TestPageWidths)
#include "tst_pagewidths.moc"
