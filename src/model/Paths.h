#pragma once
#include <QString>

// Everything up to and including the last '/'; empty when there is none.
QString FolderOfPath(const QString& path);
// Everything after the last '/'; the whole path when there is none.
QString FileNameOfPath(const QString& path);
// A file name (without extension) made from a title for a save dialog to offer:
// characters that cannot stand in a file name become '_', and an empty title
// gives "Songbook".
QString FileNameFromTitle(const QString& title);

// A link (the SharePath of a song or layout) is the other project file's full
// path, the byte 0x80 and the object's title in that project. In memory the byte
// is its Windows-1252 character, the euro sign.
constexpr char16_t kLinkSeparator = 0x20AC;

// Splits at the first separator; false (outputs untouched) when there is none.
bool SplitSharePath(const QString& sharePath, QString* projectPath, QString* remoteTitle);
QString JoinSharePath(const QString& projectPath, const QString& remoteTitle);

// A link's bytes in the project file. Paths on this system are UTF-8, but the file
// holds Windows-1252 text: a link is stored as Windows-1252 when that reads back to
// the same link (every link written elsewhere does), else its path part is stored as
// UTF-8 bytes (a Cyrillic folder name, say) with the separator and the title as
// Windows-1252. ok is false only when the title cannot be stored.
QByteArray EncodeSharePath(const QString& sharePath, bool* ok = nullptr);
// Reads a link back: the path part as UTF-8 when it is valid UTF-8 holding non-ASCII
// bytes and is followed by the separator byte (which UTF-8 never has where a
// character starts), else the whole as Windows-1252.
QString DecodeSharePath(const char* data, qsizetype size);

// Whether two paths name the same file: by device and inode when both exist (so a
// symbolic or hard link to a file is that file), else as cleaned absolute paths.
bool IsSameFile(const QString& a, const QString& b);
