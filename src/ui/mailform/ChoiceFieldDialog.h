#pragma once

#include "FieldDialog.h"

namespace qv {

// A check box or a radio button of a mail form: a name, a value, an initial state and a caption.
class ChoiceFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    struct Names : FieldDialog::Names {
        static constexpr char ValueLabel[] = "Label1";
        static constexpr char ValueBox[] = "Text4";
        static constexpr char InitiallyOn[] = "Option7";
        static constexpr char InitiallyOff[] = "Option8";
        static constexpr char CaptionLabel[] = "Label5";
        static constexpr char CaptionBox[] = "Text1";
        static constexpr char ButtonIsLabel[] = "Label2";
    };

protected:
    // What tells a check box from a radio button: names, captions and how the field is built.
    struct Kind {
        const char *window;
        QString heading;
        QString helpTopic;
        QString nameCaption;
        QString onCaption;
        QString offCaption;
        FieldOutput (*build)(const ChoiceField &);
        // Radio buttons: one of a group is on, so the next opens with the group's name and value, off.
        bool oneOnInGroup = false;
    };
    ChoiceFieldDialog(WindowRegistry &registry, const Kind &kind);
    FieldOutput buildField() const override;
    void fieldWritten() override;

private:
    FieldOutput (*m_build)(const ChoiceField &);
    bool m_oneOnInGroup;
    QLineEdit *m_nameBox;
    QLineEdit *m_valueBox;
    QRadioButton *m_initiallyOn;
    QRadioButton *m_initiallyOff;
};

} // namespace qv
