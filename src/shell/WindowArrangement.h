#pragma once
#include <QRect>
#include <QSize>
#include <vector>

// Where the Window menu puts song windows, and how far a stored splitter may go on
// this screen: plain geometry in pixels, free of widgets.
namespace windowarrangement {

// Cascade: every window one step down and right of the one before, all of one
// size, so that each title bar shows. The size is the area less the steps of the
// others, but never less than two thirds of the area in either direction (room
// for a verse); when the steps would push a window past the area's edge, the
// cascade starts again at the top left.
std::vector<QRect> cascade(QSize area, int count, int step);

// A splitter's first part restored from a stored size: at least leastFirst and at
// most what leaves leastSecond for the second part, within total. When total
// cannot hold both least sizes, the first part gets the share of total they give it.
int clampSplit(int stored, int total, int leastFirst, int leastSecond);

} // namespace windowarrangement
