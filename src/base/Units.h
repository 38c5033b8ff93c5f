#pragma once

// The units song documents and sheets are measured in.
namespace units {

// RTF, the layout and the drawing surfaces measure in twips: 1/1440 inch, 1/20 point.
constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPoint = 20;
constexpr int PointsPerInch = TwipsPerInch / TwipsPerPoint;
// Paragraph indents in a QTextDocument count pixels at 96 per inch, 15 twips each.
constexpr int PixelsPerInch = 96;
constexpr int TwipsPerPixel = TwipsPerInch / PixelsPerInch;

// The page size is the book's paper (Paper.h); Letter when it says nothing.

// A paragraph's alignment, as documents, the layout and the sheets number it.
enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

} // namespace units
