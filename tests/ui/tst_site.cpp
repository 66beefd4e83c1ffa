// The Site window and what it does to the pages of a site: the list of pages and the open page, a new
// page of the same site, links to the site's pages from the link dialog, the check of the site, the
// rename of a page; all through the real windows.
#include "EveryWindow.h"
#include "MainWindow.h"
#include "PageFiles.h"
#include "PageHead.h"
#include "PageSession.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace qv;

namespace {

// Writes a page as Save As would: its head with these colours, picture and sound, and these elements.
void writePage(const QString &path, const QString &title, const QString &body, const QStringList &entries,
               const PageHeadFields &look = {})
{
    // Creates the parent folders so that pages like "sub/my page.html" can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A separate session with its own scripted services and a throwaway recovery folder writes the
    // files, so the fixture's program is not touched.
    ScriptedServices services;
    QTemporaryDir recovery;
    PageSession writer(services, {}, recovery.path());
    // The given look is copied and only the title is replaced, so one look can serve several
    // pages.
    PageHeadFields head = look;
    head.title = title;
    // The head built from the fields comes first, then the body exactly as passed.
    writer.page().setHtmlText(pageHeadHtml(head) + body);
    writer.page().setEntries(entries);
    QVERIFY(writer.writePageFiles(path));
}

// Gives an empty string when the page files hold no HTML.
QString readHtml(const QString &path)
{
    return readPageFiles(path).html.value_or(QString());
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    // Keys are full file paths. Hidden files count too, and files that cannot be opened are left
    // out. Tests compare two such maps to prove that no byte changed anywhere in the folder.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files.insert(f.fileName(), f.readAll());
    }
    return files;
}

// A site of three pages: Home (index.html) links to the other two, About me links home and out to the
// web, My page (in a folder below, its name with a blank) links to About me and shows a picture that is
// gone.
struct SiteFolder {
    // The temporary folder and its contents go when the SiteFolder is destroyed.
    QTemporaryDir dir;
    // All three pages share this look, which the new page wizard is expected to read back from the
    // open page.
    PageHeadFields look;

    SiteFolder()
    {
        look.textColour = QStringLiteral("Blue");
        look.backColour = QStringLiteral("Yellow");
        look.linkColour = QStringLiteral("Purple");
        look.visitedColour = QStringLiteral("Dark Red");
        look.picture = true;
        look.pictureFile = QStringLiteral("back.gif");
        look.sound = true;
        look.soundFile = QStringLiteral("tune.wav");
        look.endless = true;
        // Written in PNG format under a .gif name.
        QImage back(8, 8, QImage::Format_RGB32);
        back.fill(Qt::yellow);
        back.save(path("back.gif"), "PNG");
        QFile tune(path("tune.wav"));
        // Four bytes are enough for the sound file to exist.
        if (tune.open(QIODevice::WriteOnly))
            tune.write("RIFF");
        // Each entry repeats one link in the "Link: address Keyword: k" form the element list
        // uses. The blank in the folder page's name appears as %20 in its address.
        writePage(path("index.html"), "Home",
                  "<!--ab--><A HREF=about.html>About</A>\r\n<!--mp--><A HREF=sub/my%20page.html>Mine</A>\r\n",
                  {"Link: about.html Keyword: ab", "Link: sub/my%20page.html Keyword: mp"}, look);
        // One link leaves the site folder ("../elsewhere.html") and one is a web address; the site
        // check reports them differently.
        writePage(path("about.html"), "About me",
                  "<!--home--><A HREF=index.html>Home</A>\r\n<!--web--><A HREF=http://example.com/>Web</A>\r\n"
                  "<!--out--><A HREF=../elsewhere.html>Out</A>\r\n",
                  {"Link: index.html Keyword: home", "Link: http://example.com/ Keyword: web",
                   "Link: ../elsewhere.html Keyword: out"},
                  look);
        // gone.gif is never created, so the check lists it as a finding.
        writePage(path("sub/my page.html"), "My page",
                  "<!--ab2--><A HREF=../about.html>About</A>\r\n<!--g1--><IMG SRC = gone.gif WIDTH = 10 HEIGHT = 10 "
                  "ALT = \"x\" BORDER = 0>\r\n",
                  {"Link: ../about.html Keyword: ab2", "Picture: gone.gif Keyword: g1"}, look);
    }
    // The name may contain a subfolder and is taken relative to the temporary folder.
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
};

