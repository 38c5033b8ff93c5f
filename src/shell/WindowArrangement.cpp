/*
 * Works out window rectangles and splitter sizes by integer arithmetic alone, keeping no state.
 */
#include "WindowArrangement.h"

#include <algorithm>

namespace windowarrangement {

// For 900 x 600, 20 windows and step 30, the steps leave too little, so the size is 600 x 400;
// min(300, 200) / 30 + 1 gives 7 per round, and window 8 returns to the corner.
std::vector<QRect> cascade(QSize area, int count, int step)
{
    std::vector<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    step = std::max(1, step);
    const auto side = [&](int room) {
        const int least = room * 2 / 3;
        return std::clamp(room - (count - 1) * step, std::min(least, room), room);
    };
    const int w = side(area.width());
    const int h = side(area.height());
    const int perRound = std::max(1, std::min(area.width() - w, area.height() - h) / step + 1);
    rects.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const int k = i % perRound;
        rects.emplace_back(k * step, k * step, w, h);
    }
    return rects;
}

int clampSplit(int stored, int total, int leastFirst, int leastSecond)
{
    if (total <= 0)
        return std::max(0, stored);
    // Total 300 with least sizes 200 and 400 gives 100; qint64 keeps the product from overflowing.
    if (leastFirst + leastSecond > total)
        return leastFirst + leastSecond > 0
                   ? int(qint64(total) * leastFirst / (leastFirst + leastSecond))
                   : total / 2;
    return std::clamp(stored, leastFirst, total - leastSecond);
}

} // namespace windowarrangement
