#include "PageViewWindow.h"

#include "ViewCopy.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <unistd.h>

// Qt's GUI library keeps one OpenGL context for every context to share with; it exports these two
// functions for its own modules. The engine draws through a context shared with it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace qv {

namespace {

const QString SettingsGroup = QStringLiteral("PageView");
const QString GeometryKey = QStringLiteral("geometry");
const QString CopyFileName = QStringLiteral("page.html");
const int MarkTime = 1500;     // ms
const int GiveBackTime = 1000; // ms: how long after opening an activation counts as the opening's

QSettings settings()
{
    return QSettings(QStringLiteral("Quorvin"), QStringLiteral("Quorvin"));
}

// Chromium's sandbox cannot run for root. It is switched off for this process alone: the switch
// is read when the engine starts, and taken away again at once so that no program started later
// inherits it. That is also why the view loads nothing but the page's own files.
//
// The engine also wants the application's shared OpenGL context, which Qt makes at start-up only
// when asked before the application object exists; asking there would load OpenGL into every
// run of the program. The view is loaded later, so it makes that context itself, once, before
// the engine starts (on a platform without OpenGL it stays invalid, and the engine draws without).
void startEngine(const std::function<void()> &start)
{
    if (!qt_gl_global_share_context()) {
        auto *shared = new QOpenGLContext(qApp);
        shared->setFormat(QSurfaceFormat::defaultFormat());
        shared->create();
        qt_gl_set_global_share_context(shared);
    }
    const bool root = geteuid() == 0;
    const bool wasSet = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    if (root && !wasSet)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    start();
    if (root && !wasSet)
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

// A link target as the status line shows it: a file by its path, anything else as written.
QString shownTarget(const QString &href)
{
    const QUrl url(href);
    return url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
}

QString viewScript(const QString &token)
{
    QFile channel(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QFile own(QStringLiteral(":/liveview/pageview.js"));
    channel.open(QIODevice::ReadOnly);
    own.open(QIODevice::ReadOnly);
    return QString::fromUtf8(channel.readAll()) + QLatin1Char('\n') +
           QString::fromUtf8(own.readAll()).replace(QStringLiteral("@TOKEN@"), token);
}

} // namespace

// What the view may load: the copy it draws and the files inside the page's folder, nothing else.
class ViewAccess {
public:
    void set(const QString &folder, const QString &copy)
    {
        QMutexLocker lock(&m_mutex);
        const QString canonical = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
        m_folderPrefix = canonical.isEmpty() || canonical.endsWith(u'/') ? canonical : canonical + u'/';
        m_copy = QFileInfo(copy).canonicalFilePath();
    }
    bool allows(const QUrl &url) const
    {
        if (!url.isLocalFile() || !url.host().isEmpty())
            return false;
        // The real place, so that neither ".." nor a link inside the folder leads out of it.
        const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
        QMutexLocker lock(&m_mutex);
        if (path.isEmpty())
            return false;
        return path == m_copy || (!m_folderPrefix.isEmpty() && path.startsWith(m_folderPrefix));
    }

private:
    mutable QMutex m_mutex;
    QString m_folderPrefix;
    QString m_copy;
};

namespace {

class ViewInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    ViewInterceptor(const ViewAccess &access, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent), m_access(access)
    {
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (!m_access.allows(info.requestUrl()))
            info.block(true);
    }

private:
    const ViewAccess &m_access;
};

} // namespace

// The page of the view: it goes only where the view sends it, once for each redraw.
class ViewPage : public QWebEnginePage {
public:
    ViewPage(QWebEngineProfile *profile, const ViewAccess &access, QObject *parent)
        : QWebEnginePage(profile, parent), m_access(access)
    {
    }
    void expect(const QUrl &url) { m_expected = url; }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        if (!isMainFrame)
            return m_access.allows(url); // a frame of the page may show a file of its folder
        if (m_expected.isEmpty() || url != m_expected)
            return false; // a link, a form, a refresh, history: the page stays
        m_expected.clear();
        return true;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}

private:
    const ViewAccess &m_access;
    QUrl m_expected;
};

// The view's script reports clicks here.
class ViewBridge : public QObject {
    Q_OBJECT
public:
    std::function<void(int, const QString &, bool)> onClicked;
    Q_INVOKABLE void clicked(int index, const QString &href, bool twice)
    {
        if (onClicked)
            onClicked(index, href, twice);
    }
};

