#include "SaveFile.h"

#include "FileLock.h"
#include "InputFile.h"
#include "Paths.h"

#include "base/FileName.h"
#include "base/Translate.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

QString decoded(const QByteArray& path)
{
    return filename::decode(path);
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

// Writes to the temporary file's descriptor through a buffer of its own, keeping the
// system's error text. Streaming writers (the PDF engine above all) hand over a few
// dozen bytes at a time; gathering them into large blocks spares a system call for
// each. A write larger than the buffer goes straight to the file.
class SaveFile::Device : public QIODevice
{
public:
    static constexpr qsizetype kBufferSize = 64 * 1024;

    explicit Device(int fd) : m_fd(fd)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~Device() override { closeFd(); }
    int fd() const { return m_fd; }
    bool isSequential() const override { return true; }
    // Hands the buffered bytes to the file; false once any write has failed.
    bool flushBuffer()
    {
        const bool ok = m_buffer.isEmpty() || writeOut(m_buffer.constData(), m_buffer.size());
        m_buffer.clear();
        return ok && m_firstError.isEmpty();
    }
    // Closes the descriptor (bytes still buffered are dropped: commit() flushes them
    // first); false with the system's error text when that fails.
    bool closeFd()
    {
        m_buffer.clear();
        if (m_fd < 0)
            return true;
        const int rc = ::close(m_fd);
        m_fd = -1;
        QIODevice::close();
        if (rc != 0 && errno != EINTR) {
            setErrorString(systemError(errno));
            return false;
        }
        return true;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (!m_firstError.isEmpty()) // the file is already incomplete
            return -1;
        if (m_buffer.size() + size > kBufferSize && !flushBuffer())
            return -1;
        if (size >= kBufferSize)
            return writeOut(data, size) ? size : -1;
        if (m_buffer.capacity() < kBufferSize)
            m_buffer.reserve(kBufferSize);
        m_buffer.append(data, size);
        return size;
    }

private:
    bool writeOut(const char* data, qint64 size)
    {
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                setErrorString(systemError(n < 0 ? errno : ENOSPC));
                if (m_firstError.isEmpty())
                    m_firstError = errorString();
                return false;
            }
            done += n;
        }
        return true;
    }

public:
    QString m_firstError;

private:
    int m_fd;
    QByteArray m_buffer;
};

SaveFile::SaveFile(const QString& path, int lockWaitMs) : m_target(path), m_lockWaitMs(lockWaitMs)
{
    const Result<QString> target = savepaths::saveTarget(path);
    if (target)
        m_target = *target;
    else
        m_targetRefused = target.error();
    m_targetBytes = filename::encode(m_target);
}

SaveFile::~SaveFile()
{
    if (!m_committed)
        discard();
    unlock();
}

QIODevice& SaveFile::device()
{
    if (!m_device)
        m_device = std::make_unique<Device>(-1); // writes fail: open() was not called or failed
    return *m_device;
}

QString SaveFile::writeError() const
{
    return m_device ? m_device->m_firstError : QString();
}

QString SaveFile::tempPath() const
{
    return decoded(m_tempBytes);
}

bool SaveFile::fail(const QString& message)
{
    m_error = message;
    discard();
    unlock();
    return false;
}

bool SaveFile::failErrno(const QString& what, const QByteArray& path, int err)
{
    return fail(trc("SaveFile", "Cannot %1 '%2': %3.").arg(what, decoded(path), systemError(err)));
}

bool SaveFile::failNotRegular(unsigned mode)
{
    return fail(inputfile::notRegularMessage(m_target, mode) +
                trc("SaveFile", " Cantorelle saves only to regular files."));
}

void SaveFile::discard()
{
    if (m_device)
        m_device->closeFd();
    if (!m_committed && !m_tempBytes.isEmpty())
        ::unlink(m_tempBytes.constData());
    m_tempBytes.clear();
}

