#pragma once

#include <QString>

namespace qv {

// What the program leaves behind when it ends without tidying up (a crash, a kill): its temporary
// folders (the browser preview's copies, the live view's copy) and the half-written files of a save
// broken off beside a page. Only what the program itself made is swept, and only once the process
// that made it is gone.

// The name pattern of a temporary folder of the program's own: "<temp>/<prefix>-<process id>-XXXXXX",
// so that a later run knows whose it is. The prefixes in use are "quorvin-preview" and "Quorvin".
QString ownTemporaryFolderTemplate(const QString &prefix);

// Removes the folders in tempFolder named by that pattern (with either prefix) that belong to this
// user and whose process has ended; gives how many went.
int sweepLeftoverFolders(const QString &tempFolder);

// Removes, beside a page, the temporary files a broken-off save of the page or its companions left
// ("page.col.XXXXXX"), those of this user that no running process holds open; gives how many went.
int sweepUnfinishedWrites(const QString &pagePath);

} // namespace qv
