#pragma once

#include "FixedDialog.h"
#include "ModeLabel.h"
#include "TextBoxStore.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class WindowRegistry;
class PageHost;

// "Insert a Mail Form": collects a form's fields one by one in its own HTML and
// guide boxes; Done puts the finished form into the page. In mode "edit" it holds the form of
// the selected list entry, read back from the page, and Done replaces that form.
class MailFormDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "mailto";
        static constexpr char AddressLabel[] = "Label3";
        static constexpr char AddressBox[] = "Text5"; // the address the answers are mailed to
        static constexpr char KeywordLabel[] = "Label9";
        static constexpr char KeywordBox[] = "Text4";
        static constexpr char KindFrame[] = "Frame1"; // "Insert": the kinds of field, top to bottom
        static constexpr char RadioButtonKind[] = "Option1";
        static constexpr char CheckBoxKind[] = "Option2";
        static constexpr char DropDownKind[] = "Option3";
        static constexpr char TextBoxKind[] = "Option5";
        static constexpr char ScrollingTextKind[] = "Option6";
        static constexpr char CaptionKind[] = "Option7";
        static constexpr char PushButtonKind[] = "Option4";
        static constexpr char InsertButton[] = "Command2";
        static constexpr char FormHtmlBox[] = "Text1";  // the fields' HTML collected so far
        static constexpr char FormGuideBox[] = "Text2"; // one guide line per field
        static constexpr char DoneButton[] = "Command3";
        static constexpr char ResetButton[] = "Command5";
        static constexpr char CancelButton[] = "Command4";
        static constexpr char HelpButton[] = "Command6";
        static constexpr char NoteButton[] = "Command1"; // "!"
        static constexpr char ModeLabel[] = "Label10";   // hidden: "" or "edit"
    };

    // Opens the text dialog to write a caption over the selections of the builder's two boxes.
    using CaptionEditor = std::function<void(TextStore &html, TextStore &guide)>;

    MailFormDialog(WindowRegistry &registry, PageHost &host, CaptionEditor editCaption);
    ~MailFormDialog() override;

    // The two boxes the field dialogs write into, over their selections.
    TextStore &htmlBox() { return *m_html; }
    TextStore &guideBox() { return *m_guide; }

    // Is a new form under construction here: an address, a keyword or fields typed and not yet Done?
    bool holdsNewForm() const;
    // Readies the builder, in mode "edit", with the form of a list entry: its address and keyword
    // from the entry, its fields' HTML and guide lines from the page. False when the page does not
    // hold the form; the builder is then left as it was.
    bool prepareEdit(const QString &entry);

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

    QLineEdit *m_addressBox;
    QLineEdit *m_keywordBox;
    QRadioButton *m_radioButtonKind;
    QRadioButton *m_checkBoxKind;
    QRadioButton *m_dropDownKind;
    QRadioButton *m_textBoxKind;
    QRadioButton *m_scrollingTextKind;
    QRadioButton *m_captionKind;
    QRadioButton *m_pushButtonKind;
    QPushButton *m_insertButton;
    QPlainTextEdit *m_formHtmlBox;
    QPlainTextEdit *m_formGuideBox;
    QPushButton *m_doneButton;
    QPushButton *m_resetButton;
    QPushButton *m_cancelButton;
    QPushButton *m_helpButton;
    QPushButton *m_noteButton;
    ModeLabel *m_modeLabel;
    std::unique_ptr<TextBoxStore> m_html;
    std::unique_ptr<TextBoxStore> m_guide;
};

} // namespace qv
