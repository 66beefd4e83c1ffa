#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

class QObject;

namespace qv {

class PageViewInterface;

// What the program says where the view cannot be loaded, in the user's language.
inline QString pageViewNotInstalled()
{
    return QCoreApplication::translate("qv::PageViewLoader", "The page view is not installed.");
}

// Finds and loads the live page view's plugin on first use, so that the browser engine stays
// unloaded until the user opens the view. It looks next to the program, in the installed
// library folder and in the build tree. Whoever holds the loader holds the view: the view and
// its window go with the loader, which must go before the application object does.
class PageViewLoader {
public:
    // Looks in searchFolders(), or only in `folders` where they are given.
    PageViewLoader();
    explicit PageViewLoader(const QStringList &folders);
    ~PageViewLoader();
    PageViewLoader(const PageViewLoader &) = delete;
    PageViewLoader &operator=(const PageViewLoader &) = delete;

    // The view, its plugin loaded on the first call; nullptr when it is not installed
    // (errorString() tells why).
    PageViewInterface *view();
    bool isLoaded() const { return !m_instance.isNull(); }
    QString errorString() const { return m_error; }

    // Where the plugin is looked for, in order.
    static QStringList searchFolders();
    static QString pluginFileName();

private:
    QPointer<QObject> m_instance;
    PageViewInterface *m_view = nullptr;
    QStringList m_folders;
    QString m_error;
};

} // namespace qv
