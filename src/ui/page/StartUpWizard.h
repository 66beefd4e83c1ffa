#pragma once

#include "PageColourChoice.h"
#include "PageHead.h"

#include "FixedDialog.h"

namespace qv {

class WindowRegistry;
class PageHost;
class PageHeadForm;

// The Start Up wizard: a new page's title, colours, background picture and sound.
// Modeless; it runs narrow (the questions) or wide (with the file chooser).
class StartUpWizard : public FixedDialog {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and screen
    // readers find them. Nothing else spells them. The questions and the chooser are named in
    // PageHeadForm::Names; two of the chooser's captions are named here.
    struct Names {
        static constexpr char Window[] = "start";
        static constexpr char Heading[] = "Label5";         // "Start Up"
        static constexpr char OkButton[] = "Command1";      // "&Ok"
        static constexpr char QuitButton[] = "Command8";    // "&Quit"
        static constexpr char HelpButton[] = "Command6";    // "&Help"
        static constexpr char PatternCaption[] = "Label11"; // the chooser's pattern, which is its mode
        static constexpr char LoopCaption[] = "Label12";    // "Loop"
    };

    StartUpWizard(WindowRegistry &registry, PageHost &host);

    // The two widths, in twips.
    static constexpr int NarrowWidth = 5025;
    static constexpr int WideWidth = 8520;
    static constexpr int DesignHeight = 7830;

    // The questions as they stand.
    PageHeadFields fields() const;
    // Chooses the colours, background picture and sound of another page (a new page of the same
    // site looks like the pages beside it); the title stays for the user.
    void chooseLook(const PageHeadFields &look);

Q_SIGNALS:
    // Ok has written the new page: its title and the colours it is shown in.
    void pageStarted(const QString &title, const qv::PageColourChoice &colours);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void setWidthTw(int twips);
    void onOk();
    void onQuit();
    void onHelp();

    WindowRegistry &m_registry;
    PageHost &m_host;
    // The title, the colours with their sample, the background picture and sound, and the file chooser.
    PageHeadForm *m_form = nullptr;
};

} // namespace qv
