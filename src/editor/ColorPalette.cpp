/*
 * Lays out a grid of colour squares and maps between a square's index, its colour and its pixels.
 * squareRect holds the geometry; squareAt and windowSize derive from it, so both follow when the
 * constants change.
 */
#include "ColorPalette.h"

namespace colorpalette {

namespace {
constexpr int kSide = 16;
constexpr int kPitch = 20;
constexpr int kMargin = 8;

// Swaps the red and blue bytes and keeps green: 0xFF8000 becomes 0x0080FF.
constexpr uint32_t bgr(uint32_t rgb)
{
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}
} // namespace

const std::array<uint32_t, Count>& colors()
{
    static const std::array<uint32_t, Count> table = {
        bgr(0xFFFFFF), bgr(0xFFC0C0), bgr(0xFFE0C0), bgr(0xFFFFC0), bgr(0xC0FFC0), bgr(0xC0FFFF),
        bgr(0xC0C0FF), bgr(0xFFC0FF), bgr(0xC0C0C0), bgr(0xFF0000), bgr(0xFF8000), bgr(0xFFFF00),
        bgr(0x00FF00), bgr(0x00FFFF), bgr(0x0000FF), bgr(0xFF00FF), bgr(0x808080), bgr(0xC00000),
        bgr(0xC04000), bgr(0xC0C000), bgr(0x00C000), bgr(0x00C0C0), bgr(0x0000C0), bgr(0xC000C0),
        bgr(0x000000), bgr(0x800000), bgr(0x804000), bgr(0x808000), bgr(0x008000), bgr(0x008080),
        bgr(0x000080), bgr(0x800080),
    };
    return table;
}

QRect squareRect(int index)
{
    if (index < 0 || index >= Count)
        return {};
    // Index 9 is column 1, row 1, so its corner is at 8 + 20 = 28 both ways.
    return QRect(kMargin + (index % Columns) * kPitch, kMargin + (index / Columns) * kPitch, kSide,
                 kSide);
}

int squareAt(QPoint p)
{
    for (int i = 0; i < Count; ++i) {
        // The 4-pixel gaps between squares belong to no square.
        if (squareRect(i).contains(p))
            return i;
    }
    return -1;
}

QSize windowSize()
{
    // QRect::right() is the last pixel inside, hence the + 1: square 31 ends at x 163, giving a
    // width of 163 + 1 + 8 = 172.
    const QRect last = squareRect(Count - 1);
    return QSize(last.right() + 1 + kMargin, last.bottom() + 1 + kMargin);
}

bool keepsOpen(const QRect& paletteOnScreen, int controlTop, QPoint pointer)
{
    return pointer.x() >= paletteOnScreen.left() && pointer.x() <= paletteOnScreen.right() &&
           pointer.y() >= controlTop && pointer.y() <= paletteOnScreen.bottom();
}

} // namespace colorpalette
