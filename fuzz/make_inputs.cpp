// Writes the harnesses' inputs, built with the program's own element, head and file builders:
//
//     make_fuzz_inputs seeds DIR         a seed corpus for each harness in DIR/<harness>/
//     make_fuzz_inputs regressions DIR   the smallest inputs that showed each fault once mended,
//                                        which every fuzz run replays first
//
// Each input is a list of texts in the form FuzzInput.h reads.

#include "AddressBook.h"
#include "ColourTable.h"
#include "FormElement.h"
#include "FuzzInput.h"
#include "LinkElement.h"
#include "PageFiles.h"
#include "PageHead.h"
#include "PictureElement.h"
#include "RuleElement.h"
#include "StringPage.h"
#include "TextElement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cstdio>

using namespace qv;

namespace {

// One input file: harness names the subfolder it goes to, name is its file name there (an empty
// name gets a numbered one in writeInputs), and fields are the texts fuzz::inputOf turns into
// bytes.
struct Input {
    const char *harness;
    const char *name;
    QStringList fields;
};

// Only the title is set; every other head choice keeps the default from PageHeadFields.
PageHeadFields titled(const QString &title)
{
    PageHeadFields head;
    head.title = title;
    return head;
}

// A page begun by the Start Up wizard and filled through the element builders.
struct BuiltPage {
    StringPage page;
    // The page starts with the head's HTML and guide text, and the carets move to the end so each
    // later insert lands after the head and not before it.
    explicit BuiltPage(const PageHeadFields &head = titled(QStringLiteral("My Page")))
    {
        page.doc.setHtmlText(pageHeadHtml(head));
        page.doc.setGuideText(pageHeadGuide(head));
        page.doc.caretsToEnd();
    }
    // The lookup harness's layout: the HTML, the guide, then every list entry from the third field
    // on.
    QStringList lookupInput() const
    {
        return QStringList{page.doc.htmlText(), page.doc.guideText()} + page.list.entries();
    }
    // The pagefiles harness reads field 2 as the colours (its UTF-8 bytes, four per colour) and
    // every field after it as a list entry, so the colours must come between the guide and the
    // entries.
    QStringList filesInput(const QString &colours) const
    {
        return QStringList{page.doc.htmlText(), page.doc.guideText(), colours} + page.list.entries();
    }
};

// Fixed face, colour and size, so a seed changes only the members it cares about.
TextFields text(const QString &words)
{
    TextFields f;
    f.text = words;
    f.face = QStringLiteral("Times New Roman");
    f.colourName = QStringLiteral("Black");
    f.size = QStringLiteral("4");
    return f;
}

// Aggregate initialisation fills the members in their declared order, so the fixed texts and the
// trailing false depend on PictureFields keeping that order.
PictureFields picture(const QString &file, const QString &keyword)
{
    return PictureFields{
        file, QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("0"), QStringLiteral("Sun"), keyword, false};
}

// Only the address, keyword and caption are set; the kind and the styling keep their defaults
// unless a caller changes them.
LinkFields link(const QString &address, const QString &keyword)
{
    LinkFields f;
    f.address = address;
    f.keyword = keyword;
    f.caption = QStringLiteral("Next page");
    return f;
}

// Every element the dialogs make, each in a few forms, added to the page.
void addEveryElement(BuiltPage &b)
{
    // Each builder inserts at the document's carets, so the elements follow one another in the
    // order of the calls below.
    PageDocument &doc = b.page.doc;
    insertTextElement(doc, text(QStringLiteral("Hello")));
    TextFields styled = text(QStringLiteral("Welcome, friends"));
    styled.face = QStringLiteral("Arial");
    styled.colourName = QStringLiteral("Dark Blue");
    styled.bold = styled.italics = styled.underline = styled.centered = styled.flashing = true;
    styled.hasComment = true;
    styled.comment = QStringLiteral("a remark");
    insertTextElement(doc, styled);
    // A text holding its own CR LF, with a colour name given as typed rather than picked from the
    // list.
    TextFields typed = text(QStringLiteral("two\r\nlines"));
    typed.colourName = QStringLiteral("Mauve");
    insertTextElement(doc, typed);
    insertPicture(doc, picture(QStringLiteral("sun.gif"), QStringLiteral("s1")));
    PictureFields centred = picture(QStringLiteral("moon.jpg"), QStringLiteral("moon"));
    centred.centered = true;
    // An empty alt text, unlike the first picture.
    centred.alt = QString();
    insertPicture(doc, centred);
    // Moves the carets to the end so the links come after the pictures.
    doc.caretsToEnd();
    insertLink(doc, link(QStringLiteral("page2.html"), QStringLiteral("next")));
    LinkFields mail = link(QStringLiteral("sales@example.com"), QStringLiteral("mail"));
    mail.kind = LinkKind::Email;
    mail.bold = mail.centered = true;
    insertLink(doc, mail);
    LinkFields pictureLink = link(QStringLiteral("files.zip"), QStringLiteral("dl"));
    pictureLink.usePicture = true;
    pictureLink.pictureFile = QStringLiteral("logo.gif");
    pictureLink.height = QStringLiteral("40");
    pictureLink.width = QStringLiteral("120");
    pictureLink.border = QStringLiteral("0");
    insertLink(doc, pictureLink);
    RuleFields rule;
    rule.keyword = QStringLiteral("rule1");
    insertRule(doc, rule);
    doc.insertLineBreak();
    // Aggregate initialisation again, in the declared member order of RuleFields.
    const RuleFields styledRule{QStringLiteral("r2"),  false, QStringLiteral("5"), QStringLiteral("80%"),
                                QStringLiteral("Red"), true,  RuleAlignment::Left};
    insertRule(doc, styledRule);
    // A mail form with a field over two lines, one of them a "<BR>", behind which a line break stands.
    MailForm form{QStringLiteral("me@example.org"), QStringLiteral("f1"), QString(), QString()};
    // The fields' fragments and guide lines are appended in list order, scroll box first, so the
    // form holds them in that order.
    for (const FieldOutput &field :
         {buildScrollBox({QStringLiteral("note"), QStringLiteral("a\r\n<BR>\r\nb"), QStringLiteral("30"),
                          QStringLiteral("4"), QStringLiteral("Note"), ButtonPlace::LeftOfCaption, FieldAlign::Left}),
          buildPushButton({QStringLiteral("go"), PushVariant::Submit, FieldAlign::Center})}) {
        form.fieldsHtml += field.fragment;
        form.fieldsGuide += field.guideLine;
    }
    // The carets go to the end first; then the form's fragment goes into the HTML, its guide block
    // into the guide and its entry into the list, keeping the three in step.
    const MailFormOutput out = buildMailForm(form);
    doc.caretsToEnd();
    doc.insertHtml(out.fragment);
    doc.insertGuide(out.guideBlock);
    doc.addListEntry(out.entry);
    doc.caretsToEnd();
    doc.insertLineBreak();
}

// A head with a background picture, an endless sound and the default title.
PageHeadFields fullHead()
{
    PageHeadFields head = titled(QStringLiteral("My Page"));
    head.picture = true;
    head.pictureFile = QStringLiteral("back.gif");
    head.sound = true;
    head.soundFile = QStringLiteral("tune.wav");
    head.endless = true;
    return head;
}

// Ticks (picture 1, sound 2) and the four colour choices (a fill-order index; 15 is a name that is
// no colour), as the head harness reads them, written as digits and letters.
QString choices(int ticks, int text, int back, int link, int visited)
{
    // Each value becomes one character counted up from '0'; for example choices(1, 0, 1, 2, 3)
    // gives "10123".
    QString s;
    for (const int value : {ticks, text, back, link, visited})
        s += QChar(u'0' + value);
    return s;
}

QList<Input> seeds()
{
    QList<Input> inputs;
    // One page holding every element gives a lookup seed with all its entries, then one more seed
    // for each entry paired with the same HTML and guide.
    BuiltPage all;
    addEveryElement(all);
    inputs.append({"lookup", "every-element", all.lookupInput()});
    for (int i = 0; i < all.page.list.count(); ++i) {
        const QString entry = all.page.list.entry(i);
        inputs.append({"lookup", "", QStringList{all.page.doc.htmlText(), all.page.doc.guideText(), entry}});
    }

    // Six characters whose UTF-8 form is nine bytes, since each U+00FF takes two; the harness
    // builds one colour from bytes 0 to 3 and the other from bytes 4 to 7.
    const QString colours = QStringLiteral("\u00FF\u00FF\u00FF\u0001\u0002\u0003");
    inputs.append({"pagefiles", "every-element", all.filesInput(colours)});
    BuiltPage empty(fullHead());
    // With an empty colours field the harness pads every byte with zero, so both colours read as
    // 0.
    inputs.append({"pagefiles", "head-only", empty.filesInput(QString())});
    // The list file's text goes in the HTML field, which the readers check also parses as a list
    // file.
    inputs.append({"pagefiles", "list-file", QStringList{listFileText(all.page.list.entries()), QString(), QString()}});

    // Addresses with a comma, quotes and a non-ASCII letter, next to the default address.
    inputs.append({"addressbook", "book",
                   QStringList{DefaultAddress, QStringLiteral("page1.html"), QStringLiteral("a.html,b"),
                               QStringLiteral("say \"hi\""), QStringLiteral("caf\u00E9.html")}});
    inputs.append({"addressbook", "entries-file",
                   QStringList{addressEntriesText({QStringLiteral("page1.html"), QStringLiteral("x,y")})}});

    // The visited choice is given as names.size(), one past the last index of the fill order.
    const QStringList names = ColourTable::fillOrder();
    // Ticks 0 to 3 cover neither, picture, sound and both, each for a plain and a full head: eight
    // head seeds.
    for (int ticks = 0; ticks < 4; ++ticks) {
        for (const PageHeadFields &head : {titled(QStringLiteral("My Page")), fullHead()}) {
            BuiltPage b(head);
            // A line break after the head, so the page has a line past the head for the rewrite to
            // keep.
            b.page.doc.insertLineBreak();
            inputs.append({"head", "",
                           QStringList{b.page.doc.htmlText(), b.page.doc.guideText(), QStringLiteral("New title"),
                                       QStringLiteral("sky.jpg"), QStringLiteral("song.wav"), QStringLiteral("3"),
                                       choices(ticks, 1, 2, 3, int(names.size()))}});
        }
    }
    return inputs;
}

QList<Input> regressions()
{
    QList<Input> inputs;
    // Every regression below puts its fragment after this same head.
    const QString head = pageHeadHtml(titled(QStringLiteral("My Page")));

    // A mail form's guide block with a line end that lost its CR was read with a field line too short.
    {
        const MailForm form{QStringLiteral("me@example.org"), QStringLiteral("f1"),
                            QStringLiteral("<P ALIGN=LEFT>x</P>\r\n"), QStringLiteral("Caption x\r\n")};
        const MailFormOutput out = buildMailForm(form);
        QString guide = out.guideBlock;
        // Only the line end before "End Form" loses its CR; the other lines keep CR LF.
        guide.replace(QStringLiteral("\r\nEnd Form"), QStringLiteral("\nEnd Form"));
        inputs.append({"lookup", "form-guide-line-end-without-cr", QStringList{head + out.fragment, guide, out.entry}});
    }
    // A link whose "</A>" was deleted by hand reached to the next link's end.
    {
        const QString first = linkFragment(link(QStringLiteral("page2.html"), QStringLiteral("a")));
        const QString second = linkFragment(link(QStringLiteral("page3.html"), QStringLiteral("b")));
        QString cut = first;
        // Removes the four characters of the last "</A>" in the first link, so nothing ends it
        // before the second link's end.
        cut.remove(cut.lastIndexOf(QStringLiteral("</A>")), 4);
        inputs.append({"lookup", "link-without-its-end",
                       QStringList{head + cut + second, QString(),
                                   linkEntry(link(QStringLiteral("page2.html"), QStringLiteral("a")))}});
    }
    // A text with a typed colour name against a guide line of near-misses took quadratic time.
    {
        TextFields typed = text(QStringLiteral("Hello"));
        typed.colourName = QStringLiteral("Mauve");
        // 32000 copies of a line that nearly matches the text's guide line, with the true guide
        // line only at the very end.
        const QString guide = QStringLiteral("Hello (4) (").repeated(32000) + CrLf + textGuideLine(typed) + CrLf;
        inputs.append({"lookup", "near-misses",
                       QStringList{head + textFragment(typed) + CrLf, guide, textListEntry(typed.text)}});
    }
    // Faces in the forms the lookup reads besides today's: with blanks and no quotes (as pages
    // were written before), with an opening quote alone, and quoted without a blank; each is
    // edited into today's form.
    {
        TextFields styled = text(QStringLiteral("Welcome, friends"));
        styled.face = QStringLiteral("Times New Roman");
        styled.colourName = QStringLiteral("Dark Blue");
        QString older = textFragment(styled);
        // Drops the quotes around the face, as older pages wrote it.
        older.replace(QStringLiteral("\"Times New Roman\""), QStringLiteral("Times New Roman"));
        QString halfQuoted = textFragment(styled);
        // Drops only the closing quote, leaving an opening quote alone.
        halfQuoted.replace(QStringLiteral("Roman\""), QStringLiteral("Roman"));
        inputs.append(
            {"lookup", "face-without-quotes", QStringList{head + older + CrLf, QString(), textListEntry(styled.text)}});
        inputs.append({"lookup", "face-with-one-quote",
                       QStringList{head + halfQuoted + CrLf, QString(), textListEntry(styled.text)}});
        TextFields arial = text(QStringLiteral("Hello"));
        arial.face = QStringLiteral("Arial");
        QString quoted = textFragment(arial);
        // Adds quotes to a face that has no blank in it.
        quoted.replace(QStringLiteral("FACE=Arial"), QStringLiteral("FACE=\"Arial\""));
        inputs.append({"lookup", "face-quoted-without-blank",
                       QStringList{head + quoted + CrLf, QString(), textListEntry(QStringLiteral("Hello"))}});
    }

    // Texts and entries the files did not give back byte for byte.
    inputs.append({"pagefiles", "question-mark-before-line-break",
                   QStringList{head, QString(), QString(), QStringLiteral("Text: Questions?\r\nCall us")}});
    // A byte-order mark at the start of the HTML, the guide and the entry alike.
    inputs.append({"pagefiles", "byte-order-mark-first",
                   QStringList{QStringLiteral("\uFEFF") + head, QStringLiteral("\uFEFFguide\r\n"), QString(),
                               QStringLiteral("\uFEFFText: x")}});
    inputs.append({"pagefiles", "quoted-leading-blanks",
                   QStringList{QStringLiteral("\"  x\"\r\n"), QString(), QString(), QStringLiteral("  x")}});
    // Entries whose leading blanks or tab must survive, including one made of blanks only.
    inputs.append({"addressbook", "leading-blanks",
                   QStringList{QStringLiteral("  page.html"), QStringLiteral("   "), QStringLiteral("\tx")}});

    // The head rewrite: a guide line naming another file, a head on one line, a title holding its end.
    {
        PageHeadFields withPicture = titled(QStringLiteral("My Page"));
        withPicture.picture = true;
        withPicture.pictureFile = QStringLiteral("a-long-name.gif");
        // The guide names b.gif while the HTML uses a-long-name.gif and the new choice is c.gif,
        // so the three names all differ.
        inputs.append(
            {"head", "guide-names-another-file",
             QStringList{pageHeadHtml(withPicture), QStringLiteral("Background Image - b.gif\r\nNext line\r\n"),
                         QStringLiteral("My Page"), QStringLiteral("c.gif"), QString(), QString(),
                         choices(1, 0, 1, 2, 3)}});
    }
    // A body tag with a text, background, link and visited colour, used by the next two head
    // inputs.
    const QString body =
        bodyTag(colourHtml(QStringLiteral("Black")), colourHtml(QStringLiteral("White")), false, QString(),
                colourHtml(QStringLiteral("Dark Green")), colourHtml(QStringLiteral("Red")));
    // The whole head on one line, then a blank line before the body tag.
    inputs.append({"head", "head-on-one-line",
                   QStringList{QStringLiteral("<HEAD><TITLE>T</TITLE></HEAD>\r\n\r\n") + body + CrLf, QString(),
                               QStringLiteral("T"), QString(), QStringLiteral("s.wav"), QStringLiteral("1"),
                               choices(2, 0, 1, 2, 3)}});
    inputs.append({"head", "body-tag-on-the-title-line",
                   QStringList{QStringLiteral("<TITLE>T</TITLE>") + body + CrLf, QString(), QStringLiteral("T"),
                               QString(), QStringLiteral("s.wav"), QStringLiteral("1"), choices(2, 0, 1, 2, 3)}});
    // The title itself holds "</TITLE>", so a search for the first "</TITLE>" stops inside the
    // title.
    inputs.append({"head", "title-holding-its-end",
                   QStringList{pageHeadHtml(titled(QStringLiteral("a</TITLE>b"))), QString(),
                               QStringLiteral("a</TITLE>b"), QString(), QString(), QString(), choices(0, 0, 1, 2, 3)}});
    return inputs;
}

bool writeInputs(const QString &folder, const QList<Input> &inputs)
{
    // Per-harness counters, so unnamed seeds are numbered seed-1, seed-2 and so on separately in
    // each folder.
    QHash<QString, int> unnamed;
    for (const Input &input : inputs) {
        const QString harness = QString::fromLatin1(input.harness);
        const QString dir = QDir(folder).filePath(harness);
        QString name = QString::fromLatin1(input.name);
        if (name.isEmpty())
            name = QStringLiteral("seed-%1").arg(++unnamed[harness]);
        QFile file(QDir(dir).filePath(name));
        const QByteArray bytes = fuzz::inputOf(input.fields);
        // The folder is made before each file is opened; a short write counts as a failure, and
        // the first failure stops the run, leaving the files already written in place.
        if (!QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "can't write %s\n", qPrintable(file.fileName()));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exactly two arguments are accepted, the mode and the folder; anything else prints the usage
    // and exits with 2.
    if (args.size() != 3 || (args[1] != QLatin1String("seeds") && args[1] != QLatin1String("regressions"))) {
        std::fprintf(stderr, "usage: make_fuzz_inputs seeds|regressions DIR\n");
        return 2;
    }
    // Exits with 0 when every input was written and 1 when any write failed.
    return writeInputs(args[2], args[1] == QLatin1String("seeds") ? seeds() : regressions()) ? 0 : 1;
}
