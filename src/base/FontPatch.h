#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// A font as a set of attributes, each of which may be absent. What an absent one
// means depends on the use: a selection read with it mixed, a change that leaves it
// as it is, a search that does not look at it, a font dialog's preset that does not
// preset it. docformat::charFormatOf and docformat::fontPatchOf convert it to and
// from a character format; SbFont::patch and SbFont::apply to and from a stored font.
struct FontPatch
{
    std::optional<QString> name; // family
    std::optional<double> size;  // points
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeOut;
    std::optional<uint32_t> color; // 0x00BBGGRR

    // A patch of one attribute: FontPatch::of(&FontPatch::bold, true).
    template <class T, class V> static FontPatch of(std::optional<T> FontPatch::*field, V value)
    {
        FontPatch p;
        p.*field = T(value);
        return p;
    }

    bool any() const { return name || size || bold || italic || underline || strikeOut || color; }

    // Keeps the attributes other has the same, and empties the rest: folding the
    // patches of many characters this way leaves what they all share.
    void keepShared(const FontPatch& other)
    {
        keep(name, other.name);
        keep(size, other.size);
        keep(bold, other.bold);
        keep(italic, other.italic);
        keep(underline, other.underline);
        keep(strikeOut, other.strikeOut);
        keep(color, other.color);
    }

private:
    template <class T> static void keep(std::optional<T>& mine, const std::optional<T>& theirs)
    {
        if (mine != theirs)
            mine.reset();
    }
};
