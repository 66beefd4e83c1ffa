#pragma once

#include <QString>

namespace qv {

class PageDocument;

// What a window that works on the page may ask of the program: the page of its session, and
// the start directory (where the file dialogs open and the program's own files live). The
// windows are given it when they are made; none of them knows which session or window holds
// the page.
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual PageDocument &page() = 0;
    virtual QString startDir() const = 0;
    // The page's own folder, where its pictures and sounds belong: its file's folder, or for a page not yet
    // saved the folder Save will start in.
    virtual QString pageFolder() const = 0;
};

} // namespace qv
