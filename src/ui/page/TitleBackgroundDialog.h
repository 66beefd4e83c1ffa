#pragma once

#include "PageColourChoice.h"

#include "FixedDialog.h"

class QLabel;

namespace qv {

class WindowRegistry;
class PageHost;
class PageHeadForm;

// "Edit Title/Background": reads the page's head back when it is made and rewrites
// the title, sound tag and body tag in place.
class TitleBackgroundDialog : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and screen
    // readers find them. Nothing else spells them. The questions and the chooser are named in
    // PageHeadForm::Names; two of the chooser's captions are named here.
    struct Names {
        static constexpr char Window[] = "edittb";
        static constexpr char Heading[] = "Label5";          // "Edit "
        static constexpr char OkButton[] = "Command1";       // "&Ok"
        static constexpr char CancelButton[] = "Command8";   // "&Cancel"
        static constexpr char HelpButton[] = "Command6";     // "&Help"
        static constexpr char Divider[] = "divider";         // the line before the chooser
        static constexpr char PatternCaption[] = "Label12";  // the chooser's pattern, which is its mode
        static constexpr char LoopCaption[] = "Label13";     // "Loop"
        static constexpr char PictureReadBack[] = "Label11"; // hidden: the picture name read back
        static constexpr char SoundReadBack[] = "Label14";   // hidden: the sound name read back
    };

    TitleBackgroundDialog(WindowRegistry &registry, PageHost &host);

Q_SIGNALS:
    // Ok has rewritten the head: the new title and the colours the page is shown in.
    void headRewritten(const QString &title, const qv::PageColourChoice &colours);

protected:
    void reject() override; // Escape and Cancel only hide

private:
    void setWidthTw(int twips);
    void readBack();
    void onOk();
    void onHelp();

    WindowRegistry &m_registry;
    PageHost &m_host;
    // The title, the colours with their sample, the background picture and sound, and the file chooser.
    PageHeadForm *m_form = nullptr;
    // Hidden: the picture and sound names as read back from the page, by which Ok finds their old guide lines.
    QLabel *m_pictureReadBack = nullptr;
    QLabel *m_soundReadBack = nullptr;
};

} // namespace qv
