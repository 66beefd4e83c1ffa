#pragma once

#include <QString>

namespace qv {

class DesktopServices;

// What the page writes for a picture, background or sound file that the user chose or typed. A file in the
// page's folder (or a folder below it) is named by its address relative to the page. A file elsewhere on
// this computer is offered to be copied into the page's folder, since no visitor of the page could load it
// from there: Yes copies it (asking before replacing a different file of the same name) and gives the copy's
// address; No, or a copy that fails, keeps what the user gave. A relative name, and a name of no file,
// are kept as they are.
QString settlePageFile(DesktopServices &services, const QString &given, const QString &pageFolder);

// The question that offers the copy: "Copy leaf.png into the page's folder?".
QString copyOfferQuestion(const QString &fileName);

} // namespace qv
