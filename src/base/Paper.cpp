/*
 * Builds paper sizes from names, typed text or side lengths, and turns them back into text.
 * Lengths come in as inches or millimetres, pass through toTwips and are rounded to whole twips in
 * the Paper. The Sheets table drives both named and parse, so a sheet added there needs its own
 * text in sizeName to be recognised when typed. describe goes the other way, in the unit the Paper
 * carries.
 */
#include "Paper.h"

#include "Units.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace paper {
namespace {
constexpr double MillimetresPerInch = 25.4;

// Sides in millimetres for the ISO sheets, inches for the others.
struct NamedSheet
{
    Size size;
    double width, height;
    Unit unit;
};
constexpr NamedSheet Sheets[] = {
    {Size::Letter, 8.5, 11, Unit::Inches},
    {Size::A4, 210, 297, Unit::Millimetres},
    {Size::A5, 148, 210, Unit::Millimetres},
    {Size::Legal, 8.5, 14, Unit::Inches},
};

// The C locale keeps the decimal point whatever the user's language, and 'g' drops trailing zeros,
// so 8.5 is not shown as 8.50.
QString number(double v)
{
    return QLocale::c().toString(v, 'g', 6);
}
} // namespace

double toTwips(double length, Unit unit)
{
    return unit == Unit::Millimetres ? length / MillimetresPerInch * units::TwipsPerInch
                                     : length * units::TwipsPerInch;
}

double fromTwips(float twips, Unit unit)
{
    const double inches = double(twips) / units::TwipsPerInch;
    return unit == Unit::Millimetres ? inches * MillimetresPerInch : inches;
}

Paper named(Size size)
{
    for (const NamedSheet& s : Sheets)
        if (s.size == size) {
            Paper p;
            p.size = size;
            // A4's 210 mm come to 11905.51 twips and are stored as 11906.
            p.width = float(std::round(toTwips(s.width, s.unit)));
            p.height = float(std::round(toTwips(s.height, s.unit)));
            p.unit = s.unit;
            return p;
        }
    // Custom has no row in Sheets, so it ends here with the default sides of Paper.
    Paper p;
    p.size = Size::Custom;
    return p;
}

Paper custom(double width, double height, Unit unit)
{
    Paper p;
    p.size = Size::Custom;
    p.width = float(std::round(toTwips(width, unit)));
    p.height = float(std::round(toTwips(height, unit)));
    p.unit = unit;
    return p;
}

QString sizeName(Size size)
{
    switch (size) {
    case Size::Letter:
        return QStringLiteral("Letter");
    case Size::A4:
        return QStringLiteral("A4");
    case Size::A5:
        return QStringLiteral("A5");
    case Size::Legal:
        return QStringLiteral("Legal");
    case Size::Custom:
        break;
    }
    return QStringLiteral("Custom");
}

QString unitSuffix(Unit unit)
{
    return unit == Unit::Millimetres ? QStringLiteral("mm") : QStringLiteral("in");
}

std::optional<Paper> parse(const QString& text)
{
    const QString t = text.trimmed().toLower();
    for (const NamedSheet& s : Sheets)
        if (t == sizeName(s.size).toLower())
            return named(s.size);
    // The text is already lower case, so "6 X 9IN" matches too. Signs, exponents and a missing
    // unit do not.
    static const QRegularExpression sides(
        QStringLiteral("^(\\d+(?:\\.\\d+)?)\\s*x\\s*(\\d+(?:\\.\\d+)?)\\s*(in|mm)$"));
    const QRegularExpressionMatch m = sides.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const Unit unit = m.captured(3) == QLatin1String("mm") ? Unit::Millimetres : Unit::Inches;
    const double w = QLocale::c().toDouble(m.captured(1));
    const double h = QLocale::c().toDouble(m.captured(2));
    const double low = toTwips(MinSideInches, Unit::Inches);
    const double high = toTwips(MaxSideInches, Unit::Inches);
    // The bounds are 2880 and 69120 twips. The half twip of slack keeps a side typed in
    // millimetres at the very limit, such as 50.8mm, from being refused over a conversion error.
    for (double side : {toTwips(w, unit), toTwips(h, unit)})
        if (side < low - 0.5 || side > high + 0.5)
            return std::nullopt;
    return custom(w, h, unit);
}

QString describe(const Paper& p)
{
    const double w = fromTwips(p.width, p.unit);
    const double h = fromTwips(p.height, p.unit);
    // Millimetres are shown whole, inches to the hundredth.
    const int decimals = p.unit == Unit::Millimetres ? 0 : 2;
    // Rounding hides what whole twips add: A4's 11906 twips convert back to 210.009 mm and are
    // shown as 210.
    auto side = [&](double v) {
        const double f = std::pow(10.0, decimals);
        return number(std::round(v * f) / f);
    };
    return QStringLiteral("%1 x %2 %3").arg(side(w), side(h), unitSuffix(p.unit));
}

} // namespace paper