// The program with a page of the site open and the Site window showing the site's pages.
struct SiteProgram {
    UiFixture f;
    QWidget *site = nullptr;
    QTreeWidget *pages = nullptr;

    // Starts the program with a new page, opens the given file, then opens the Site window with
    // its Site1 button. The list fills asynchronously, so QTRY_COMPARE polls until it has
    // pageCount rows. The default of 3 matches SiteFolder.
    explicit SiteProgram(const QString &openPage, int pageCount = 3)
    {
        f.startPage(QStringLiteral("Start"));
        f.main()->session().openRecent(openPage);
        click(f.main(), "Site1");
        site = f.registry.byName(QStringLiteral("site"));
        pages = control<QTreeWidget>(site, "List1");
        QTRY_COMPARE(pages->topLevelItemCount(), pageCount);
    }
    // Looks up a row by the exact address in column 1. It returns null when there is none, so
    // polled checks test the pointer before using it.
    QTreeWidgetItem *row(const QString &address) const
    {
        for (int i = 0; i < pages->topLevelItemCount(); ++i)
            if (pages->topLevelItem(i)->text(1) == address)
                return pages->topLevelItem(i);
        return nullptr;
    }
    // Path of the file the main window shows as open.
    QString fileLabel() { return f.main()->fileLabel(); }
    QString html() { return f.main()->page().htmlText(); }
};

// Scrolls first so the item's rectangle is on screen. A plain click precedes the double click so
// the item is current before the double click arrives, as with a real mouse.
void doubleClick(QTreeWidget *list, QTreeWidgetItem *item)
{
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// True when any recorded message contains the words as a substring.
bool asked(const ScriptedServices &services, const QString &words)
{
    return std::any_of(services.messages.cbegin(), services.messages.cend(),
                       [&](const ScriptedServices::Message &m) { return m.text.contains(words); });
}

// A web server on a free local port: /ok answers 200, /missing 404, /silent never answers.
class WebServer : public QObject {
public:
    // Answers by the path in the request line; the blanks around each path keep one path from
    // matching inside another.
    WebServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray request = socket->readAll();
                    // Nothing is written and the socket stays open, so the client keeps waiting
                    // until it gives up or cancels.
                    if (request.contains(" /silent "))
                        return;
                    const QByteArray status = request.contains(" /ok ") ? "200 OK" : "404 Not Found";
                    // An empty body and Connection: close, followed by a disconnect, end each
                    // answered exchange.
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                // Each socket deletes itself once the client side is gone.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Port 0 lets the system pick a free port. False means no port was available, and the test is
    // skipped.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString address(const QString &path) const
    {
        // serverPort() is only meaningful after a successful listen().
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    QTcpServer m_server;
};

} // namespace

class TestSite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }
    // Runs before each test so that no stored setting from an earlier test carries over.
    void init() { QSettings(QStringLiteral("Quorvin"), QStringLiteral("Quorvin")).clear(); }
    void listsThePagesAndMarksTheOpenOne();
    void listFollowsFilesOutsideTheProgram();
    void opensAPage_data();
    void opensAPage();
    void newPageInSiteLooksLikeTheOpenPage_data();
    void newPageInSiteLooksLikeTheOpenPage();
    void newPageInSiteShowsTheLookInTheLanguage();
    void newPageNeedsASavedPage();
    void linkDialogOffersTheSitePages_data();
    void linkDialogOffersTheSitePages();
    void checkFindingOpensItsPageAndElement();
    void renameUpdatesEveryLinkAndIsOneStep();
    void renameOfTheOpenPageFollowsIt();
    void failedRenameChangesNoFile();
    void webLinksAreAskedWhenTheUserSaysSo();
};

