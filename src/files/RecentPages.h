#pragma once

#include <QString>
#include <QStringList>

namespace qv {

// The pages opened or saved last, newest first, and the folder the file dialogs last showed, kept in the
// program's settings so that they outlast the program. Before any page was opened or saved, the file
// dialogs start in the user's documents folder.
class RecentPages {
public:
    // How many pages the list keeps.
    static constexpr int Kept = 8;

    QStringList pages() const;
    // The page goes to the top of the list (once), and its folder becomes the last used.
    void add(const QString &pagePath);
    void remove(const QString &pagePath);

    // Where an Open or Save dialog starts: the folder last used, while it still exists, else the documents
    // folder.
    QString dialogFolder() const;
    void setDialogFolder(const QString &folder);
};

} // namespace qv
