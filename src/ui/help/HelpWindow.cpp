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
    setObjectName(QLatin1String(Names::Window));
    setWindowTitle(QStringLiteral("Quorvin Help"));
    resize(640, 560);
    m_topicView = new QTextBrowser(this);
    m_topicView->setObjectName(QLatin1String(Names::TopicView));
    m_topicView->setOpenLinks(true);
    m_contentsButton = new QPushButton(QStringLiteral("&Contents"), this);
    m_contentsButton->setObjectName(QLatin1String(Names::ContentsButton));
    m_backButton = new QPushButton(QStringLiteral("&Back"), this);
    m_backButton->setObjectName(QLatin1String(Names::BackButton));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_contentsButton);
    buttons->addWidget(m_backButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_topicView);
    connect(m_backButton, &QPushButton::clicked, m_topicView, &QTextBrowser::backward);
    connect(m_topicView, &QTextBrowser::backwardAvailable, m_backButton, &QPushButton::setEnabled);
    m_backButton->setEnabled(false);
    connect(m_contentsButton, &QPushButton::clicked, this, [this] { showTopic(HelpBook, QStringLiteral("Contents")); });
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
        m_topicView->setHtml(QStringLiteral("<p>The help book %1 could not be found.</p>").arg(book.toHtmlEscaped()));
    } else {
        m_topicView->setSource(QUrl(QStringLiteral("qrc") + page));
        if (unknown)
            m_topicView->insertHtml(
                QStringLiteral("<p><i>There is no help topic for \"%1\".</i></p>").arg(keyword.toHtmlEscaped()));
    }
    show();
    raise();
    activateWindow();
}

QString HelpWindow::currentPage() const
{
    return m_topicView->source().toString();
}

} // namespace qv