void TestSite::listsThePagesAndMarksTheOpenOne()
{
    SiteFolder s;
    SiteProgram p(s.path("index.html"));
    // In address order, folders after the pages beside them; addresses shown as typed.
    QStringList addresses, titles;
    for (int i = 0; i < p.pages->topLevelItemCount(); ++i) {
        addresses << p.pages->topLevelItem(i)->text(1);
        titles << p.pages->topLevelItem(i)->text(0);
    }
    // Sorted by address, with the page in the subfolder after the pages beside it. The open page's
    // title gets "  (editing)", is shown in bold and is the current row.
    QCOMPARE(addresses, QStringList({"about.html", "index.html", "sub/my page.html"}));
    QCOMPARE(titles, QStringList({"About me", "Home  (editing)", "My page"}));
    QVERIFY(p.row("index.html")->font(0).bold());
    QVERIFY(!p.row("about.html")->font(0).bold());
    QCOMPARE(p.pages->currentItem(), p.row("index.html"));

    // Opening another page moves the mark.
    p.f.main()->session().openRecent(s.path("about.html"));
    QTRY_VERIFY(p.row("about.html") && p.row("about.html")->font(0).bold());
    QVERIFY(!p.row("index.html")->font(0).bold());
    QCOMPARE(p.row("index.html")->text(0), QString("Home"));
}

// Files written, renamed and removed outside the program show up in the list; QTRY polls until
// they do.
void TestSite::listFollowsFilesOutsideTheProgram()
{
    SiteFolder s;
    SiteProgram p(s.path("index.html"));
    writePage(s.path("photos.html"), "Photos", {}, {});
    QTRY_COMPARE(p.pages->topLevelItemCount(), 4);
    QVERIFY(p.row("photos.html"));
    QCOMPARE(p.row("photos.html")->text(0), QString("Photos"));
    QVERIFY(QFile::rename(s.path("photos.html"), s.path("sub/pictures.htm")));
    QTRY_VERIFY(p.row("sub/pictures.htm"));
    QVERIFY(!p.row("photos.html"));
    QVERIFY(QFile::remove(s.path("sub/pictures.htm")));
    QTRY_COMPARE(p.pages->topLevelItemCount(), 3);
}

// answer is queued for the save prompt and only matters when the page was changed. Only Cancel
// keeps the old page open.
void TestSite::opensAPage_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // to the save prompt, when the page changed
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("opened");
    QTest::newRow("unchanged, double click") << false << int(MsgAnswer::Yes) << false << true;
    QTest::newRow("unchanged, Enter") << false << int(MsgAnswer::Yes) << true << true;
    QTest::newRow("changed, saved") << true << int(MsgAnswer::Yes) << false << true;
    QTest::newRow("changed, given up") << true << int(MsgAnswer::No) << true << true;
    QTest::newRow("changed, cancelled") << true << int(MsgAnswer::Cancel) << false << false;
}

void TestSite::opensAPage()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, byEnter);
    QFETCH(bool, opened);
    SiteFolder s;
    SiteProgram p(s.path("index.html"));
    if (changed) {
        // A line break makes the page modified, so opening another page asks whether to save it
        // first.
        p.f.main()->page().insertLineBreak();
        settle();
        p.f.services.answers << MsgAnswer(answer);
    }
    const int messages = int(p.f.services.messages.size());
    // The row opened is the page in the subfolder.
    QTreeWidgetItem *about = p.row("sub/my page.html");
    if (byEnter) {
        p.pages->setCurrentItem(about);
        QTest::keyClick(p.pages, Qt::Key_Return);
    } else {
        doubleClick(p.pages, about);
    }
    QCOMPARE(p.fileLabel(), opened ? s.path("sub/my page.html") : s.path("index.html"));
    // The prompt came only for a changed page.
    QCOMPARE(int(p.f.services.messages.size()) - messages, changed ? 1 : 0);
    // A page saved at the prompt kept its change.
    QCOMPARE(readHtml(s.path("index.html")).contains("<BR>"), changed && MsgAnswer(answer) == MsgAnswer::Yes);
    if (opened)
        QVERIFY(p.html().contains("<TITLE>My page</TITLE>"));
}

