#pragma once
#include "base/Units.h"

#include <QRect>
#include <QString>
#include <functional>

class SbLayout;

// Where the chord grid's buttons sit and which one a point falls on. The grid has
// seven rows of five narrow buttons (0..34) for short chord names and, below a
// gap, rows of three wide buttons (35..) for long ones. Positions are in twips
// (15 to a pixel), the unit the layout rules are written in, so every widget size
// gives the same rounding as the rules.
namespace chordgrid {

using units::TwipsPerPixel;
constexpr int NarrowButtons = 35;
// Buttons 0..46 are drawn and can be clicked. A layout stores 51 chords, but slots
// 47..50 would sit in a fifth wide row that is never drawn, so they are not
// clickable either: a click on blank space below the grid does nothing.
constexpr int DrawnButtons = 47;
// Gap between the narrow and the wide rows.
constexpr int WideGapTwips = 120;

struct TwipRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The grid's measures in twips: W is the inner width minus one pixel, H the height
// of one line of text in the grid's font.
struct Metrics
{
    double W = 0;
    double H = 0;
};
Metrics metricsFromPixels(int innerWidthPx, int lineHeightPx);

// The rectangle of button i (0..50).
TwipRect buttonRect(int i, const Metrics& m);
// The rectangle as whole pixels, one pixel wider and taller than its twip extent so
// that neighbours share their outline.
QRect pixelRect(const TwipRect& r);
// The first drawn button whose rectangle holds the point (edges included), or -1.
int hitTest(double xTwips, double yTwips, const Metrics& m);
int hitTestPixel(const QPoint& p, const Metrics& m);

// The drawn button next to index in a direction (dx, dy each -1, 0 or 1), found by
// stepping from the button's centre across its edge; index itself when there is none
// that way. Up from a wide button reaches the narrow rows across the gap.
int neighbour(int index, int dx, int dy, const Metrics& m);

// The label as it fits: whole characters dropped from the end while its width
// exceeds maxWidth. A surrogate pair is dropped as one character.
QString fitLabel(const QString& text, double maxWidth,
                 const std::function<double(const QString&)>& widthOf);

// The heading over the grid, wherever it is set (showing a layout, a key change,
// a rename): the layout's title and its key text, "Layout1 (Bb)".
QString caption(const SbLayout& layout);

} // namespace chordgrid
