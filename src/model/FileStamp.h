#pragma once
#include <QString>
#include <cstdint>

// What identifies one version of a file on disk: its device and inode (a save
// replaces the file by another), size and modification time. Two stamps of the same
// path differ when another program has written the file in between.
struct FileStamp
{
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    QString path; // what the stamp was taken of; not compared

    // The file at path now (links followed); a stamp that does not exist when there
    // is none. Its path is path.
    static FileStamp of(const QString& path);
    // The file open as descriptor fd (its path left empty).
    static FileStamp ofDescriptor(int fd);

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modifiedNs == o.modifiedNs;
    }
    bool operator!=(const FileStamp& o) const { return !(*this == o); }
};