// Only a regular file is ever replaced: renaming over a device or FIFO would put a
// plain file in its place (as root, in place of the real device).
bool SaveFile::checkTarget()
{
    if (!filename::isUsable(m_target))
        return fail(filename::unusableMessage(m_target));
    struct stat st = {};
    if (::stat(m_targetBytes.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return failNotRegular(st.st_mode);
        // Replacing by rename needs only the folder to be writable; a file the user
        // has made read-only is still refused, as writing into it would be.
        if (::access(m_targetBytes.constData(), W_OK) != 0)
            return failErrno(trc("SaveFile", "write to"), m_targetBytes, errno);
        m_targetExists = true;
        return true;
    }
    if (errno != ENOENT)
        return failErrno(trc("SaveFile", "save to"), m_targetBytes, errno);
    // A new file: its folder must be there, or the message would be about the lock file.
    const QByteArray folder = filename::encode(FolderOfPath(m_target));
    if (!folder.isEmpty() && ::stat(folder.constData(), &st) != 0)
        return failErrno(trc("SaveFile", "save to"), m_targetBytes, errno);
    m_targetExists = false;
    return true;
}

// The lock is held from before the temporary file is made to the end of the save;
// while it is held no other save of the target can be running, so temporary files
// of its name left by a save that was killed are removed.
bool SaveFile::lock()
{
    Result<FileLock> taken = FileLock::acquire(m_target, m_lockWaitMs);
    if (!taken)
        return fail(taken.error());
    m_lock = std::make_unique<FileLock>(std::move(taken).value());
    savepaths::removeStaleTemporaries(m_targetBytes);
    return true;
}

void SaveFile::unlock()
{
    m_lock.reset();
}

// A name of this save's own, created exclusively: O_EXCL never opens an existing
// path and, with O_NOFOLLOW, never follows a link left under the name.
bool SaveFile::createTemp()
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A new file gets the usual mode (0666 less the umask); over an existing file the
    // temporary file starts private and takes the old file's mode at commit, so a
    // private book is never readable by others while it is written.
    const mode_t mode = m_targetExists ? 0600 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray suffix(".XXXXXX");
        for (int i = 1; i < suffix.size(); ++i)
            suffix[i] = kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))];
        const QByteArray name = savepaths::siblingName(m_targetBytes, suffix);
        const int fd =
            ::open(name.constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) {
            m_tempBytes = name;
            m_device = std::make_unique<Device>(fd);
            return true;
        }
        if (errno != EEXIST)
            return failErrno(trc("SaveFile", "save"), m_targetBytes, errno);
    }
    return fail(
        trc("SaveFile", "Cannot create a temporary file beside '%1': every name tried is taken.")
            .arg(m_target));
}

bool SaveFile::open()
{
    m_error.clear();
    if (!m_targetRefused.isEmpty())
        return fail(m_targetRefused);
    return checkTarget() && lock() && createTemp();
}

bool SaveFile::commit()
{
    if (!m_device || m_device->fd() < 0)
        return fail(trc("SaveFile", "The temporary file for '%1' is not open.").arg(m_target));
    const int fd = m_device->fd();
    if (!m_device->flushBuffer())
        return fail(
            trc("SaveFile", "Cannot write '%1': %2.").arg(m_target, m_device->m_firstError));

    // The new file keeps the old one's permissions (and, where allowed, its owner).
    struct stat old = {};
    if (m_targetExists && ::stat(m_targetBytes.constData(), &old) == 0) {
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return failErrno(trc("SaveFile", "set the permissions of"), m_targetBytes, errno);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only the owner of a file or root can give it away; a file saved by
            // another user becomes theirs, as when saving a copy.
        }
    }
    if (::fsync(fd) != 0)
        return failErrno(trc("SaveFile", "write"), m_targetBytes, errno);
    // A rename keeps the inode and the modification time: this is the stamp the
    // target will have.
    m_committedStamp = FileStamp::ofDescriptor(fd);
    m_committedStamp.path = m_target;
    // The name must still be this save's file: a link put in its place is never
    // renamed over the target.
    struct stat mine = {};
    struct stat named = {};
    if (::fstat(fd, &mine) != 0 || ::lstat(m_tempBytes.constData(), &named) != 0 ||
        !sameFile(mine, named))
        return fail(trc("SaveFile", "Cannot save '%1': its temporary file '%2' was replaced by "
                                    "another program while it was written.")
                        .arg(m_target, decoded(m_tempBytes)));
    if (!m_device->closeFd())
        return fail(
            trc("SaveFile", "Cannot write '%1': %2.").arg(m_target, m_device->errorString()));
    // Checked again right before the rename: the target may have changed while the
    // save waited for the lock or wrote.
    struct stat target = {};
    if (::stat(m_targetBytes.constData(), &target) == 0 && !S_ISREG(target.st_mode))
        return failNotRegular(target.st_mode);
    if (::rename(m_tempBytes.constData(), m_targetBytes.constData()) != 0)
        return failErrno(trc("SaveFile", "replace"), m_targetBytes, errno);
    m_committed = true;
    m_tempBytes.clear();

    // Make the rename itself durable; a failure here no longer endangers either file.
    const QByteArray folder = filename::encode(FolderOfPath(m_target));
    const int dirFd =
        ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    unlock();
    return true;
}

Result<void> SaveFile::write(const QString& path, const QByteArray& bytes, int lockWaitMs)
{
    SaveFile file(path, lockWaitMs);
    bool ok = file.open();
    if (ok && file.device().write(bytes) != bytes.size()) {
        file.fail(trc("SaveFile", "Cannot write '%1': %2.")
                      .arg(file.targetPath(), file.device().errorString()));
        ok = false;
    }
    if (!ok || !file.commit())
        return Failure{file.errorString()};
    return {};
}
