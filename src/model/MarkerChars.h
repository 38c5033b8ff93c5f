#pragma once
#include <QChar>
#include <cstdint>

// The song markup characters, held in documents as these Unicode characters
// (Windows-1252 bytes 139, 155, 171, 187 and 182 in RTF and project files).
namespace markup {
constexpr char16_t ChordOpen = 0x2039;   // ‹
constexpr char16_t ChordClose = 0x203A;  // ›
constexpr char16_t LayoutOpen = 0x00AB;  // «
constexpr char16_t LayoutClose = 0x00BB; // »
constexpr char16_t PageBreak = 0x00B6;   // ¶

// The colours markers are shown in, brackets included (0x00BBGGRR): chord markers
// red, layout markers blue. The editor, imports and markup::colorMarkers all use these.
constexpr uint32_t ChordMarkerColor = 0x0000FF;
constexpr uint32_t LayoutMarkerColor = 0xFF0000;

inline bool isMarker(QChar c)
{
    const char16_t u = c.unicode();
    return u == ChordOpen || u == ChordClose || u == LayoutOpen || u == LayoutClose ||
           u == PageBreak;
}
} // namespace markup
