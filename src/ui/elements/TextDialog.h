#pragma once

#include "PageDocument.h"
#include "TextElement.h"

#include <QColor>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class WindowRegistry;
class PageHost;
class SortedCombo;
class TextStore;
struct TextElement;

// "Insert Text": writes a text element into the page, replaces one in place
// ("edit"), or writes a caption into a mail form under construction ("mail").
// Its text box is also the sample: it shows the text as the page will.
class TextDialog : public QDialog {
    Q_OBJECT
public:
    TextDialog(WindowRegistry &registry, PageHost &host);

    QPlainTextEdit *Text1; // the text, and the sample
    SortedCombo *Combo1;   // font face, filled with the installed fonts at start-up
    QComboBox *Combo3;     // HTML font size "1" to "7", or whatever is typed
    SortedCombo *Combo2;   // colour name
    QPushButton *Command4; // "!": font advice
    QCheckBox *Check1;     // Bold
    QCheckBox *Check2;     // Italics
    QCheckBox *Check3;     // Underline
    QCheckBox *Check4;     // Center
    QLabel *Label1;        // hidden: why the dialog is open ("", "edit", "mail")
    QPushButton *Command1; // Ok
    QPushButton *Command2; // Cancel
    QPushButton *Command5; // Help
    QPushButton *Command3; // Advanced

    QString mode() const;
    void setMode(const QString &mode);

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

    // The font list, filled with the installed fonts at start-up.
    void addFontName(const QString &name);
    QStringList fontNames() const;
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
    void onOk();
    void onAdvice();
    void onAdvanced();

    WindowRegistry &m_registry;
    PageHost &m_host;
    TextStore *m_mailHtml = nullptr;
    TextStore *m_mailGuide = nullptr;
};

} // namespace qv
