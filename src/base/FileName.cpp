#include "FileName.h"
#include "base/Translate.h"

#include <QDir>
#include <cstdlib>
#include <unistd.h>

namespace filename {

namespace {

constexpr char16_t kRawFirst = 0xDC80; // byte 0x80
constexpr char16_t kRawLast = 0xDCFF;  // byte 0xFF

// A raw byte is a lone low surrogate in that range; the second half of a pair
// (a character past U+FFFF) may fall in the same range and is not one.
bool isRawAt(QStringView name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    return c >= kRawFirst && c <= kRawLast && (i == 0 || !name[i - 1].isHighSurrogate());
}

// The length of the valid UTF-8 sequence at p (of n bytes left), or 0. Overlong
// forms, surrogates and code points past U+10FFFF are not valid.
int validSequence(const unsigned char* p, qsizetype n)
{
    const unsigned char b = p[0];
    int len = 0;
    char32_t min = 0;
    char32_t cp = 0;
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0) {
        len = 2, min = 0x80, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, min = 0x800, cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, min = 0x10000, cp = b & 0x07;
    } else {
        return 0;
    }
    if (n < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

QString decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        // Runs of valid UTF-8 are decoded by Qt; a stray byte keeps its value.
        qsizetype run = i;
        int len = 0;
        while (run < n && (len = validSequence(p + run, n - run)) > 0)
            run += len;
        if (run > i)
            out += QString::fromUtf8(bytes.constData() + i, run - i);
        if (run < n)
            out += QChar(char16_t(0xDC00 + p[run]));
        i = run + 1;
    }
    return out;
}

QByteArray encode(const QString& name)
{
    if (!hasRawBytes(name))
        return name.toUtf8();
    QByteArray out;
    out.reserve(name.size() * 3);
    qsizetype from = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isRawAt(name, i))
            continue;
        out += QStringView(name).sliced(from, i - from).toUtf8();
        if (i < name.size())
            out += char(name[i].unicode() - 0xDC00);
        from = i + 1;
    }
    return out;
}

bool hasRawBytes(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (isRawAt(name, i))
            return true;
    return false;
}

QString forDisplay(const QString& name)
{
    if (!hasRawBytes(name))
        return name;
    QString out = name;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (isRawAt(name, i))
            out[i] = QChar(0xFFFD);
    return out;
}

bool isUsable(const QString& name)
{
    return !name.isEmpty() && !name.contains(QChar(0));
}

QString unusableMessage(const QString& name)
{
    QString shown = forDisplay(name);
    shown.replace(QChar(0), QChar(0xFFFD));
    return trc("FileName", "'%1' is not a usable file name.").arg(shown);
}

QString absolute(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(name);
    char* cwd = ::getcwd(nullptr, 0);
    const QString folder = cwd ? decode(QByteArray(cwd)) : QString();
    ::free(cwd);
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

} // namespace filename
