#pragma once
#include "base/Paper.h"

#include <vector>

// Placing the pages of a document two to a sheet side: 2-up in reading order, or as
// a booklet, whose sheets, printed on both sides and folded in the middle, read in
// order. Pages count from 0; a place without a page is -1 (a blank half).
namespace imposition {

// How the pages of a document go onto the sheets.
enum class Layout {
    OnePerSheet, // each page a sheet side of its own
    TwoUp,       // two pages side by side, in reading order
    Booklet,     // two pages a side in booklet order, for folding
};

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

// The sides of the layout (twoUp or booklet; one page a side for OnePerSheet).
std::vector<SheetSide> sides(Layout layout, int pages);

// The sheet two pages of a paper go on, and where each lands. Lengths are twips
// from the sheet's top-left corner as it is printed.
struct Sheet
{
    paper::Paper paper; // the sheet, turned as it is printed
    // A standard sheet twice the page (A5 pages on A4, half-Letter on Letter, A4 on
    // A3, Letter on Tabloid); false when there is none and the pages are scaled to
    // fit the halves of the book's own paper turned.
    bool doubleSize = true;
    float scale = 1;      // of the pages on the sheet
    bool stacked = false; // landscape pages, one above the other; else side by side
    float x[2] = {0, 0};  // top-left of the first (left or top) and second page
    float y[2] = {0, 0};
    float pageWidth = 0; // the page as laid out, unscaled
    float pageHeight = 0;
    float sheetWidth = 0; // the sheet as printed
    float sheetHeight = 0;
};

// The sheet for pages of the paper given, in whole points as the PDF and the
// printer make pages. Booklet pages meet at the fold; 2-up pages are centred in
// their halves.
Sheet sheetFor(const paper::Paper& page, Layout layout);

} // namespace imposition
