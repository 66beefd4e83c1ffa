#pragma once

#include "FixedDialog.h"
#include "ModeLabel.h"
#include "RuleElement.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class WindowRegistry;
class PageHost;
class SortedCombo;

// "Insert a Horizontal Line": a plain or styled rule. Opened for a new line, or in mode "edit"
// filled with the line of the selected list entry, which its Ok replaces. Ok destroys the dialog;
// Cancel only hides a new line's dialog, and destroys an edit's.
class RuleDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "hr";
        static constexpr char NormalLineCheck[] = "Check2"; // "Normal Line"
        static constexpr char KeywordLabel[] = "Label4";    // "Defining Keyword:      (10 characters max.)"
        static constexpr char KeywordBox[] = "Text3";
        static constexpr char HeightLabel[] = "Label2"; // "Height:"
        static constexpr char HeightBox[] = "Text1";
        static constexpr char WidthLabel[] = "Label1"; // "Width:"
        static constexpr char WidthBox[] = "Text2";
        static constexpr char ColourLabel[] = "Label3"; // "Colour:"
        static constexpr char ColourCombo[] = "Combo1";
        static constexpr char SolidLineCheck[] = "Check1"; // "Solid Line"
        static constexpr char AlignmentGroup[] = "Frame1"; // "Alignment:"
        static constexpr char LeftOption[] = "Option1";    // "Left"
        static constexpr char CenterOption[] = "Option2";  // "Center"
        static constexpr char RightOption[] = "Option3";   // "Right"
        static constexpr char OkButton[] = "Command1";     // "Ok"
        static constexpr char CancelButton[] = "Command2"; // "Cancel"
        static constexpr char HelpButton[] = "Command3";   // "&Help"
        static constexpr char ModeLabel[] = "Label5";      // hidden: "" or "edit"
    };

    RuleDialog(WindowRegistry &registry, PageHost &host);

    // The dialog's values as the page needs them.
    RuleFields fields() const;

    // Readies the dialog, in mode "edit", to change the line of a list entry: every value as the
    // page holds it, or, when the line is not found, its keyword and the rest as they are.
    void prepareEdit(const QString &entry);

public Q_SLOTS:
    void reject() override; // Escape: as Cancel

private:
    // "Normal Line": ticked, a plain rule and the styled rule's controls disabled.
    QCheckBox *m_normalLineCheck = nullptr;
    void onNormalLine(bool checked);
    QLineEdit *m_keywordBox = nullptr;
    // The styled rule: height, width, colour, "Solid Line" and the alignment.
    QLabel *m_heightLabel = nullptr;
    QLineEdit *m_heightBox = nullptr;
    QLabel *m_widthLabel = nullptr;
    QLineEdit *m_widthBox = nullptr;
    SortedCombo *m_colourCombo = nullptr;
    QCheckBox *m_solidLineCheck = nullptr;
    QGroupBox *m_alignmentGroup = nullptr;
    QRadioButton *m_leftOption = nullptr;
    QRadioButton *m_centerOption = nullptr;
    QRadioButton *m_rightOption = nullptr;
    ModeLabel *m_modeLabel = nullptr;
    // "Ok": checks the fields, writes the rule and destroys the dialog.
    QPushButton *m_okButton = nullptr;
    void onOk();
    // "Cancel": only hides the dialog, which keeps its values.
    QPushButton *m_cancelButton = nullptr;
    void onCancel();
    // "&Help": the help topic on horizontal lines.
    QPushButton *m_helpButton = nullptr;
    void onHelp();

    WindowRegistry &m_registry;
    PageHost &m_host;
};

} // namespace qv
