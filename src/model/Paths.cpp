#include "Paths.h"

#include "Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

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
    QString link;
    link.reserve(projectPath.size() + 1 + remoteTitle.size());
    link.append(projectPath).append(QChar(kLinkSeparator)).append(remoteTitle);
    return link;
}

static bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

QString DecodeSharePath(const char* data, qsizetype size)
{
    const QByteArrayView bytes(data, size);
    for (qsizetype sep = bytes.indexOf('\x80'); sep >= 0; sep = bytes.indexOf('\x80', sep + 1)) {
        const QByteArrayView path = bytes.first(sep);
        // Checked before decoding: most links are plain ASCII paths, and a book of
        // many links reads every one of them.
        if (isAscii(path))
            break; // the same in either reading
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8(path);
        if (utf8.hasError())
            continue; // this 0x80 lies inside the path or the path is not UTF-8
        return decoded + QChar(kLinkSeparator) + win1252::toUnicode(data + sep + 1, size - sep - 1);
    }
    return win1252::toUnicode(data, size);
}

QByteArray EncodeSharePath(const QString& sharePath, bool* ok)
{
    bool encodable = false;
    const QByteArray legacy = win1252::fromUnicode(sharePath, &encodable);
    if (encodable && DecodeSharePath(legacy.constData(), legacy.size()) == sharePath) {
        if (ok)
            *ok = true;
        return legacy;
    }
    QString path, title;
    bool titleOk = false;
    QByteArray bytes;
    if (SplitSharePath(sharePath, &path, &title))
        bytes = path.toUtf8() + '\x80' + win1252::fromUnicode(title, &titleOk);
    const bool same = titleOk && DecodeSharePath(bytes.constData(), bytes.size()) == sharePath;
    if (ok)
        *ok = same;
    return same ? bytes : legacy;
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
