#pragma once
// Fonts as a font dialog answers them, in one line.
#include "base/FontPatch.h"

#include <optional>

namespace testsupport {

// What a font dialog gives back: every value it chooses, and the colour when given.
inline FontPatch dialogFont(const QString& name, double size, bool bold, bool italic,
                            bool underline, std::optional<uint32_t> color = std::nullopt)
{
    FontPatch f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    f.color = color;
    return f;
}

} // namespace testsupport
