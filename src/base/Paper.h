#pragma once
#include <QString>
#include <optional>

// The paper a book is laid out and printed on. Lengths are twips (1/1440 inch); the
// width and height are the sheet's as it is named (portrait), and landscape turns it.
namespace paper {

enum class Size { Letter, A4, A5, Legal, Custom };
enum class Unit { Inches, Millimetres };

// A custom sheet's sides lie within these bounds, in inches.
constexpr double MinSideInches = 2.0;
constexpr double MaxSideInches = 48.0;

struct Paper
{
    Size size = Size::Letter;
    float width = 12240;  // 8.5 inches
    float height = 15840; // 11 inches
    bool landscape = false;
    Unit unit = Unit::Inches; // how the sides are shown and typed

    // The page as laid out: landscape swaps the sides.
    float pageWidth() const { return landscape ? height : width; }
    float pageHeight() const { return landscape ? width : height; }

    bool operator==(const Paper& o) const
    {
        return size == o.size && width == o.width && height == o.height &&
               landscape == o.landscape && unit == o.unit;
    }
    bool operator!=(const Paper& o) const { return !(*this == o); }
};

// A named sheet, portrait, shown in its usual unit (inches for Letter and Legal,
// millimetres for the ISO sizes). Custom gives Letter's sides.
Paper named(Size size);
// A custom sheet of the given sides in unit.
Paper custom(double width, double height, Unit unit);

double toTwips(double length, Unit unit);
double fromTwips(float twips, Unit unit);

// "Letter", "A4", "A5", "Legal", "Custom".
QString sizeName(Size size);
// "in" or "mm".
QString unitSuffix(Unit unit);

// The batch tool's paper option: a4, letter, a5, legal (any case) or WxH with the
// unit in or mm ("210x297mm", "6x9in"); nullopt for anything else or sides outside
// MinSideInches..MaxSideInches.
std::optional<Paper> parse(const QString& text);
// The side lengths as the user reads them: "8.5 x 11 in", "210 x 297 mm".
QString describe(const Paper& paper);

} // namespace paper
