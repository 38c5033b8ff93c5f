#pragma once
#include <vector>

// Placing the pages of a document two to a sheet side: 2-up in reading order, or as
// a booklet, whose sheets, printed on both sides and folded in the middle, read in
// order. Pages count from 0; a place without a page is -1 (a blank half).
namespace imposition {

struct SheetSide
{
    int left = -1;
    int right = -1;
};

// Pages 0 and 1 on the first side, 2 and 3 on the next, ...
std::vector<SheetSide> twoUp(int pages);

// Saddle-stitched: the pages made up to a multiple of four with blanks at the end,
// each sheet giving a front side (last, first) and a back side (second, second to
// last), from the outer sheet inwards; the sides in printing order, front then back.
std::vector<SheetSide> booklet(int pages);

} // namespace imposition
