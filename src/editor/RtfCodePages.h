#pragma once
#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <memory>
#include <vector>

namespace rtf {

// Code page numbers as RTF names them (\ansicpgN, \cpgN), plus two for symbol fonts.
namespace codepage {
constexpr int Windows1252 = 1252;
constexpr int SymbolPrivate = 42; // a symbol font: bytes map to U+F000+byte, as Windows does
constexpr int SymbolGreek = -42;  // the font named Symbol: bytes map to the characters it draws

// The code page a font's \fcharsetN selects; ansi for the ANSI and default charsets.
int forCharset(int charset, int ansi);
// True for the double-byte pages (Japanese, Chinese, Korean), which decode as sequences.
bool isMultiByte(int codePage);
} // namespace codepage

// Turns bytes of any code page into characters. Keeps one table per single-byte page
// it has met, so a reader decodes every byte with a lookup; double-byte pages go
// through the platform's converter. Unknown pages fall back to Windows-1252.
class CodePageDecoder
{
public:
    using Table = std::array<char16_t, 256>;

    // The table of a single-byte code page.
    const Table& table(int codePage);
    // Decodes a byte sequence of a double-byte code page.
    QString decodeMultiByte(int codePage, const QByteArray& bytes);

private:
    struct Entry
    {
        int codePage;
        Table table;
    };
    std::vector<std::unique_ptr<Entry>> m_tables;
    std::vector<std::pair<int, std::unique_ptr<QStringDecoder>>> m_decoders;
};

} // namespace rtf
