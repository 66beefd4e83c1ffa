#pragma once

#include "SitePages.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

namespace qv {

// The pages of one site, read on a thread of their own and read again when files in the site's
// folders are added, renamed or removed (by this program or any other). The window that shows them
// never waits for the disk.
class SiteWatch : public QObject {
    Q_OBJECT
public:
    explicit SiteWatch(QObject *parent = nullptr);
    ~SiteWatch() override;

    // Watches this folder from now on (an empty one: none); its pages follow with pagesRead.
    void setFolder(const QString &siteFolder);
    QString folder() const;
    // The pages as last read.
    const QList<SitePage> &pages() const;
    // Reads again now.
    void reread();

Q_SIGNALS:
    // A reading of the folder is done (also when nothing changed).
    void pagesRead(const QList<qv::SitePage> &pages);

private:
    struct Reader;
    std::unique_ptr<Reader> m_reader;
};

} // namespace qv
