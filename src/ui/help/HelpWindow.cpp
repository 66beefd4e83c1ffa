#include "HelpWindow.h"

#include "DesktopServices.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qv {

namespace {

// Each book is a folder of the help resources: quorvinhelp.HLP -> :/help/quorvinhelp/
QString folderOf(const QString &book)
{
    QString name = book;
    if (name.endsWith(QLatin1String(".HLP"), Qt::CaseInsensitive))
        name.chop(4);
    return QStringLiteral(":/help/") + name.toLower() + QLatin1Char('/');
}

QList<QPair<QString, QString>> indexOf(const QString &book)
{
    QList<QPair<QString, QString>> index;
    QFile f(folderOf(book) + QStringLiteral("index.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return index;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const int bar = int(line.indexOf(QLatin1Char('|')));
        if (bar > 0)
            index.append({line.left(bar), line.mid(bar + 1)});
    }
    return index;
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("Quorvin Help"));
    resize(640, 560);
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setOpenLinks(true);
    contents = new QPushButton(QStringLiteral("&Contents"), this);
    contents->setObjectName(QStringLiteral("contents"));
    back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("back"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { showTopic(HelpBook, QStringLiteral("Contents")); });
}

QString HelpWindow::pageOf(const QString &book, const QString &keyword)
{
    const auto index = indexOf(book);
    for (const auto &entry : index)
        if (entry.first.compare(keyword, Qt::CaseInsensitive) == 0)
            return folderOf(book) + entry.second;
    return QString();
}

QStringList HelpWindow::keywords(const QString &book)
{
    QStringList words;
    for (const auto &entry : indexOf(book))
        words << entry.first;
    return words;
}

void HelpWindow::showTopic(const QString &book, const QString &keyword)
{
    QString page = keyword.isEmpty() ? QString() : pageOf(book, keyword);
    const bool unknown = page.isEmpty() && !keyword.isEmpty();
    if (page.isEmpty()) {
        const auto index = indexOf(book);
        if (!index.isEmpty())
            page = folderOf(book) + index.first().second;
    }
    if (page.isEmpty()) {
        browser->setHtml(QStringLiteral("<p>The help book %1 could not be found.</p>").arg(book.toHtmlEscaped()));
    } else {
        browser->setSource(QUrl(QStringLiteral("qrc") + page));
        if (unknown)
            browser->insertHtml(QStringLiteral("<p><i>There is no help topic for \"%1\".</i></p>")
                                    .arg(keyword.toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentPage() const { return browser->source().toString(); }

} // namespace qv
