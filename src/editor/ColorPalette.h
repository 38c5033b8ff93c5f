#pragma once
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>

// The colour palette's squares and geometry, in pixels (15 twips each): 32 squares
// in 4 rows of 8, 16 pixels wide, 20 apart, starting 8 from the top left.
namespace colorpalette {

constexpr int Count = 32;
constexpr int Columns = 8;

// The colours left to right, top to bottom, as 0x00BBGGRR.
const std::array<uint32_t, Count>& colors();

QRect squareRect(int index);
// The square under p, or -1 over the background.
int squareAt(QPoint p);
QSize windowSize();

// Whether the palette stays open with the pointer at `pointer` (screen
// coordinates): within its left and right edges, and from the top of the control
// that opened it down to its own bottom edge.
bool keepsOpen(const QRect& paletteOnScreen, int controlTop, QPoint pointer);

} // namespace colorpalette
