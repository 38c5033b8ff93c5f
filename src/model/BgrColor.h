#pragma once
#include <QColor>
#include <cstdint>

// Colours are kept as 0x00BBGGRR, the form the project file stores (SbFont::Color)
// and the editor's format queries give; these convert to and from Qt's colours.
inline QColor colorFromBgr(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline uint32_t bgrFromColor(const QColor& c)
{
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}
