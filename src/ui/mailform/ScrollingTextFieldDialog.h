#pragma once

#include "FieldDialog.h"

class QPlainTextEdit;

namespace qv {

// "Scrolling Text Box Properties": a text area of a mail form.
class ScrollingTextFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    struct Names : FieldDialog::Names {
        static constexpr char Window[] = "pro_scroll";
        static constexpr char ValueLabel[] = "Label1";
        static constexpr char ValueBox[] = "Text4"; // initial value, several lines
        static constexpr char WidthLabel[] = "Label2";
        static constexpr char WidthBox[] = "Text1"; // width in characters
        static constexpr char LinesLabel[] = "Label5";
        static constexpr char LinesBox[] = "Text2"; // number of lines
        static constexpr char CaptionLabel[] = "Label6";
        static constexpr char CaptionBox[] = "Text5";
        static constexpr char ButtonIsLabel[] = "Label7";
    };

    explicit ScrollingTextFieldDialog(WindowRegistry &registry);

protected:
    FieldOutput buildField() const override;

private:
    QLineEdit *m_nameBox;
    QPlainTextEdit *m_valueBox;
    QLineEdit *m_widthBox;
    QLineEdit *m_linesBox;
};

} // namespace qv