void TestSite::newPageInSiteLooksLikeTheOpenPage_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("link offered and taken") << true;
    QTest::newRow("link offered and declined") << false;
}

void TestSite::newPageInSiteLooksLikeTheOpenPage()
{
    QFETCH(bool, link);
    SiteFolder s;
    SiteProgram p(s.path("index.html"));
    // The caret stands before the second link.
    const int caret = int(p.html().indexOf("<!--mp-->"));
    p.f.main()->page().html().setSelection(caret, 0);
    // Bytes of the index file before the wizard, used to prove that declining the link leaves it
    // untouched.
    const QByteArray indexBefore = filesOf(s.dir.path()).value(s.path("index.html"));

    // Command2 in the Site window opens the new page wizard, filled from the open page's colours,
    // picture and sound; only the title is empty.
    click(p.site, "Command2");
    QWidget *wizard = p.f.registry.byName("start");
    QVERIFY(wizard && wizard->isVisible());
    QCOMPARE(control<QComboBox>(wizard, "Combo1")->currentText(), QString("Blue"));
    QCOMPARE(control<QComboBox>(wizard, "Combo2")->currentText(), QString("Yellow"));
    QCOMPARE(control<QComboBox>(wizard, "Combo3")->currentText(), QString("Purple"));
    QCOMPARE(control<QComboBox>(wizard, "Combo4")->currentText(), QString("Dark Red"));
    QVERIFY(control<QCheckBox>(wizard, "Check1")->isChecked());
    QCOMPARE(control<QLineEdit>(wizard, "Text2")->text(), QString("back.gif"));
    QVERIFY(control<QCheckBox>(wizard, "Check2")->isChecked());
    QCOMPARE(control<QLineEdit>(wizard, "Text3")->text(), QString("tune.wav"));
    QVERIFY(control<QCheckBox>(wizard, "Check3")->isChecked());
    QCOMPARE(control<QLineEdit>(wizard, "Text1")->text(), QString());

    // The title becomes the file name: "Photos & Trips" gives "photos-trips.html", lowercase, with
    // " & " turned into one hyphen.
    control<QLineEdit>(wizard, "Text1")->setText("Photos & Trips");
    // The answer to the question whether to put a link to the new page in the open one.
    p.f.services.answers << (link ? MsgAnswer::Yes : MsgAnswer::No);
    click(wizard, "Command1");
    settle();

    // Saved in the site's folder under a name from its title, with the look of the page it came from.
    const QString made = s.path("photos-trips.html");
    QVERIFY(QFile::exists(made));
    QCOMPARE(p.fileLabel(), made);
    // The new page is saved and open, with nothing unsaved.
    QVERIFY(!p.f.main()->session().isModified());
    const QString html = readHtml(made);
    // The colour names come back as codes in the BODY tag, together with the background picture.
    QVERIFY2(html.contains("<BODY TEXT=#0000FF BGCOLOR=#FFFF00 BACKGROUND=back.gif LINK=#800080 VLINK=#800000>"),
             qPrintable(html));
    QVERIFY(html.contains("tune.wav"));
    QVERIFY(asked(p.f.services, "Put a link"));

    const PageRead index = readPageFiles(s.path("index.html"));
    if (link) {
        // At the caret the page had, as the link dialog writes a page link with the new page's title.
        const QString anchor = "<A HREF=photos-trips.html><PRE><FONT FACE=\"Times New Roman\" SIZE=4>Photos & "
                               "Trips</FONT></PRE></A>";
        QVERIFY2(index.html->contains(anchor), qPrintable(*index.html));
        QVERIFY(index.html->indexOf(anchor) < index.html->indexOf("<!--mp-->"));
        QVERIFY(index.html->indexOf(anchor) > index.html->indexOf("<!--ab-->"));
        // The link's keyword is the first ten characters of the name without its extension:
        // "photos-trips" gives "photos-tri".
        QVERIFY(index.entries.contains("Link: photos-trips.html Keyword: photos-tri"));
        QVERIFY(index.guide.contains("Link to photos-trips.html, Keyword photos-tri"));
    } else {
        // Declining leaves the index file byte for byte as it was.
        QCOMPARE(filesOf(s.dir.path()).value(s.path("index.html")), indexBefore);
    }
    // The site now has four pages, the new one being edited.
    QTRY_COMPARE(p.pages->topLevelItemCount(), 4);
    QTRY_VERIFY(p.row("photos-trips.html") && p.row("photos-trips.html")->font(0).bold());
}

