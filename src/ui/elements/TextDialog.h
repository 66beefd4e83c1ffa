#pragma once

#include "FixedDialog.h"
#include "ModeLabel.h"
#include "PageDocument.h"
#include "TextElement.h"

#include <QColor>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class WindowRegistry;
class PageHost;
class FontCombo;
class SortedCombo;
struct FontFamilies;
class TextStore;
struct TextElement;

// "Insert Text": writes a text element into the page, replaces one in place
// ("edit"), or writes a caption into a mail form under construction ("mail").
// Its text box is also the sample: it shows the text as the page will.
class TextDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "EnterText";
        static constexpr char TextBox[] = "Text1";
        static constexpr char FontLabel[] = "FontCaption"; // "&Font:"
        static constexpr char FontCombo[] = "Combo1";
        static constexpr char AdviceButton[] = "Command4"; // "!"
        static constexpr char SizeLabel[] = "SizeCaption"; // "&Size:"
        static constexpr char SizeCombo[] = "Combo3";
        static constexpr char ColourLabel[] = "ColourCaption"; // "Co&lour:"
        static constexpr char ColourCombo[] = "Combo2";
        static constexpr char BoldCheck[] = "Check1";      // "Bold"
        static constexpr char ItalicsCheck[] = "Check2";   // "Italics"
        static constexpr char UnderlineCheck[] = "Check3"; // "Underline"
        static constexpr char CenterCheck[] = "Check4";    // "Center"
        static constexpr char ModeLabel[] = "Label1";
        static constexpr char OkButton[] = "Command1";       // "&Ok"
        static constexpr char CancelButton[] = "Command2";   // "&Cancel"
        static constexpr char AdvancedButton[] = "Command3"; // "&Advanced"
        static constexpr char HelpButton[] = "Command5";     // "&Help"
    };

    TextDialog(WindowRegistry &registry, PageHost &host);

    // Why the dialog is open; its mode label reads "" for a new element, "edit" or "mail".
    DialogMode mode() const;
    void setMode(DialogMode mode);

    // Readies the dialog for a new element: empty text, default face and size, the
    // page's text colour, no styles, and the advanced options cleared.
    void prepareNew();
    // Readies the dialog, in mode "edit", to change the text element of a list entry: the
    // text from the entry, the rest read back from the page where the element is found.
    void prepareEdit(const QString &entry);
    // Fills the fields and the sample from a text element read back from the page,
    // for "edit" (the caller prepares first and sets the text and the mode).
    void fillFromElement(const TextElement &element);

    // Readies the dialog, in mode "mail", to write a caption into the mail form builder's
    // HTML and guide boxes over their selections; the other fields keep their last values.
    // Ok and Cancel let go of the boxes.
    void prepareMailCaption(TextStore *html, TextStore *guide);
    void setMailTargets(TextStore *html, TextStore *guide);

    // The page's colours as the Start Up wizard and the title editor set them: the sample
    // shows them and the colour box holds the text colour's name (empty when it is none
    // of the table).
    void setPageTextColour(const QColor &back, const QColor &fore, const QString &colourName);

    // The font list, filled with the installed families at start-up.
    void setFontFamilies(const FontFamilies &families);
    const FontFamilies &fontFamilies() const;
    void setFontFace(const QString &face);

    // The sample follows the choices; these set it directly.
    void setSampleFace(const QString &face);
    void setSampleSize(const QString &size); // sizes outside "1" to "7" leave it as it is
    void setSampleColour(DisplayColour colour);

    // What the fields hold now, the advanced options included.
    TextFields fields() const;

    void reject() override; // Cancel and Escape

private:
    void buildControls();
    void updateSampleStyle();

    // The text, and the sample: it shows the text in the chosen face, size, colour and styles.
    QPlainTextEdit *m_textBox = nullptr;
    // Font face, filled with the installed fonts at start-up.
    FontCombo *m_fontCombo = nullptr;
    // "!": the font advice.
    QPushButton *m_adviceButton = nullptr;
    void onAdvice();
    // HTML font size "1" to "7", or whatever is typed.
    QComboBox *m_sizeCombo = nullptr;
    // Colour name.
    SortedCombo *m_colourCombo = nullptr;
    // "Bold", "Italics", "Underline" change the sample too; "Center" only the element.
    QCheckBox *m_boldCheck = nullptr;
    QCheckBox *m_italicsCheck = nullptr;
    QCheckBox *m_underlineCheck = nullptr;
    QCheckBox *m_centerCheck = nullptr;
    // Hidden: why the dialog is open ("", "edit", "mail").
    ModeLabel *m_modeLabel = nullptr;
    // "&Ok": writes the element as the mode says and closes.
    QPushButton *m_okButton = nullptr;
    void onOk();
    // "&Cancel": reject().
    QPushButton *m_cancelButton = nullptr;
    // "&Advanced": the comment and flashing options.
    QPushButton *m_advancedButton = nullptr;
    void onAdvanced();
    // "&Help": the help topic on text.
    QPushButton *m_helpButton = nullptr;
    void onHelp();

    WindowRegistry &m_registry;
    PageHost &m_host;
    TextStore *m_mailHtml = nullptr;
    TextStore *m_mailGuide = nullptr;
};

} // namespace qv
