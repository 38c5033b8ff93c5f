#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

QString FolderOfPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString FileNameOfPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

bool SplitSharePath(const QString& sharePath, QString* projectPath, QString* remoteTitle)
{
    const qsizetype sep = sharePath.indexOf(QChar(kLinkSeparator));
    if (sep < 0)
        return false;
    if (projectPath)
        *projectPath = sharePath.left(sep);
    if (remoteTitle)
        *remoteTitle = sharePath.mid(sep + 1);
    return true;
}

QString JoinSharePath(const QString& projectPath, const QString& remoteTitle)
{
    return projectPath + QChar(kLinkSeparator) + remoteTitle;
}

bool IsSameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    // The same device and inode also catches a second (hard-linked) name of a file.
    struct stat sa, sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}
