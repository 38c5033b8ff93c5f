/*
 * Turns the name of an RTF control word into the command the reader carries out for it, with a
 * character for the words that stand for one. The entries live in kWords, and kIndex, computed
 * from them at compile time, maps hash slots to positions in that table. findControlWord walks
 * kIndex in the same way it was filled, so both sides must keep using hashName and the same step.
 * A new word for an existing command needs just a new row in kWords, within the limits the
 * static_asserts check.
 */
#include "RtfControlWords.h"

#include <array>
#include <iterator>

namespace rtf {
namespace {

// Sorted by name, which keeps the table easy to read and free of repeats.
constexpr ControlWord kWords[] = {
    {"aftncn", Cmd::SkipDest},
    {"aftnsep", Cmd::SkipDest},
    {"aftnsepc", Cmd::SkipDest},
    {"annotation", Cmd::SkipDest},
    {"ansi", Cmd::Ansi},
    {"ansicpg", Cmd::AnsiCodePage},
    {"atnauthor", Cmd::SkipDest},
    {"atnid", Cmd::SkipDest},
    {"author", Cmd::SkipDest},
    {"b", Cmd::Bold},
    {"background", Cmd::SkipDest},
    {"bkmkend", Cmd::SkipDest},
    {"bkmkstart", Cmd::SkipDest},
    {"blue", Cmd::Blue},
    {"bullet", Cmd::Char, 0x2022},
    {"buptim", Cmd::SkipDest},
    {"cell", Cmd::Tab},
    {"cf", Cmd::Color},
    {"colorschememapping", Cmd::SkipDest},
    {"colortbl", Cmd::ColorTable},
    {"comment", Cmd::SkipDest},
    {"cpg", Cmd::CodePage},
    {"creatim", Cmd::SkipDest},
    {"datastore", Cmd::SkipDest},
    {"deff", Cmd::DefaultFont},
    {"do", Cmd::SkipDest},
    {"doccomm", Cmd::SkipDest},
    {"docvar", Cmd::SkipDest},
    {"emdash", Cmd::Char, 0x2014},
    {"emspace", Cmd::Char, 0x2003},
    {"endash", Cmd::Char, 0x2013},
    {"enspace", Cmd::Char, 0x2002},
    {"f", Cmd::Font},
    {"falt", Cmd::SkipDest},
    {"fchars", Cmd::SkipDest},
    {"fcharset", Cmd::FontCharset},
    {"fi", Cmd::FirstIndent},
    {"filetbl", Cmd::SkipDest},
    {"fldinst", Cmd::SkipDest},
    {"fonttbl", Cmd::FontTable},
    {"footer", Cmd::SkipDest},
    {"footerf", Cmd::SkipDest},
    {"footerl", Cmd::SkipDest},
    {"footerr", Cmd::SkipDest},
    {"footnote", Cmd::SkipDest},
    {"formfield", Cmd::SkipDest},
    {"fs", Cmd::FontSize},
    {"ftncn", Cmd::SkipDest},
    {"ftnsep", Cmd::SkipDest},
    {"ftnsepc", Cmd::SkipDest},
    {"generator", Cmd::SkipDest},
    {"green", Cmd::Green},
    {"header", Cmd::SkipDest},
    {"headerf", Cmd::SkipDest},
    {"headerl", Cmd::SkipDest},
    {"headerr", Cmd::SkipDest},
    {"i", Cmd::Italic},
    {"info", Cmd::SkipDest},
    {"keywords", Cmd::SkipDest},
    {"latentstyles", Cmd::SkipDest},
    {"lchars", Cmd::SkipDest},
    {"ldblquote", Cmd::Char, 0x201C},
    {"li", Cmd::LeftIndent},
    {"line", Cmd::Line},
    {"listoverridetable", Cmd::SkipDest},
    {"listtable", Cmd::SkipDest},
    {"lquote", Cmd::Char, 0x2018},
    {"ltrmark", Cmd::Char, 0x200E},
    {"mac", Cmd::Mac},
    {"mmathPr", Cmd::SkipDest},
    {"nonshppict", Cmd::SkipDest},
    {"objdata", Cmd::SkipDest},
    {"object", Cmd::SkipDest},
    {"operator", Cmd::SkipDest},
    {"page", Cmd::Par},
    {"panose", Cmd::SkipDest},
    {"par", Cmd::Par},
    {"pard", Cmd::Pard},
    {"pc", Cmd::Pc},
    {"pca", Cmd::Pca},
    {"pgdsctbl", Cmd::SkipDest},
    {"pict", Cmd::SkipDest},
    {"plain", Cmd::Plain},
    {"printim", Cmd::SkipDest},
    {"private", Cmd::SkipDest},
    {"qc", Cmd::AlignCentre},
    {"qj", Cmd::AlignJustify},
    {"ql", Cmd::AlignLeft},
    {"qr", Cmd::AlignRight},
    {"rdblquote", Cmd::Char, 0x201D},
    {"red", Cmd::Red},
    {"revtbl", Cmd::SkipDest},
    {"revtim", Cmd::SkipDest},
    {"row", Cmd::Par},
    {"rquote", Cmd::Char, 0x2019},
    {"rsidtbl", Cmd::SkipDest},
    {"rtlmark", Cmd::Char, 0x200F},
    {"sect", Cmd::Par},
    {"shp", Cmd::SkipDest},
    {"stylesheet", Cmd::SkipDest},
    {"subject", Cmd::SkipDest},
    {"tab", Cmd::Tab},
    {"tc", Cmd::SkipDest},
    {"template", Cmd::SkipDest},
    {"themedata", Cmd::SkipDest},
    {"title", Cmd::SkipDest},
    {"txe", Cmd::SkipDest},
    {"u", Cmd::Unicode},
    {"uc", Cmd::UnicodeSkip},
    {"ul", Cmd::Underline},
    {"uld", Cmd::Underline},
    {"uldb", Cmd::Underline},
    {"ulnone", Cmd::UnderlineNone},
    {"ulth", Cmd::Underline},
    {"ulw", Cmd::Underline},
    {"ulwave", Cmd::Underline},
    {"userprops", Cmd::SkipDest},
    {"v", Cmd::Hidden},
    {"xe", Cmd::SkipDest},
    {"xmlnstbl", Cmd::SkipDest},
    {"zwj", Cmd::Char, 0x200D},
    {"zwnj", Cmd::Char, 0x200C},
};

// Strict less-than between neighbours rules out repeats in the whole table, because equal names
// would sit side by side in sorted order. A repeated name would take a second slot in kIndex that
// no lookup reaches, since the search stops at the first match.
constexpr bool sorted()
{
    for (std::size_t i = 1; i < std::size(kWords); ++i)
        if (!(kWords[i - 1].name < kWords[i].name))
            return false;
    return true;
}
static_assert(sorted(), "kWords must be sorted by name, without repeats");

// An open-addressing hash table over kWords, built at compile time: a lookup hashes
// the name once and usually compares one entry.
constexpr std::size_t kSlots = 512;

// FNV-1a in 32 bits; the unsigned multiplication wraps, as the hash intends. For example "b" gives
// 0xE70C2DE5, which modulo 512 starts the search at slot 485.
constexpr uint32_t hashName(std::string_view name)
{
    uint32_t h = 2166136261u;
    // The cast to uint8_t keeps bytes above 0x7F from being sign-extended where char is signed.
    for (char c : name)
        h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

constexpr std::array<int16_t, kSlots> kIndex = [] {
    std::array<int16_t, kSlots> t{};
    // -1 marks a free slot. The zeros left by t{} would not do, as 0 is the position of the first
    // entry.
    for (auto& slot : t)
        slot = -1;
    for (std::size_t i = 0; i < std::size(kWords); ++i) {
        // On a collision the entry moves to the next free slot, going from 511 back to 0.
        std::size_t at = hashName(kWords[i].name) % kSlots;
        while (t[at] >= 0)
            at = (at + 1) % kSlots;
        t[at] = int16_t(i);
    }
    return t;
}();

// This also makes the probing loops end: with fewer than 256 entries in 512 slots, a free one is
// always met. It keeps each position within int16_t too.
static_assert(std::size(kWords) < kSlots / 2, "keep the hash table sparse");

} // namespace

// The match is exact, including case. The result points into the constant table, so it stays valid
// for the whole run and is not the caller's to free.
const ControlWord* findControlWord(std::string_view name)
{
    for (std::size_t at = hashName(name) % kSlots;; at = (at + 1) % kSlots) {
        const int16_t i = kIndex[at];
        // A free slot proves the name is absent, because filling the table would have put it here
        // or earlier on this path.
        if (i < 0)
            return nullptr;
        if (kWords[std::size_t(i)].name == name)
            return &kWords[std::size_t(i)];
    }
}

} // namespace rtf
