#pragma once

#include "TextBoxStore.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

namespace qv {

class WindowRegistry;
class PageHost;

// "Insert a Mail Form": collects a form's fields one by one in its own HTML and
// guide boxes; Done puts the finished form into the page.
class MailFormDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the text dialog to write a caption over the selections of the builder's two boxes.
    using CaptionEditor = std::function<void(TextStore &html, TextStore &guide)>;

    MailFormDialog(WindowRegistry &registry, PageHost &host, CaptionEditor editCaption);
    ~MailFormDialog() override;

    QLabel *Label3;
    QLineEdit *Text5; // the address the answers are mailed to
    QLabel *Label9;
    QLineEdit *Text4; // the form's defining keyword
    QGroupBox *Frame1;
    // The kinds of field, top to bottom: radio button, check box, drop-down menu,
    // one-line text box, scrolling text box, caption, push button.
    QRadioButton *Option1, *Option2, *Option3, *Option5, *Option6, *Option7, *Option4;
    QPushButton *Command2;                                             // "Insert"
    QPlainTextEdit *Text1;                                             // the fields' HTML collected so far
    QPlainTextEdit *Text2;                                             // one guide line per field
    QPushButton *Command3, *Command5, *Command4, *Command6, *Command1; // Done, Reset, Cancel, Help, "!"

    // The two boxes the field dialogs write into, over their selections.
    TextStore &htmlBox() { return *m_html; }
    TextStore &guideBox() { return *m_guide; }

protected:
    // The window's close box discards the form under construction.
    void closeEvent(QCloseEvent *event) override;

private:
    void onInsert();
    void onDone();
    void onReset();
    void openCaption();

    WindowRegistry &m_registry;
    PageHost &m_host;
    CaptionEditor m_editCaption;
    std::unique_ptr<TextBoxStore> m_html;
    std::unique_ptr<TextBoxStore> m_guide;
};

} // namespace qv
