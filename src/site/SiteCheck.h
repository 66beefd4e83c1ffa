#pragma once

#include "SitePages.h"

#include <QList>
#include <QString>
#include <atomic>

namespace qv {

// What a check of the site found: for each page, the local addresses that lead to nothing or out of
// the site, pages that no page links to, pages without the lines that fit them to a phone, pictures
// too large for the web; and apart from those, the addresses on the web, which the check never fetches.
struct SiteFinding {
    enum class Kind {
        MissingFile,  // a local address names no file
        OutsideSite,  // a local address names a file outside the site's folder
        Orphan,       // no other page links to this page
        NoPhoneLines, // the page's head lacks the lines that fit it to a phone
        LargePicture, // a picture over 1 MB or over 2,000 pixels wide
        WebAddress,   // an address on the web (http:, https:, mailto:): listed, not checked
    };
    Kind kind = Kind::MissingFile;
    QString pagePath; // the page the finding is about
    // The element as the page's list shows it ("Picture: tree.jpg Keyword: tree"); for an address
    // no entry stands for, what the page holds there ("Background picture", "<IMG SRC=x.gif>");
    // empty for a finding about the whole page.
    QString element;
    QString address;  // the address as the page writes it; empty for a finding about the whole page
    QString filePath; // the file the address names, when it is local
    QString message;  // the finding in a sentence for the user
};

struct SiteCheckResult {
    QList<SiteFinding> findings;     // by page, in page order, then in the page's order
    QList<SiteFinding> webAddresses; // Kind::WebAddress, one per page and address
    bool cancelled = false;
};

constexpr qint64 LargePictureBytes = 1024 * 1024;
constexpr int LargePictureWidth = 2000;

// Checks the site's pages (as readSitePages gives them). homePage is the page the site opens with
// (homePageOf), never an orphan; empty when the site has none.
SiteCheckResult checkSite(const QString &siteFolder, const QList<SitePage> &pages, const QString &homePage,
                          const std::atomic_bool *cancel = nullptr);

// A smaller copy of a large picture, beside it ("tree-small.jpg"): at most LargePictureWidth wide,
// its proportions kept. Gives the copy's path, or empty with error set.
QString makeSmallerCopy(const QString &picturePath, QString *error = nullptr);

} // namespace qv
