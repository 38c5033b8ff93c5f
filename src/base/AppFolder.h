#pragma once
#include <QString>

// The application folder: where layout.tpl, the help topics and the sample
// songbook lie. In the build tree and when installed this is ../share/cantorelle
// beside the executable; CANTORELLE_DATA_DIR overrides it (tests).
QString AppFolder();
// A file in the application folder.
QString AppFile(const QString& name);
// True when path is the application folder or lies inside it (links resolved):
// the program never writes there, since it is shared by every user and read-only
// once installed.
bool IsInAppFolder(const QString& path);
