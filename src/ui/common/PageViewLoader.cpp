#include "PageViewLoader.h"

#include "PageViewInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

// Given by the build: the plugin's file name and the folders it is built and installed in.
#ifndef QUORVIN_PAGEVIEW_FILE
#define QUORVIN_PAGEVIEW_FILE "libquorvin_pageview.so"
#endif

namespace qv {

PageViewLoader::PageViewLoader() : m_folders(searchFolders()) {}

PageViewLoader::PageViewLoader(const QStringList &folders) : m_folders(folders) {}

PageViewLoader::~PageViewLoader()
{
    // The engine's objects must go while the application object still stands, so the view
    // is not left to the plugin's unloading at exit.
    delete m_instance.data();
}

QString PageViewLoader::pluginFileName()
{
    return QStringLiteral(QUORVIN_PAGEVIEW_FILE);
}

QStringList PageViewLoader::searchFolders()
{
    QStringList folders;
    const auto add = [&folders](const QString &folder) {
        const QString clean = QDir::cleanPath(folder);
        if (!folder.isEmpty() && !folders.contains(clean))
            folders << clean;
    };
    const QString programFolder = QCoreApplication::applicationDirPath();
    add(programFolder);
#ifdef QUORVIN_PAGEVIEW_INSTALL_SUBDIR
    add(programFolder + QStringLiteral("/../") + QStringLiteral(QUORVIN_PAGEVIEW_INSTALL_SUBDIR));
#endif
#ifdef QUORVIN_PAGEVIEW_INSTALL_DIR
    add(QStringLiteral(QUORVIN_PAGEVIEW_INSTALL_DIR));
#endif
#ifdef QUORVIN_PAGEVIEW_BUILD_DIR
    add(QStringLiteral(QUORVIN_PAGEVIEW_BUILD_DIR));
#endif
    return folders;
}

PageViewInterface *PageViewLoader::view()
{
    if (m_view)
        return m_view;
    m_error = pageViewNotInstalled();
    for (const QString &folder : std::as_const(m_folders)) {
        const QString path = QDir(folder).filePath(pluginFileName());
        if (!QFileInfo(path).isFile())
            continue;
        QPluginLoader loader(path);
        QObject *instance = loader.instance();
        auto *view = qobject_cast<PageViewInterface *>(instance);
        if (!view) {
            // Found but not usable (a library it needs is missing, or it is of another build):
            // that is not installed either, and the reason is kept for whoever asks.
            m_error = pageViewNotInstalled() + QLatin1Char(' ') + loader.errorString();
            continue;
        }
        m_instance = instance;
        m_view = view;
        m_error.clear();
        return m_view;
    }
    return nullptr;
}

} // namespace qv
