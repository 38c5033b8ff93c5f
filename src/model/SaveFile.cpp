#include "SaveFile.h"

#include "Paths.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static QString systemError(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

static QString resolvedTarget(const QString& path)
{
    // Saving over a symbolic link replaces the file it points to, not the link.
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

SaveFile::SaveFile(const QString& path) : m_target(resolvedTarget(path))
{
    m_temp.setFileName(FolderOfPath(m_target) + QLatin1Char('~') + FileNameOfPath(m_target));
}

SaveFile::~SaveFile()
{
    if (!m_committed)
        discard();
}

bool SaveFile::fail(const QString& message)
{
    m_error = message;
    discard();
    return false;
}

void SaveFile::discard()
{
    if (m_temp.isOpen())
        m_temp.close();
    if (!m_committed && m_temp.exists())
        QFile::remove(m_temp.fileName());
}

bool SaveFile::open()
{
    // Replacing a file by rename needs only the folder to be writable; a file the
    // user has made read-only is still refused, as writing into it would be.
    const QByteArray target = QFile::encodeName(m_target);
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0) {
        m_error = systemError(errno);
        return false;
    }
    // Unbuffered: the project writer hands over large blocks itself.
    if (m_temp.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return true;
    m_error = m_temp.errorString();
    return false;
}

bool SaveFile::commit()
{
    if (!m_temp.isOpen())
        return fail(QStringLiteral("The temporary file is not open."));
    if (!m_temp.flush())
        return fail(m_temp.errorString());
    const int fd = m_temp.handle();

    // The new file keeps the old one's permissions (and, where allowed, its owner).
    struct stat old
    {
    };
    const QByteArray target = QFile::encodeName(m_target);
    if (::stat(target.constData(), &old) == 0) {
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(systemError(errno));
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only the owner of a file or root can give it away; a file saved by
            // another user becomes theirs, as when saving a copy.
        }
    }
    if (::fsync(fd) != 0)
        return fail(systemError(errno));
    m_temp.close();
    if (m_temp.error() != QFileDevice::NoError)
        return fail(m_temp.errorString());

    const QByteArray temp = QFile::encodeName(m_temp.fileName());
    if (::rename(temp.constData(), target.constData()) != 0)
        return fail(systemError(errno));
    m_committed = true;

    // Make the rename itself durable; a failure here no longer endangers either file.
    const QByteArray folder = QFile::encodeName(
        FolderOfPath(m_target).isEmpty() ? QStringLiteral(".") : FolderOfPath(m_target));
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