// The look read from the open page shows in the wizard by the names of the user's language, and the new page
// gets the colours it gets in English.
void TestSite::newPageInSiteShowsTheLookInTheLanguage()
{
    // With German as the language the wizard shows German colour names, yet the written BODY tag
    // has the same codes as in English.
    TestLanguage german(QStringLiteral("de"));
    SiteFolder s;
    SiteProgram p(s.path("index.html"));
    click(p.site, "Command2");
    QWidget *wizard = p.f.registry.byName("start");
    QVERIFY(wizard && wizard->isVisible());
    QCOMPARE(control<QComboBox>(wizard, "Combo1")->currentText(), QString("Blau"));
    QCOMPARE(control<QComboBox>(wizard, "Combo2")->currentText(), QString("Gelb"));
    QCOMPARE(control<QComboBox>(wizard, "Combo3")->currentText(), QString("Violett"));
    QCOMPARE(control<QComboBox>(wizard, "Combo4")->currentText(), QString("Dunkelrot"));
    control<QLineEdit>(wizard, "Text1")->setText("Fotos");
    // No link is wanted, and the file name comes from the title "Fotos".
    p.f.services.answers << MsgAnswer::No;
    click(wizard, "Command1");
    settle();
    const QString html = readHtml(s.path("fotos.html"));
    QVERIFY2(html.contains("<BODY TEXT=#0000FF BGCOLOR=#FFFF00 BACKGROUND=back.gif LINK=#800080 VLINK=#800000>"),
             qPrintable(html));
}

// For a page never saved the Site window lists nothing, disables the new page button and tells the
// user to save the page.
void TestSite::newPageNeedsASavedPage()
{
    UiFixture f;
    f.startPage("Not saved");
    click(f.main(), "Site1");
    QWidget *site = f.registry.byName("site");
    QVERIFY(site->isVisible());
    QCOMPARE(control<QTreeWidget>(site, "List1")->topLevelItemCount(), 0);
    QVERIFY(!control<QPushButton>(site, "Command2")->isEnabled());
    QVERIFY(control<QLabel>(site, "Label4")->text().contains("save it"));
}

void TestSite::linkDialogOffersTheSitePages_data()
{
    QTest::addColumn<QString>("openPage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");
    QTest::newRow("a page in a folder below, with a blank") << "index.html"
                                                            << "My page"
                                                            << "sub/my%20page.html";
    QTest::newRow("a page beside it") << "about.html"
                                      << "Home"
                                      << "index.html";
}

