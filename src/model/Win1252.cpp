/*
 * Converts between bytes and UTF-16 one unit at a time, with one 32-entry table for 0x80 to 0x9F
 * serving both directions. Everything outside that range maps to the same number, so decoding is a
 * lookup and encoding a short search. The checking functions and the encoder all rest on
 * byteFor(), so they agree on what has no byte.
 */
#include "Win1252.h"
#include "base/Translate.h"

#include <array>

// Written by hand rather than through QStringDecoder: the table is 32 entries, it
// must map the undefined bytes losslessly, and Qt's ICU-backed codec does not
// promise that on every build.
namespace win1252 {
namespace {

constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

inline char16_t charOf(unsigned char byte)
{
    // Byte 0x80 takes entry 0 and gives U+20AC, while 0xE9 is outside the table and stays U+00E9.
    return (byte >= 0x80 && byte <= 0x9F) ? kHigh[byte - 0x80] : char16_t(byte);
}

} // namespace

char16_t charFor(unsigned char byte)
{
    return charOf(byte);
}

int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    // The reverse of charOf(): U+20AC is found at i = 0 and gives 0x80. The control characters
    // U+0080 to U+009F reach this search too, and just the five listed in the table have a byte.
    for (int i = 0; i < 32; ++i)
        if (kHigh[size_t(i)] == c)
            return 0x80 + i;
    return -1;
}

QString toUnicode(const char* data, qsizetype size)
{
    // Each byte becomes exactly one UTF-16 unit, so the size is known beforehand and the loop
    // fills the whole uninitialised buffer.
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    // Every song text and title passes through here: the table lookup is inlined.
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = QChar(charOf(static_cast<unsigned char>(data[i])));
    return out;
}

QString toUnicode(const QByteArray& bytes)
{
    return toUnicode(bytes.constData(), bytes.size());
}

QChar firstUnencodable(const QString& text)
{
    for (QChar c : text)
        if (byteFor(c.unicode()) < 0)
            return c;
    return QChar();
}

bool canEncode(const QString& text)
{
    // U+0000 has a byte, so firstUnencodable() cannot return it as a find, and a null result means
    // that everything fits.
    return firstUnencodable(text).isNull();
}

QString describeUnencodable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (byteFor(c.unicode()) >= 0)
            continue;
        char32_t code = c.unicode();
        // A surrogate pair is joined into one code point: D83D DE00 becomes U+1F600. A lone
        // surrogate keeps its own number.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text.at(i + 1));
        const QString number =
            QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
        const auto category = QChar::category(code);
        // Line and paragraph separators are named by number as well, since printing them would
        // break the message's line.
        if (!QChar::isPrint(code) || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return trc("Win1252", "the character %1").arg(number);
        return trc("Win1252", "the character '%1' (%2)").arg(QString::fromUcs4(&code, 1), number);
    }
    return QString();
}

QByteArray fromUnicode(const QString& text, bool* ok)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    bool allOk = true;
    const QChar* src = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = src[i].unicode();
        int b = c < 0x80 ? int(c) : byteFor(c);
        if (b < 0) {
            // The output keeps one byte per UTF-16 unit, so a surrogate pair becomes two question
            // marks.
            b = '?';
            allOk = false;
        }
        dst[i] = char(b);
    }
    if (ok)
        *ok = allOk;
    return out;
}

} // namespace win1252
