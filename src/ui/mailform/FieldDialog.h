#pragma once

#include "FormElement.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qv {

class WindowRegistry;
class TextStore;

// The grey dialog background; text boxes keep their own white.
void paintDialogGrey(QWidget *dialog);

// What every "Properties" dialog of a mail form field shares: the window with its
// heading, the frames "Field", "Screen" and "Alignment", the caption box with its
// placement pair, the Ok, Cancel and Help buttons, and writing the field into the
// mail form builder. Each kind adds its own boxes and builds its own field.
class FieldDialog : public QDialog {
    Q_OBJECT
public:
    QLabel *Label3; // the heading that names the kind
    QGroupBox *fieldFrame;
    QGroupBox *screenFrame;
    QGroupBox *alignFrame;
    QRadioButton *Option3, *Option4, *Option5; // "Left", "Center", "Right"

    FieldAlign alignment() const;

    // Where Ok writes the field: the mail form builder's HTML and guide boxes, over their
    // selections. The builder sets them each time before it opens this dialog.
    void setTargets(TextStore *html, TextStore *guide);

protected:
    struct Buttons {
        const char *ok;
        const char *cancel;
        const char *help;
    };
    FieldDialog(WindowRegistry &registry, const char *name, const QString &heading, const QString &helpTopic,
                Buttons buttons);

    // Top of the n-th row of boxes in a frame, in twips.
    static int rowTop(int row) { return 330 + row * 420; }

    QLabel *frameLabel(QWidget *frame, const char *name, const QString &caption, int row);
    QLineEdit *lineRow(QWidget *frame, const char *labelName, const QString &caption, const char *boxName, int row);
    QRadioButton *optionAt(QWidget *frame, const char *name, const QString &caption, int left, int top,
                           int width = 2000);

    // The caption box and the "Button is:" pair in the "Screen" frame: `Option2`
    // "Left of Caption" (selected) and `Option1` "Right of Caption".
    QLineEdit *addCaptionAndPlacement(const char *labelName, const char *boxName, const char *buttonIsName);
    ButtonPlace placement() const;
    QString caption() const;

    // Places the frames one under the other with the given heights and sizes the window.
    void layOutFrames(int fieldHeight, int screenHeight);

    // The field the boxes describe, or the refusal of the first empty box.
    virtual FieldOutput buildField() const = 0;

    WindowRegistry &m_registry;
    QRadioButton *m_leftOfCaption = nullptr;
    QRadioButton *m_rightOfCaption = nullptr;

private:
    void onOk();

    QLineEdit *m_caption = nullptr;
    QPushButton *m_ok;
    TextStore *m_html = nullptr;
    TextStore *m_guide = nullptr;
    QPushButton *m_cancel;
    QPushButton *m_help;
};

// A check box or a radio button: a name, a value, an initial state and a caption.
class ChoiceFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    QLineEdit *Text3;                // name (the group name of a radio button)
    QLineEdit *Text4;                // value
    QRadioButton *Option7, *Option8; // initially on, initially off
    QLineEdit *Text1;                // caption
    QRadioButton *Option2, *Option1; // "Left of Caption", "Right of Caption"

protected:
    struct Kind {
        const char *name;
        QString heading;
        QString helpTopic;
        QString nameCaption;
        QString onCaption;
        QString offCaption;
        FieldOutput (*build)(const ChoiceField &);
    };
    ChoiceFieldDialog(WindowRegistry &registry, const Kind &kind);
    FieldOutput buildField() const override;

private:
    FieldOutput (*m_build)(const ChoiceField &);
};

} // namespace qv