// Command3 in the main window opens the link dialog, whose Combo3 offers the site's other pages by
// title with the address in parentheses. Nothing is chosen at first.
void TestSite::linkDialogOffersTheSitePages()
{
    QFETCH(QString, openPage);
    QFETCH(QString, title);
    QFETCH(QString, address);
    SiteFolder s;
    SiteProgram p(s.path(openPage));
    click(p.f.main(), "Command3");
    QWidget *dialog = p.f.registry.byName("Linkit");
    QVERIFY(dialog->isVisible());
    auto *pages = control<QComboBox>(dialog, "Combo3");
    // The other two pages, by title; not the page being edited.
    QTRY_COMPARE(pages->count(), 2);
    QCOMPARE(pages->currentIndex(), -1);
    int chosen = -1;
    for (int i = 0; i < pages->count(); ++i) {
        // The open page is never offered. Its file name is compared with blanks written as %20,
        // the way addresses are shown.
        QVERIFY(!pages->itemText(i).contains(QFileInfo(openPage).fileName().replace(' ', "%20")));
        if (pages->itemText(i).startsWith(title + "  ("))
            chosen = i;
    }
    QVERIFY(chosen >= 0);
    pages->setFocus();
    pages->setCurrentIndex(chosen);
    // setCurrentIndex alone does not emit activated, which Qt emits only on user interaction, so
    // the test emits it to trigger the choice.
    emit pages->activated(chosen);
    // The chosen page fills the address field relative to the open page, with a blank written as
    // %20, and selects Option2.
    QCOMPARE(control<QLineEdit>(dialog, "Text1")->text(), address);
    QVERIFY(control<QRadioButton>(dialog, "Option2")->isChecked());
    control<QLineEdit>(dialog, "Text2")->setText("Go there");
    control<QLineEdit>(dialog, "Text3")->setText("go1");
    click(dialog, "Command1");
    QVERIFY(!dialog->isVisible());
    QVERIFY2(p.html().contains("<!--go1--><A HREF=" + address + ">"), qPrintable(p.html()));
    QVERIFY(p.f.main()->page().list().entries().contains("Link: " + address + " Keyword: go1"));

    // A typed address is written as typed, as before.
    click(p.f.main(), "Command3");
    // A typed address is written unchanged, blank included.
    control<QLineEdit>(dialog, "Text1")->setText("http://example.org/a b");
    control<QLineEdit>(dialog, "Text2")->setText("Typed");
    control<QLineEdit>(dialog, "Text3")->setText("typed");
    click(dialog, "Command1");
    QVERIFY(p.html().contains("<!--typed--><A HREF=http://example.org/a b>"));
}

void TestSite::checkFindingOpensItsPageAndElement()
{
    SiteFolder s;
    SiteProgram p(s.path("index.html"));
    // Command4 checks the site. Findings go to List2 as page address and element entry; web
    // addresses go to List3 with "Not asked" until the user asks.
    click(p.site, "Command4");
    auto *findings = control<QTreeWidget>(p.site, "List2");
    QTRY_VERIFY(findings->topLevelItemCount() > 0);
    QTreeWidgetItem *gone = nullptr, *outside = nullptr;
    for (int i = 0; i < findings->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = findings->topLevelItem(i);
        if (item->text(1) == "Picture: gone.gif Keyword: g1")
            gone = item;
        if (item->text(1) == "Link: ../elsewhere.html Keyword: out")
            outside = item;
    }
    QVERIFY(gone);
    // The missing picture is reported for the page in the subfolder, and the link leaving the
    // folder for about.html.
    QCOMPARE(gone->text(0), QString("sub/my page.html"));
    QVERIFY(outside);
    QCOMPARE(outside->text(0), QString("about.html"));
    // The web address is listed apart, and not asked.
    auto *web = control<QTreeWidget>(p.site, "List3");
    QCOMPARE(web->topLevelItemCount(), 1);
    QCOMPARE(web->topLevelItem(0)->text(0), QString("http://example.com/"));
    QCOMPARE(web->topLevelItem(0)->text(2), QString("Not asked"));
    QVERIFY(control<QPushButton>(p.site, "Command5")->isEnabled());

    // A double click opens the finding's page with its element selected in the list.
    doubleClick(findings, gone);
    QCOMPARE(p.fileLabel(), s.path("sub/my page.html"));
    auto *list = control<QListWidget>(p.f.main(), "List1");
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->currentItem()->text(), QString("Picture: gone.gif Keyword: g1"));
}

