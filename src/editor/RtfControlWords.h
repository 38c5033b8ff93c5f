#pragma once
#include <cstdint>
#include <string_view>

namespace rtf {

// What the reader does for each RTF control word it knows.
enum class Cmd : uint8_t {
    SkipDest,
    FontTable,
    ColorTable,
    AnsiCodePage,
    Ansi,
    Mac,
    Pc,
    Pca,
    DefaultFont,
    Font,
    FontCharset,
    CodePage,
    FontSize,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Color,
    Red,
    Green,
    Blue,
    Plain,
    Pard,
    AlignLeft,
    AlignRight,
    AlignCentre,
    AlignJustify,
    LeftIndent,
    FirstIndent,
    Par,
    Line,
    Tab,
    Unicode,
    UnicodeSkip,
    Char,
    Hidden,
};

struct ControlWord
{
    std::string_view name;
    Cmd cmd;
    char16_t ch = 0; // for Cmd::Char
};

// The entry for a control word's name, or nullptr for words the reader ignores.
const ControlWord* findControlWord(std::string_view name);

} // namespace rtf
