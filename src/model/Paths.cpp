#include "Paths.h"

#include "Win1252.h"

#include "base/FileName.h"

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

QString FileNameFromTitle(const QString& title)
{
    QString name = title;
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    if (name.trimmed().isEmpty())
        name = QStringLiteral("Songbook");
    return name;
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

// Where the well-formed UTF-8 at the start of bytes ends: the first byte that does
// not begin a complete character (no overlong forms, surrogates or code points above
// U+10FFFF, as QStringDecoder checks), or the size.
static qsizetype wellFormedUtf8End(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        uchar low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        if (n - i < length || uchar(bytes[i + 1]) < low || uchar(bytes[i + 1]) > high)
            return i;
        for (int k = 2; k < length; ++k)
            if ((uchar(bytes[i + k]) & 0xC0) != 0x80)
                return i;
        i += length;
    }
    return n;
}

QString DecodeSharePath(const char* data, qsizetype size)
{
    const QByteArrayView bytes(data, size);
    // The separator can only be the byte where the well-formed UTF-8 stops: a 0x80
    // before it continues a character, and every prefix reaching past it is broken.
    // Found in one pass, so a long link full of 0x80 bytes reads in linear time.
    const qsizetype sep = wellFormedUtf8End(bytes);
    const QByteArrayView path = bytes.first(sep);
    // A plain ASCII path reads the same either way; most links are such paths.
    if (sep < size && bytes[sep] == '\x80' && !isAscii(path)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(path);
        if (!utf8.hasError())
            return decoded + QChar(kLinkSeparator) +
                   win1252::toUnicode(data + sep + 1, size - sep - 1);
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
    if (filename::isUsable(a) && filename::isUsable(b) &&
        ::stat(filename::encode(a).constData(), &sa) == 0 &&
        ::stat(filename::encode(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}