void TestSite::renameUpdatesEveryLinkAndIsOneStep()
{
    SiteFolder s;
    SiteProgram p(s.path("index.html"));
    const QString before = p.html();
    p.pages->setCurrentItem(p.row("about.html"));
    // Command3 in the Site window opens the rename dialog with the current row's file name.
    click(p.site, "Command3");
    QWidget *dialog = p.f.registry.byName("renamepage");
    QVERIFY(dialog && dialog->isVisible());
    auto *name = control<QLineEdit>(dialog, "Text1");
    QCOMPARE(name->text(), QString("about.html"));
    // Entered without an extension; the page is renamed to "about us.html".
    name->setText("about us");
    click(dialog, "Command1");
    settle();

    // The page and its companions have the new name.
    QVERIFY(QFile::exists(s.path("about us.html")));
    QVERIFY(!QFile::exists(s.path("about.html")));
    // listPath gives the companion list file's path, and that file is renamed with the page.
    QVERIFY(QFile::exists(listPath(s.path("about us.html"))));
    QVERIFY(!QFile::exists(listPath(s.path("about.html"))));
    // The other page's link, on disk.
    const PageRead mine = readPageFiles(s.path("sub/my page.html"));
    // A closed page's link is rewritten on disk, with the blank as %20.
    QVERIFY2(mine.html->contains("<A HREF=../about%20us.html>"), qPrintable(*mine.html));
    QVERIFY(mine.entries.contains("Link: ../about%20us.html Keyword: ab2"));
    // The open page's link, in the editor, changed but not saved.
    QVERIFY2(p.html().contains("<!--ab--><A HREF=about%20us.html>"), qPrintable(p.html()));
    QVERIFY(p.f.main()->page().list().entries().contains("Link: about%20us.html Keyword: ab"));
    QVERIFY(p.f.main()->session().isModified());
    QVERIFY(readHtml(s.path("index.html")).contains("<A HREF=about.html>"));
    // The summary counts two pages and two links changed.
    QVERIFY(asked(p.f.services, "2 page(s) changed, 2 link(s)"));
    // One step: Undo takes the open page's links back at once.
    p.f.main()->session().undo();
    QCOMPARE(p.html(), before);
    QVERIFY(p.f.main()->page().list().entries().contains("Link: about.html Keyword: ab"));
    // The list follows.
    QTRY_VERIFY(p.row("about us.html"));
}

void TestSite::renameOfTheOpenPageFollowsIt()
{
    SiteFolder s;
    // Here the renamed page is the one being edited, so the main window's file moves with it.
    SiteProgram p(s.path("about.html"));
    p.pages->setCurrentItem(p.row("about.html"));
    click(p.site, "Command3");
    QWidget *dialog = p.f.registry.byName("renamepage");
    control<QLineEdit>(dialog, "Text1")->setText("me.html");
    click(dialog, "Command1");
    settle();
    QCOMPARE(p.fileLabel(), s.path("me.html"));
    QVERIFY(QFile::exists(s.path("me.html")));
    // index.html, a closed page, gets the new address on disk.
    QVERIFY(readHtml(s.path("index.html")).contains("<A HREF=me.html>"));
    QTRY_VERIFY(p.row("me.html") && p.row("me.html")->font(0).bold());
}

