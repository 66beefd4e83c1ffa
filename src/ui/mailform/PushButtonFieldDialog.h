#pragma once

#include "FieldDialog.h"

namespace qv {

// "Push Button Properties": the submit and reset buttons of a mail form.
class PushButtonFieldDialog : public FieldDialog {
    Q_OBJECT
public:
    struct Names : FieldDialog::Names {
        static constexpr char Window[] = "pro_push";
        static constexpr char SubmitAndReset[] = "Option1";
        static constexpr char SubmitOnly[] = "Option2";
        static constexpr char ResetOnly[] = "Option6";
    };

    explicit PushButtonFieldDialog(WindowRegistry &registry);

protected:
    FieldOutput buildField() const override;

private:
    QLineEdit *m_nameBox;
    QRadioButton *m_submitAndReset;
    QRadioButton *m_submitOnly;
    QRadioButton *m_resetOnly;
};

} // namespace qv
