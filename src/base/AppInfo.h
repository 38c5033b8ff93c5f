#pragma once
#include <QString>

// The application title, its version and the maker's contact details shown by
// the start-up dialog and the about box.
namespace AppInfo {

QString Title(); // "Cantorelle"
int VersionMajor();
int VersionMinor();
int VersionRevision();
QString VersionText(); // "2.1.6"
QString WebAddress();  // the maker's address as printed: "www.zelvo-software.example"
QString WebSite();     // the same as a link the browser opens
QString SupportMail();
QString PostalContact(); // several lines

} // namespace AppInfo
