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
QString WebSite();
QString SupportMail();
QString PostalContact(); // several lines

} // namespace AppInfo
