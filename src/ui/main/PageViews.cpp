/*
 * Builds the HTML view, the guide view and the element list, the stores over them, and the blank
 * colours a new page starts with. The HTML view gets a fixed font and a red accent; the guide and
 * list are painted in the blank colours at once. The destructor releases the stores before the
 * widgets they wrap and deletes each widget wherever it now stands.
 */
#include "PageViews.h"

#include "ControlColours.h"
#include "MainWindow.h"

#include <QCoreApplication>
#include <QFont>
#include <QListWidget>
#include <QPlainTextEdit>

namespace qv {

namespace {

// The object name is what the main window's Names look the view up by; the vertical scroll bar is
// always shown and lines wrap at the widget's width.
QPlainTextEdit *textBox(const char *name, const QString &accessibleName)
{
    auto *t = new QPlainTextEdit;
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(accessibleName);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return t;
}

} // namespace

PageViews::PageViews()
{
    using Names = MainWindow::Names;
    m_htmlView = textBox(Names::HtmlView, QCoreApplication::translate("qv::PageViews", "HTML"));
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(8.25);
    m_htmlView->setFont(sans);
    setAccentColour(m_htmlView, toQColor(0xFF0000));

    m_guideView = textBox(Names::GuideView, QCoreApplication::translate("qv::PageViews", "Rough guide"));
    m_guideView->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));

    m_elementList = new QListWidget;
    m_elementList->setObjectName(QLatin1String(Names::ElementList));
    m_elementList->setAccessibleName(QCoreApplication::translate("qv::PageViews", "Elements"));

    m_htmlStore = std::make_unique<TextBoxStore>(m_htmlView);
    m_guideStore = std::make_unique<TextBoxStore>(m_guideView);
    m_listStore = std::make_unique<ListWidgetStore>(m_elementList);
    // The guide starts in white and black, the list in its own colours, as the program's look
    // gives them to a list.
    m_blank.guideBack = 0xFFFFFF;
    m_blank.guideFore = 0x000000;
    // The list's blank colours are the palette's Base and Text, taken when the list is made and
    // converted by toDisplay.
    m_blank.listBack = toDisplay(m_elementList->palette().color(QPalette::Base));
    m_blank.listFore = toDisplay(m_elementList->palette().color(QPalette::Text));
    paint(m_blank);
}

PageViews::~PageViews()
{
    // The stores go first, while the widgets they wrap still exist.
    m_listStore.reset();
    m_guideStore.reset();
    m_htmlStore.reset();
    // Wherever they stand now: a window that still shows them lets them go.
    delete m_elementList.data();
    delete m_guideView.data();
    delete m_htmlView.data();
}

void PageViews::paint(const PageColours &colours)
{
    // Only the guide and the list take the page's colours; the HTML view keeps its own.
    setBoxColours(m_guideView, toQColor(colours.guideBack), toQColor(colours.guideFore));
    setBoxColours(m_elementList, toQColor(colours.listBack), toQColor(colours.listFore));
}

} // namespace qv
