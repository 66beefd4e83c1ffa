#pragma once

#include "FormElement.h"

#include "FixedDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class WindowRegistry;
class TextStore;

// What every "Properties" dialog of a mail form field shares: the window with its
// heading, the frames "Field", "Screen" and "Alignment", the caption box with its
// placement pair, the Ok, Cancel and Help buttons, and writing the field into the
// mail form builder. Each kind adds its own boxes and builds its own field.
class FieldDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names every field dialog shares; each kind adds its own.
    struct Names {
        static constexpr char Heading[] = "Label3"; // names the kind
        static constexpr char NameLabel[] = "Label4";
        static constexpr char NameBox[] = "Text3";      // the field's name (a radio button's group name)
        static constexpr char FieldFrame[] = "Frame1";  // "Field"
        static constexpr char ScreenFrame[] = "Frame2"; // "Screen"
        static constexpr char AlignFrame[] = "Frame3";  // "Alignment"
        static constexpr char AlignLeft[] = "Option3";
        static constexpr char AlignCenter[] = "Option4";
        static constexpr char AlignRight[] = "Option5";
        static constexpr char LeftOfCaption[] = "Option2";  // the button left of its caption
        static constexpr char RightOfCaption[] = "Option1"; // the button right of its caption
        static constexpr char OkButton[] = "Command1";
        static constexpr char CancelButton[] = "Command2";
        static constexpr char HelpButton[] = "Command3";
    };

    FieldAlign alignment() const;

    // Where Ok writes the field: the mail form builder's HTML and guide boxes, over their
    // selections. The builder sets them each time before it opens this dialog.
    void setTargets(TextStore *html, TextStore *guide);

protected:
    // The object names of the window and its Ok, Cancel and Help buttons.
    struct WindowNames {
        const char *window;
        const char *ok;
        const char *cancel;
        const char *help;
    };
    FieldDialog(WindowRegistry &registry, WindowNames names, const QString &heading, const QString &helpTopic);

    // Top of the n-th row of boxes in a frame, in twips.
    static int rowTop(int row) { return 330 + row * 420; }
    // Where the boxes of a frame begin, in twips.
    static constexpr int BoxLeft = 1980;

    QLabel *frameLabel(QWidget *frame, const char *name, const QString &caption, int row);
    QLineEdit *lineRow(QWidget *frame, const char *labelName, const QString &caption, const char *boxName, int row);
    QRadioButton *optionAt(QWidget *frame, const char *name, const QString &caption, int left, int top,
                           int width = 2000);

    // The caption box and the "Button is:" pair in the "Screen" frame: "Left of Caption"
    // (selected) and "Right of Caption".
    void addCaptionAndPlacement(const char *labelName, const char *boxName, const char *buttonIsName);
    ButtonPlace placement() const;
    QString caption() const;

    // Places the frames one under the other with the given heights and sizes the window.
    void layOutFrames(int fieldHeight, int screenHeight);

    // The field the boxes describe, or the refusal of the first empty box.
    virtual FieldOutput buildField() const = 0;
    // Called when Ok has written the field, before the dialog closes with its values kept for the next one.
    virtual void fieldWritten() {}

    WindowRegistry &m_registry;
    QGroupBox *m_fieldFrame;
    QGroupBox *m_screenFrame;

private:
    // The "Alignment" options and the Ok, Cancel and Help buttons, made when the frames are laid out.
    void addAlignmentAndButtons();
    void onOk();

    WindowNames m_names;
    QString m_helpTopic;

    QLabel *m_heading;
    QGroupBox *m_alignFrame;
    QRadioButton *m_alignLeft = nullptr;
    QRadioButton *m_alignCenter = nullptr;
    QRadioButton *m_alignRight = nullptr;
    QLineEdit *m_captionBox = nullptr;
    QRadioButton *m_leftOfCaption = nullptr;
    QRadioButton *m_rightOfCaption = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_helpButton = nullptr;
    TextStore *m_html = nullptr;
    TextStore *m_guide = nullptr;
};

} // namespace qv
