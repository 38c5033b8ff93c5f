/*
 * Opens or reads outside files through one gate, openRegular, which yields a descriptor or a
 * message. Type and size are checked on the opened descriptor rather than on the path, so the file
 * examined is the file read, even if the path is changed meanwhile. open() passes the descriptor
 * on to a QFile, while read() drains it into memory, checks the bound again on the bytes received
 * and closes it.
 */
#include "InputFile.h"

#include "base/FileName.h"
#include "base/Translate.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace inputfile {

QString nonRegularKind(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG:
        return {};
    case S_IFDIR:
        return trc("InputFile", "a folder");
    case S_IFIFO:
        return trc("InputFile", "a FIFO");
    case S_IFCHR:
        return trc("InputFile", "a character device");
    case S_IFBLK:
        return trc("InputFile", "a block device");
    case S_IFSOCK:
        return trc("InputFile", "a socket");
    // The open in openRegular follows links, so its fstat never reports this kind; a mode taken
    // with lstat can.
    case S_IFLNK:
        return trc("InputFile", "a symbolic link");
    default:
        return trc("InputFile", "a special file");
    }
}

QString notRegularMessage(const QString& path, unsigned mode)
{
    return trc("InputFile", "'%1' is %2, not a regular file.").arg(path, nonRegularKind(mode));
}

QString describeSize(qint64 bytes)
{
    // A unit is used when it divides the size exactly: 1536 << 20 gives "1536 MB", one byte more
    // gives plain bytes. The >= test keeps 0, which any unit divides, at "0 bytes".
    if (bytes >= (qint64(1) << 30) && bytes % (qint64(1) << 30) == 0)
        return trc("InputFile", "%1 GB").arg(bytes >> 30);
    if (bytes >= (qint64(1) << 20) && bytes % (qint64(1) << 20) == 0)
        return trc("InputFile", "%1 MB").arg(bytes >> 20);
    return trc("InputFile", "%1 bytes").arg(bytes);
}

static QString systemError(const QString& path, int err)
{
    return trc("InputFile", "Cannot read '%1': %2.")
        .arg(path, QString::fromLocal8Bit(std::strerror(err)));
}

// The descriptor of an open regular file of at most limit bytes, or -1.
static int openRegular(const QString& path, qint64 limit, const QString& what, qint64* size,
                       QString* error)
{
    if (!filename::isUsable(path)) {
        *error = filename::unusableMessage(path);
        return -1;
    }
    const QByteArray name = filename::encode(path);
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, O_NOCTTY keeps a
    // terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
    // programs started by exec.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *error = systemError(path, errno);
        return -1;
    }
    struct stat st = {};
    // errno is turned into text before close(), which may overwrite it.
    if (::fstat(fd, &st) != 0) {
        *error = systemError(path, errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        *error = notRegularMessage(path, st.st_mode);
        ::close(fd);
        return -1;
    }
    if (st.st_size > limit) {
        *error = trc("InputFile", "'%1' is %2 bytes long; Cantorelle reads at most %3 from %4.")
                     .arg(path)
                     .arg(qint64(st.st_size))
                     .arg(describeSize(limit), what);
        ::close(fd);
        return -1;
    }
    *size = st.st_size;
    return fd;
}

Result<void> open(const QString& path, qint64 limit, const QString& what, QFile& file)
{
    qint64 size = 0;
    QString message;
    const int fd = openRegular(path, limit, what, &size, &message);
    if (fd < 0)
        return Failure{message};
    // Reads of a regular file never block, whatever the flag says; clearing it keeps
    // the descriptor ordinary for the QFile that takes it.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle makes file the owner once this succeeds; on failure the descriptor is closed
    // here.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failure{file.errorString()};
    }
    return {};
}

Result<QByteArray> read(const QString& path, qint64 limit, const QString& what)
{
    qint64 size = 0;
    QString message;
    const int fd = openRegular(path, limit, what, &size, &message);
    if (fd < 0)
        return Failure{message};
    // The size may change while reading; never take more than the bound.
    QByteArray bytes;
    bytes.resize(size);
    qint64 done = 0;
    for (;;) {
        // The buffer is full: either the file ends here or it has grown since fstat. If 100 bytes
        // were expected and 150 are there, the probe takes byte 101, the buffer grows to 65636 and
        // the next read brings the other 49. A file that reports size 0 starts here at once and is
        // read the same way.
        if (done == bytes.size()) {
            if (done > limit)
                break;
            // The expected size is in: see whether the file ends here before growing
            // the buffer, so that the usual read costs no second allocation.
            char probe;
            ssize_t more;
            do
                more = ::read(fd, &probe, 1);
            while (more < 0 && errno == EINTR);
            if (more < 0) {
                const int error = errno;
                ::close(fd);
                return Failure{systemError(path, error)};
            }
            if (more == 0)
                break;
            // Capped at limit + 1: one extra byte is enough to show that the file is too long, and
            // memory use stays bounded.
            bytes.resize(std::min(limit + 1, done + 65536));
            bytes[done++] = probe;
            continue;
        }
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return Failure{systemError(path, error)};
        }
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd);
    if (done > limit)
        return Failure{
            trc("InputFile", "'%1' is longer than %2; Cantorelle reads at most that from %3.")
                .arg(path, describeSize(limit), what)};
    // Cuts the unused tail left by growing the buffer, or by a file that shrank before it was
    // read.
    bytes.resize(done);
    return bytes;
}

} // namespace inputfile
