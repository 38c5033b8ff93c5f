#pragma once

// The units song documents and sheets are measured in, and the page they are laid out on.
namespace units {

// RTF, the layout and the drawing surfaces measure in twips: 1/1440 inch, 1/20 point.
constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPoint = 20;
constexpr int PointsPerInch = TwipsPerInch / TwipsPerPoint;
// Paragraph indents in a QTextDocument count pixels at 96 per inch, 15 twips each.
constexpr int PixelsPerInch = 96;
constexpr int TwipsPerPixel = TwipsPerInch / PixelsPerInch;

// Song sheets, the index and the contents are laid out on a Letter page.
constexpr float PageWidthInches = 8.5f;
constexpr float PageHeightInches = 11.0f;
constexpr float PageWidthTwips = PageWidthInches * TwipsPerInch;   // 12240
constexpr float PageHeightTwips = PageHeightInches * TwipsPerInch; // 15840

// A paragraph's alignment, as documents, the layout and the sheets number it.
enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

} // namespace units
