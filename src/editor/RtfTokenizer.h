#pragma once
#include <cstdint>
#include <string_view>

namespace rtf {

// One lexical unit of an RTF stream. Text and binary tokens point into the input.
struct RtfToken
{
    enum Kind : uint8_t {
        End,
        GroupOpen,
        GroupClose,
        ControlWord,   // name, optional numeric parameter
        ControlSymbol, // a backslash and one non-letter (\~ \- \_ \* \|); \{ \} \\ come as Text
        HexByte,       // \'hh: value holds the byte
        Text,          // raw bytes of literal text, no line ends, no braces or backslashes
        Binary,        // the data of \binN
    };
    Kind kind = End;
    bool hasParam = false;
    int32_t value = 0;     // the parameter, the byte of HexByte, or the symbol character
    std::string_view text; // the control word's name, or the Text / Binary bytes
};

// Splits RTF into tokens in one pass. Never reads past the input; truncated escapes
// at the end are dropped; numeric parameters saturate at the limits of int32.
class RtfTokenizer
{
public:
    RtfTokenizer(const char* data, std::size_t size) : m_p(data), m_end(data + size) {}

    RtfToken next();
    bool atEnd() const { return m_p >= m_end; }

private:
    RtfToken controlWord();

    const char* m_p;
    const char* m_end;
};

} // namespace rtf
