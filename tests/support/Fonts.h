#pragma once
// Fonts as a font dialog answers them, in one line.
#include "base/FontPatch.h"
#include "model/SbFont.h"

#include <optional>

namespace testsupport {

// What a font dialog gives back: every value it chooses, and the colour when given.
// The stored font's own patch supplies the values; the dialog's size may be a
// fraction of a point, which a stored font cannot hold.
inline FontPatch dialogFont(const QString& name, double size, bool bold, bool italic,
                            bool underline, std::optional<uint32_t> color = std::nullopt)
{
    SbFont font;
    font.FontName = name;
    font.Bold = bold;
    font.Italic = italic;
    font.Underline = underline;
    FontPatch f = font.patch();
    f.size = size;
    f.color = color;
    return f;
}

} // namespace testsupport