void TestSite::failedRenameChangesNoFile()
{
    SiteFolder s;
    // A page of the site whose list can't be written: a folder stands where the file would go.
    QVERIFY(QFile::remove(listPath(s.path("sub/my page.html"))));
    QVERIFY(QDir().mkpath(listPath(s.path("sub/my page.html"))));
    SiteProgram p(s.path("index.html"));
    const QMap<QString, QByteArray> files = filesOf(s.dir.path());
    const QString html = p.html();
    p.pages->setCurrentItem(p.row("about.html"));
    click(p.site, "Command3");
    QWidget *dialog = p.f.registry.byName("renamepage");
    control<QLineEdit>(dialog, "Text1")->setText("about us");
    click(dialog, "Command1");
    settle();
    // The failure is reported with a critical icon, and no byte of any file changes, nor the
    // editor's text or modified state.
    QVERIFY(asked(p.f.services, "was not renamed, and no file was changed"));
    QCOMPARE(p.f.services.messages.last().icon, MsgIcon::Critical);
    QCOMPARE(filesOf(s.dir.path()), files);
    QCOMPARE(p.html(), html);
    QVERIFY(!p.f.main()->session().isModified());
}

// The web link test below is declared in the class, so its definition after the generated main()
// still belongs to the test case.
QTEST_MAIN(TestSite)
#include "tst_site.moc"

// The web addresses are asked for only on Check Web Links: each gets its answer, a mail address none,
// and Cancel stops an address that never answers, the progress bar following.
void TestSite::webLinksAreAskedWhenTheUserSaysSo()
{
    WebServer server;
    // Skipped rather than failed when no local port can be opened.
    if (!server.listen())
        QSKIP("no local port for the test's web server");
    QTemporaryDir dir;
    const QString home = QDir(dir.path()).filePath("index.html");
    // Two answering addresses, a mail address and one that never answers.
    const QStringList addresses = {server.address("/ok"), server.address("/missing"), "mailto:anna@example.org",
                                   server.address("/silent")};
    QString body;
    QStringList entries;
    for (int i = 0; i < addresses.size(); ++i) {
        // Keywords w0 to w3 follow the order of the addresses.
        body += QStringLiteral("<!--w%1--><A HREF=%2>Web</A>\r\n").arg(i).arg(addresses[i]);
        entries << QStringLiteral("Link: %1 Keyword: w%2").arg(addresses[i]).arg(i);
    }
    writePage(home, "Home", body, entries);
    // The site holds only this page, so the list is expected to reach one row.
    SiteProgram p(home, 1);
    click(p.site, "Command4");
    auto *web = control<QTreeWidget>(p.site, "List3");
    // All four addresses are listed, the mail address included, and none is asked before Command5.
    QTRY_COMPARE(web->topLevelItemCount(), 4);
    const auto answerOf = [&](const QString &address) {
        for (int i = 0; i < web->topLevelItemCount(); ++i)
            if (web->topLevelItem(i)->text(0) == address)
                return web->topLevelItem(i)->text(2);
        return QStringLiteral("(not listed)");
    };
    for (const QString &address : addresses)
        QCOMPARE(answerOf(address), QString("Not asked"));

    auto *cancel = control<QPushButton>(p.site, "Command6");
    auto *progress = control<QProgressBar>(p.site, "ProgressBar1");
    // Cancel (Command6) is enabled only while a web check runs.
    QVERIFY(!cancel->isEnabled());
    click(p.site, "Command5");
    QVERIFY(cancel->isEnabled());
    QTRY_VERIFY(answerOf(addresses[0]).startsWith("Found: 200"));
    QTRY_VERIFY(answerOf(addresses[1]).startsWith("Not found: 404"));
    // Two of the three web pages answered; the silent one keeps the check going until Cancel.
    QTRY_COMPARE(progress->value(), 2);
    QCOMPARE(answerOf(addresses[3]), QString("Waiting"));
    click(p.site, "Command6");
    QTRY_VERIFY(!cancel->isEnabled());
    // Cancel marks the still-waiting address, disables Cancel and enables Command5 again.
    QCOMPARE(answerOf(addresses[3]), QString("Not asked (cancelled)"));
    QVERIFY(control<QPushButton>(p.site, "Command5")->isEnabled());
}
