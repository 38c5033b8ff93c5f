#include "Imposition.h"

#include "PaperPage.h"
#include "base/Units.h"

#include <QRect>
#include <algorithm>
#include <cmath>

namespace imposition {

std::vector<SheetSide> twoUp(int pages)
{
    std::vector<SheetSide> sides;
    for (int p = 0; p < pages; p += 2)
        sides.push_back({p, p + 1 < pages ? p + 1 : -1});
    return sides;
}

std::vector<SheetSide> booklet(int pages)
{
    std::vector<SheetSide> sides;
    if (pages <= 0)
        return sides;
    const int n = (pages + 3) / 4 * 4;
    const auto page = [pages](int p) { return p < pages ? p : -1; };
    for (int sheet = 0; sheet < n / 4; ++sheet) {
        sides.push_back({page(n - 1 - 2 * sheet), page(2 * sheet)});
        sides.push_back({page(2 * sheet + 1), page(n - 2 - 2 * sheet)});
    }
    return sides;
}

std::vector<SheetSide> sides(Layout layout, int pages)
{
    switch (layout) {
    case Layout::TwoUp:
        return twoUp(pages);
    case Layout::Booklet:
        return booklet(pages);
    case Layout::OnePerSheet:
        break;
    }
    std::vector<SheetSide> one;
    for (int p = 0; p < pages; ++p)
        one.push_back({p, -1});
    return one;
}

namespace {
constexpr float TwipsPerPoint = float(units::TwipsPerInch) / 72;

// The page's sides as the surfaces make them: whole points.
void sidesOf(const paper::Paper& paper, float& width, float& height)
{
    const QRect points = pageLayoutOf(paper).fullRectPoints();
    width = float(points.width()) * TwipsPerPoint;
    height = float(points.height()) * TwipsPerPoint;
}

// The standard sheets a page may be doubled onto, portrait, smallest first.
std::vector<paper::Paper> standardSheets()
{
    return {paper::named(paper::Size::A5),
            paper::named(paper::Size::A4),
            paper::custom(297, 420, paper::Unit::Millimetres), // A3
            paper::named(paper::Size::Letter),
            paper::named(paper::Size::Legal),
            paper::custom(11, 17, paper::Unit::Inches)}; // Tabloid
}

// The standard sheet whose sides are those given (portrait, either order) within a
// few millimetres, as A4 is two A5 pages with a millimetre to spare.
std::optional<paper::Paper> standardSheet(float a, float b)
{
    const float shortSide = std::min(a, b), longSide = std::max(a, b);
    const float tolerance = float(paper::toTwips(3, paper::Unit::Millimetres));
    for (const paper::Paper& s : standardSheets())
        if (std::fabs(s.width - shortSide) <= tolerance &&
            std::fabs(s.height - longSide) <= tolerance)
            return s;
    return std::nullopt;
}
} // namespace

Sheet sheetFor(const paper::Paper& page, Layout layout)
{
    Sheet sheet;
    sidesOf(page, sheet.pageWidth, sheet.pageHeight);
    const float pw = sheet.pageWidth, ph = sheet.pageHeight;
    if (layout == Layout::OnePerSheet) {
        sheet.paper = page;
        sheet.sheetWidth = pw;
        sheet.sheetHeight = ph;
        return sheet;
    }
    // Portrait pages go side by side, landscape ones one above the other, so that
    // the two make a sheet of about the same proportions.
    sheet.stacked = pw > ph;
    const float wantWidth = sheet.stacked ? pw : 2 * pw;
    const float wantHeight = sheet.stacked ? 2 * ph : ph;
    if (std::optional<paper::Paper> standard = standardSheet(wantWidth, wantHeight)) {
        sheet.paper = *standard;
        sheet.paper.landscape = wantWidth > wantHeight;
    } else {
        sheet.doubleSize = false;
        sheet.paper = page;
        sheet.paper.landscape = !page.landscape;
    }
    sidesOf(sheet.paper, sheet.sheetWidth, sheet.sheetHeight);
    const float W = sheet.sheetWidth, H = sheet.sheetHeight;
    // Each page takes half the sheet; a page a little larger than its half (A5 is a
    // millimetre wider than half A4) is scaled down to fit, never up.
    const float halfW = sheet.stacked ? W : W / 2;
    const float halfH = sheet.stacked ? H / 2 : H;
    sheet.scale = std::min({1.0f, halfW / pw, halfH / ph});
    const float sw = pw * sheet.scale, sh = ph * sheet.scale;
    // Booklet pages meet at the fold; 2-up pages stand in the middle of their halves.
    const bool atFold = layout == Layout::Booklet;
    if (!sheet.stacked) {
        const float gap = halfW - sw;
        sheet.x[0] = atFold ? gap : gap / 2;
        sheet.x[1] = halfW + (atFold ? 0 : gap / 2);
        sheet.y[0] = sheet.y[1] = (H - sh) / 2;
    } else {
        const float gap = halfH - sh;
        sheet.y[0] = atFold ? gap : gap / 2;
        sheet.y[1] = halfH + (atFold ? 0 : gap / 2);
        sheet.x[0] = sheet.x[1] = (W - sw) / 2;
    }
    return sheet;
}

} // namespace imposition
