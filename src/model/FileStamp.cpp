/*
 * Takes a file's identity from stat or fstat, both going through fromStat, so that a stamp by path
 * and one by descriptor compare equal for the same unchanged file.
 */
#include "FileStamp.h"

#include "base/FileName.h"

#include <QFile>
#include <sys/stat.h>

namespace {

FileStamp fromStat(const struct stat& st)
{
    FileStamp s;
    s.exists = true;
    s.device = uint64_t(st.st_dev);
    s.inode = uint64_t(st.st_ino);
    s.size = int64_t(st.st_size);
    // Widened before multiplying, so that seconds times 10^9 is computed in 64 bits.
    s.modifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

} // namespace

FileStamp FileStamp::of(const QString& path)
{
    struct stat st = {};
    if (path.isEmpty() || ::stat(filename::encode(path).constData(), &st) != 0)
        return FileStamp{false, 0, 0, 0, 0, path};
    FileStamp s = fromStat(st);
    s.path = path;
    return s;
}

FileStamp FileStamp::ofDescriptor(int fd)
{
    struct stat st = {};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    return fromStat(st);
}
