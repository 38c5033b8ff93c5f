#include "Imposition.h"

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

} // namespace imposition
