#include "RtfCodePages.h"

#include "model/Win1252.h"

#include <QStringDecoder>

#include <algorithm>

namespace rtf {
namespace {

// What the Symbol font draws for bytes 0x20..0xFF (Adobe Symbol encoding); bytes
// the font leaves empty keep their private-use code U+F000+byte.
constexpr std::array<char16_t, 224> kSymbol = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220D, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F, 0xF8E5, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0x007F,
    0xF080, 0xF081, 0xF082, 0xF083, 0xF084, 0xF085, 0xF086, 0xF087, 0xF088, 0xF089, 0xF08A, 0xF08B,
    0xF08C, 0xF08D, 0xF08E, 0xF08F, 0xF090, 0xF091, 0xF092, 0xF093, 0xF094, 0xF095, 0xF096, 0xF097,
    0xF098, 0xF099, 0xF09A, 0xF09B, 0xF09C, 0xF09D, 0xF09E, 0xF09F, 0xF0A0, 0x03D2, 0x2032, 0x2264,
    0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0xF8E6, 0xF8E7, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9,
    0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    0x22C4, 0x2329, 0xF8E8, 0xF8E9, 0xF8EA, 0x2211, 0xF8EB, 0xF8EC, 0xF8ED, 0xF8EE, 0xF8EF, 0xF8F0,
    0xF8F1, 0xF8F2, 0xF8F3, 0xF8F4, 0xF8FF, 0x232A, 0x222B, 0x2320, 0xF8F5, 0x2321, 0xF8F6, 0xF8F7,
    0xF8F8, 0xF8F9, 0xF8FA, 0xF8FB, 0xF8FC, 0xF8FD, 0xF8FE, 0xF0FF,
};

struct CharsetPage
{
    int charset;
    int codePage;
};

constexpr CharsetPage kCharsets[] = {
    {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
    {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850},
};

QByteArray codecName(int codePage)
{
    switch (codePage) {
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 10000:
        return "macintosh";
    case 10007:
        return "x-mac-cyrillic";
    case 20866:
        return "KOI8-R";
    case 28591:
        return "ISO-8859-1";
    case 65001:
        return "UTF-8";
    default:
        return "windows-" + QByteArray::number(codePage);
    }
}

} // namespace

namespace codepage {

int forCharset(int charset, int ansi)
{
    if (charset == 2)
        return SymbolPrivate;
    for (const CharsetPage& c : kCharsets)
        if (c.charset == charset)
            return c.codePage;
    return ansi; // 0 (ANSI), 1 (default) and charsets without a page of their own
}

bool isMultiByte(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 ||
           codePage == 1361 || codePage == 65001;
}

} // namespace codepage

namespace {

// Single-byte pages with a converter; any other number reads as Windows-1252, so a
// document naming many odd pages makes no more than these tables.
bool isKnownSingleByte(int codePage)
{
    switch (codePage) {
    case 437:
    case 850:
    case 874:
    case 1250:
    case 1251:
    case 1252:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
    case 10000:
    case 10007:
    case 20866:
    case 28591:
    case codepage::SymbolPrivate:
    case codepage::SymbolGreek:
        return true;
    default:
        return false;
    }
}

} // namespace

const CodePageDecoder::Table& CodePageDecoder::table(int codePage)
{
    if (!isKnownSingleByte(codePage))
        codePage = codepage::Windows1252;
    for (const auto& e : m_tables)
        if (e->codePage == codePage)
            return e->table;
    auto e = std::make_unique<Entry>();
    e->codePage = codePage;
    Table& t = e->table;
    for (int b = 0; b < 256; ++b)
        t[size_t(b)] = win1252::charFor(static_cast<unsigned char>(b));
    if (codePage == codepage::SymbolPrivate) {
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = char16_t(0xF000 + b);
    } else if (codePage == codepage::SymbolGreek) {
        for (int b = 0x20; b < 256; ++b)
            t[size_t(b)] = kSymbol[size_t(b - 0x20)];
    } else if (codePage != codepage::Windows1252) {
        QStringDecoder decoder(codecName(codePage).constData());
        if (decoder.isValid()) {
            for (int b = 0; b < 256; ++b) {
                const char byte = char(b);
                const QString s = decoder.decode(QByteArrayView(&byte, 1));
                if (s.size() == 1)
                    t[size_t(b)] = s.at(0).unicode();
                decoder.resetState();
            }
        }
    }
    // Line ends can only come from \'0d or \'0a; in a paragraph they are line breaks.
    t['\r'] = t['\n'] = 0x2028;
    m_tables.push_back(std::move(e));
    return m_tables.back()->table;
}

QString CodePageDecoder::decodeMultiByte(int codePage, const QByteArray& bytes)
{
    // Opening a converter costs far more than a short decode: keep one per page.
    if (!codepage::isMultiByte(codePage))
        codePage = codepage::Windows1252;
    auto found = std::find_if(m_decoders.begin(), m_decoders.end(),
                              [&](const auto& d) { return d.first == codePage; });
    if (found == m_decoders.end()) {
        m_decoders.emplace_back(codePage,
                                std::make_unique<QStringDecoder>(codecName(codePage).constData()));
        found = m_decoders.end() - 1;
    }
    QStringDecoder& decoder = *found->second;
    if (!decoder.isValid())
        return win1252::toUnicode(bytes);
    decoder.resetState();
    // A NUL after the bytes ends any incomplete sequence, which then shows as a
    // replacement character instead of vanishing; the NUL itself is dropped again.
    QString s = decoder.decode(bytes + '\0');
    if (!s.isEmpty() && s.back() == QChar(0))
        s.chop(1);
    // ICU marks bad sequences of these pages with SUB; show them as the usual
    // replacement character.
    if (decoder.hasError())
        s.replace(QChar(0x1A), QChar::ReplacementCharacter);
    return s;
}

} // namespace rtf