// The copy's folder names this process, so that a later run of the program can tell it is left over
// once the process is gone (the program sweeps "<temp>/Quorvin-<process id>-XXXXXX" at start-up).
PageViewWindow::PageViewWindow()
    : m_access(std::make_unique<ViewAccess>()),
      m_copyFolder(QDir(QDir::tempPath())
                       .filePath(QStringLiteral("Quorvin-") + QString::number(QCoreApplication::applicationPid()) +
                                 QStringLiteral("-XXXXXX")))
{
    setObjectName(QLatin1String(Names::Window));
    setWindowTitle(QStringLiteral("Page"));
    setWindowFlag(Qt::Window);
    // The view comes up beside the page being edited and leaves the typing where it is.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_token = QStringLiteral("qv%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));

    startEngine([this] { m_profile = new QWebEngineProfile(); });
    // An own profile, kept off the disk: no cache, cookies or storage outlive the view.
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_profile->setSpellCheckEnabled(false);
    m_profile->setUrlRequestInterceptor(new ViewInterceptor(*m_access, m_profile));

    m_page = new ViewPage(m_profile, *m_access, nullptr);
    QWebEngineSettings *s = m_page->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false); // the page's own scripts
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true); // its pictures
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

    // The view's own script, in a world of its own: the page cannot reach it, nor it the page's.
    QWebEngineScript script;
    script.setName(QStringLiteral("pageview"));
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(viewScript(m_token));
    m_page->scripts().insert(script);

    m_bridge = new ViewBridge;
    m_bridge->setParent(this);
    m_bridge->onClicked = [this](int index, const QString &href, bool twice) { elementClicked(index, href, twice); };
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("view"), m_bridge);
    m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);

    m_view = new QWebEngineView;
    m_view->setObjectName(QLatin1String(Names::View));
    m_view->setPage(m_page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu); // its entries go back, reload or save
    m_view->setAcceptDrops(false);
    m_view->setAccessibleName(QStringLiteral("Page"));

    m_status = new QStatusBar;
    m_status->setObjectName(QLatin1String(Names::Status));
    m_status->setSizeGripEnabled(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);

    // A pointed-at element stays marked for a moment.
    m_unmark = new QTimer(this);
    m_unmark->setSingleShot(true);
    m_unmark->setInterval(MarkTime);
    connect(m_unmark, &QTimer::timeout, this,
            [this] { m_page->runJavaScript(QStringLiteral("qvUnmark()"), QWebEngineScript::ApplicationWorld); });

    connect(m_page, &QWebEnginePage::loadingChanged, this, &PageViewWindow::loadingChanged);
    connect(m_page, &QWebEnginePage::linkHovered, this, [this](const QString &url) {
        if (url.isEmpty())
            m_status->clearMessage();
        else
            m_status->showMessage(shownTarget(url));
    });
}

PageViewWindow::~PageViewWindow()
{
    m_ending = true;
    if (isVisible())
        rememberGeometry();
    // The engine wants its page gone before its profile.
    delete m_view;
    delete m_page;
    delete m_profile;
}

void PageViewWindow::placeFirstTime()
{
    if (m_placed)
        return;
    m_placed = true;
    if (restoreGeometry(settings().value(SettingsGroup + u'/' + GeometryKey).toByteArray()))
        return;
    // Beside the program's window the first time: to its right where there is room, else the
    // right part of the screen.
    QScreen *screen = QGuiApplication::primaryScreen();
    QWidget *host = QApplication::activeWindow();
    if (host)
        screen = host->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const int width = std::max(480, free.width() * 2 / 5);
    const int height = std::max(360, free.height() * 4 / 5);
    int left = free.right() - width + 1;
    if (host && host != this) {
        const QRect beside = host->frameGeometry();
        if (beside.right() + 1 + width <= free.right() + 1)
            left = beside.right() + 1;
    }
    setGeometry(QRect(left, free.top(), width, height));
}

void PageViewWindow::open()
{
    placeFirstTime();
    // Where the platform makes every window it shows the active one, the typing goes back to the
    // window it was in as soon as this one comes up.
    QWidget *typing = QApplication::activeWindow();
    if (!isVisible() && typing && typing != this) {
        m_giveFocusBack = typing;
        QTimer::singleShot(GiveBackTime, this, [this] { m_giveFocusBack.clear(); });
    }
    show();
    raise();
}

void PageViewWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_giveFocusBack) {
        m_giveFocusBack->activateWindow();
        m_giveFocusBack.clear();
    }
}

void PageViewWindow::rememberGeometry() const
{
    settings().setValue(SettingsGroup + u'/' + GeometryKey, QWidget::saveGeometry());
}

void PageViewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_redrawWaiting)
        redraw();
}

void PageViewWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        rememberGeometry();
}

void PageViewWindow::setPage(const PageViewContent &page)
{
    m_content = page;
    m_hasContent = true;
    if (isVisible())
        redraw();
    else
        m_redrawWaiting = true;
}

void PageViewWindow::redraw()
{
    m_redrawWaiting = false;
    if (!m_hasContent)
        return;
    // While a redraw is under way the page shown is not the user's yet: keep what was kept.
    if (!m_loading)
        m_scroll = m_page->scrollPosition().toPoint();

    ViewCopyInput input;
    input.html = m_content.html;
    input.elements = m_content.elements;
    if (!m_content.folder.isEmpty())
        input.base = QUrl::fromLocalFile(QDir(m_content.folder).absolutePath() + u'/');
    input.scroll = m_scroll;
    input.token = m_token;
    const QString copy = viewCopy(input);
    const qsizetype body = bodyContentStart(copy);
    if (body < 0) {
        load(copy, QString(), QStringList());
        return;
    }
    const QString front = copy.left(body).remove(scrollNote(m_token, m_scroll));
    const QStringList pieces = bodyPieces(copy.mid(body));
    // Drawing the whole page again costs its loading, parsing and layout afresh: where only the
    // body's content changed, the pieces that changed are put in place of the old ones in the
    // document drawn.
    if (!m_loading && front == m_drawnFront)
        replacePieces(pieces);
    else
        load(copy.left(body) + pieces.join(cutNote(m_token)), front, pieces);
}

