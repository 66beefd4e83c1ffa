#pragma once

#include "PageViewInterface.h"

#include <QPoint>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <memory>

class QStatusBar;
class QTimer;
class QWebChannel;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;

namespace qv {

class ViewAccess;
class ViewBridge;
class ViewPage;

// The "Page" window: the page drawn by the browser engine, on a copy of its own, with nothing
// from the page's scripts run, nothing loaded from outside the page's folder, and no link
// followed; a status line below shows link targets.
class PageViewWindow : public QWidget {
    Q_OBJECT
public:
    // The object names of this window and its controls: the stable names by which tests, tools and screen
    // readers find them. Nothing else spells them.
    struct Names {
        static constexpr char Window[] = "pageview";
        static constexpr char View[] = "Web1";      // the page as the engine draws it
        static constexpr char Status[] = "Status1"; // link targets, and why a page could not be drawn
    };

    PageViewWindow();
    ~PageViewWindow() override;

    void open();
    void setPage(const PageViewContent &page);
    void pointAt(int index);
    void setHandlers(const PageViewHandlers &handlers) { m_handlers = handlers; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void redraw();
    void load(const QString &copy, const QString &front, const QStringList &pieces);
    void replacePieces(const QStringList &pieces);
    void replaceBody(const QString &content);
    void redrawDone();
    void loadingChanged(const QWebEngineLoadingInfo &info);
    void runPointAt(int index);
    void elementClicked(int index, const QString &href, bool twice);
    void rememberGeometry() const;
    void placeFirstTime();

    std::unique_ptr<ViewAccess> m_access;
    QWebEngineProfile *m_profile = nullptr;
    ViewPage *m_page = nullptr;
    QWebEngineView *m_view = nullptr;
    QStatusBar *m_status = nullptr;
    QTimer *m_unmark = nullptr;
    QWebChannel *m_channel = nullptr;
    ViewBridge *m_bridge = nullptr;
    QTemporaryDir m_copyFolder;
    QString m_token;
    PageViewHandlers m_handlers;

    PageViewContent m_content;
    bool m_hasContent = false;
    bool m_redrawWaiting = false; // a page was given while the window was closed
    bool m_loading = false;
    bool m_ending = false;
    // What stands before the body's content in the copy drawn (the scroll note left out), and in
    // the one being loaded: while it stays the same, a redraw replaces only the body's content.
    QString m_drawnFront;
    QString m_loadingFront;
    // The body's content drawn and being loaded, in the pieces the view puts in place one by one.
    QStringList m_drawnPieces;
    QStringList m_loadingPieces;
    bool m_placed = false;
    QPoint m_scroll; // kept from the page before the redraw under way
    int m_waitingPoint = -1;
    quint64 m_redraws = 0;
    QUrl m_loadingUrl;
    QPointer<QWidget> m_giveFocusBack; // the window the user typed in when the view opened
};

} // namespace qv
