#pragma once

#include "Layout.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace qv {

class WindowRegistry;

// "More...": offers all six layouts of the main window. It is only hidden when it
// closes, so its choice is still there at the next opening.
class LayoutsDialog : public QDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and
    // screen readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "more";
        static constexpr char ListOption[] = "Option1";         // "List"
        static constexpr char ListAndGuideOption[] = "Option2"; // "List and Guide"
        static constexpr char ListAndHtmlOption[] = "Option3";  // "List and HTML"
        static constexpr char HtmlOption[] = "Option4";         // "HTML"
        static constexpr char HtmlAndGuideOption[] = "Option5"; // "HTML and Guide"
        static constexpr char GuideOption[] = "Option6";        // "Guide"
        static constexpr char OkButton[] = "Command1";          // "&Ok"
        static constexpr char DefaultButton[] = "Command2";     // "&Default"
        static constexpr char CancelButton[] = "Command3";      // "&Cancel"
    };

    explicit LayoutsDialog(WindowRegistry &registry);

    // The layout of the selected option.
    Layout chosenLayout() const;

Q_SIGNALS:
    // Ok: the main window takes this layout.
    void layoutChosen(qv::Layout layout);

private:
    void onOk();
    void onDefault();

    WindowRegistry &m_registry;
    QRadioButton *m_listOption = nullptr;
    QRadioButton *m_listAndGuideOption = nullptr;
    QRadioButton *m_listAndHtmlOption = nullptr;
    QRadioButton *m_htmlOption = nullptr;
    QRadioButton *m_htmlAndGuideOption = nullptr;
    QRadioButton *m_guideOption = nullptr;
    QPushButton *m_okButton = nullptr;      // onOk
    QPushButton *m_defaultButton = nullptr; // onDefault
    QPushButton *m_cancelButton = nullptr;  // reject
};

} // namespace qv