void PageViewWindow::load(const QString &copy, const QString &front, const QStringList &pieces)
{
    const QString copyPath = m_copyFolder.filePath(CopyFileName);
    QFile file(copyPath);
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + copy.toUtf8();
    if (!m_copyFolder.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        m_status->showMessage(QStringLiteral("The page cannot be drawn: ") +
                              (m_copyFolder.isValid() ? file.errorString() : m_copyFolder.errorString()));
        return;
    }
    file.close();
    m_access->set(m_content.folder, copyPath);

    // Each redraw has an address of its own, so that only the newest one counts as done.
    QUrl url = QUrl::fromLocalFile(copyPath);
    url.setQuery(QStringLiteral("redraw=%1").arg(++m_redraws));
    m_loadingUrl = url;
    m_loading = true;
    m_drawnFront.clear();
    m_loadingFront = front;
    m_drawnPieces.clear();
    m_loadingPieces = pieces;
    m_page->expect(url);
    m_page->load(url);
}

namespace {

// A text as script reads it: JSON writes strings as script does.
QString scriptString(const QString &text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

void PageViewWindow::replacePieces(const QStringList &pieces)
{
    const QStringList old = m_drawnPieces;
    m_drawnPieces = pieces;
    // The pieces alike at either end stay; at least one on each side is put anew, so that the
    // place between two cuts is never empty.
    const qsizetype least = std::min(old.size(), pieces.size());
    qsizetype head = 0;
    while (head < least - 1 && samePiece(old[head], pieces[head], m_token))
        ++head;
    qsizetype tail = 0;
    while (tail < least - 1 - head && samePiece(old[old.size() - 1 - tail], pieces[pieces.size() - 1 - tail], m_token))
        ++tail;
    // The elements of the pieces that stay may be numbered anew (one before them was removed).
    QJsonObject numbers;
    auto renumbered = [&](const QString &was, const QString &now) {
        if (was == now)
            return;
        const QList<int> from = noteNumbers(was, m_token);
        const QList<int> to = noteNumbers(now, m_token);
        for (qsizetype i = 0; i < std::min(from.size(), to.size()); ++i)
            if (from[i] != to[i])
                numbers.insert(QString::number(from[i]), to[i]);
    };
    for (qsizetype i = 0; i < head; ++i)
        renumbered(old[i], pieces[i]);
    for (qsizetype i = 1; i <= tail; ++i)
        renumbered(old[old.size() - i], pieces[pieces.size() - i]);
    const QString middle = pieces.mid(head, pieces.size() - tail - head).join(cutNote(m_token));

    const QString script =
        QStringLiteral("qvReplacePieces(%1, %2, %3, %4, %5)")
            .arg(head)
            .arg(old.size())
            .arg(tail)
            .arg(scriptString(middle), QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact)));
    // Scripts run in the order asked: a point asked for after this one finds the new content.
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [this, pieces](const QVariant &done) {
        if (m_ending)
            return;
        // The parser read the page otherwise than its pieces promised: the whole body goes in.
        if (!done.toBool())
            replaceBody(pieces.join(cutNote(m_token)));
        else
            redrawDone();
    });
}

void PageViewWindow::replaceBody(const QString &content)
{
    const QString script = QStringLiteral("qvReplaceBody(") + scriptString(content) + QLatin1Char(')');
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [this](const QVariant &) {
        if (!m_ending)
            redrawDone();
    });
}

void PageViewWindow::redrawDone()
{
    if (m_waitingPoint >= 0) {
        runPointAt(m_waitingPoint);
        m_waitingPoint = -1;
    }
    if (m_handlers.redrawn)
        m_handlers.redrawn();
}

void PageViewWindow::loadingChanged(const QWebEngineLoadingInfo &info)
{
    if (info.url() != m_loadingUrl || info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        return;
    m_loading = false;
    const bool drawn = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
    m_drawnFront = drawn ? m_loadingFront : QString();
    m_drawnPieces = drawn ? m_loadingPieces : QStringList();
    redrawDone();
}

void PageViewWindow::pointAt(int index)
{
    if (index < 0)
        return;
    if (m_loading || m_redrawWaiting)
        m_waitingPoint = index;
    else
        runPointAt(index);
}

void PageViewWindow::runPointAt(int index)
{
    m_page->runJavaScript(QStringLiteral("qvPointAt(%1)").arg(index), QWebEngineScript::ApplicationWorld);
    m_unmark->start();
}

void PageViewWindow::elementClicked(int index, const QString &href, bool twice)
{
    if (!href.isEmpty())
        m_status->showMessage(shownTarget(href));
    if (index < 0)
        return;
    const auto &report = twice ? m_handlers.doubleClicked : m_handlers.clicked;
    if (report)
        report(index);
}

} // namespace qv

#include "PageViewWindow.moc"
