#pragma once
#include <QString>

// Everything up to and including the last '/'; empty when there is none.
QString FolderOfPath(const QString& path);
// Everything after the last '/'; the whole path when there is none.
QString FileNameOfPath(const QString& path);

// A link (the SharePath of a song or layout) is the other project file's full
// path, the byte 0x80 and the object's title in that project. In memory the byte
// is its Windows-1252 character, the euro sign.
constexpr char16_t kLinkSeparator = 0x20AC;

// Splits at the first separator; false (outputs untouched) when there is none.
bool SplitSharePath(const QString& sharePath, QString* projectPath, QString* remoteTitle);
QString JoinSharePath(const QString& projectPath, const QString& remoteTitle);

// Whether two paths name the same file: by device and inode when both exist (so a
// symbolic or hard link to a file is that file), else as cleaned absolute paths.
bool IsSameFile(const QString& a, const QString& b);
