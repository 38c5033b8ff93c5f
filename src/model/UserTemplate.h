#pragma once
#include "base/Result.h"

#include <QString>

// The layout template of new songbooks. The program ships layout.tpl in its own
// data folder, which is read-only when installed and shared by every user; a
// book's save writes its linked layouts back into the file they link to. So new
// books link to the user's own copy in the user's data folder, made from the
// shipped one the first time it is needed, and the program never writes into its
// own folder.
namespace usertemplate {

// The template the program ships: layout.tpl in the application folder.
QString shippedPath();
// The user's copy: layout.tpl in the user's data folder (QStandardPaths::
// AppDataLocation). The folder and the copy are made when missing; the message
// says why when that cannot be done. An existing copy is never replaced.
Result<QString> userCopy();
// True when path names a file in the program's own data folder.
bool isProgramFile(const QString& path);
// True when path names the shipped template (however it is reached).
bool isShippedTemplate(const QString& path);

} // namespace usertemplate
