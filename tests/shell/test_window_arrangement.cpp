// Cascaded song windows and splitters restored on a smaller screen.
#include "shell/WindowArrangement.h"

#include <gtest/gtest.h>

namespace {

namespace wa = windowarrangement;

TEST(WindowArrangement, CascadeKeepsEveryWindowReadableAndInsideTheArea)
{
    struct Row
    {
        const char* name;
        QSize area;
        int count;
        QSize size;     // of every window
        int lastOffset; // of the last window, down and right
    };
    const Row rows[] = {
        {"one window fills the area", {900, 600}, 1, {900, 600}, 0},
        {"three windows share it, one title bar apart", {900, 600}, 3, {850, 550}, 50},
        // Twenty steps would leave 400 x 100: the windows keep two thirds of the
        // area, and the cascade starts again at the top left when it reaches the edge.
        {"many windows stay two thirds of the area", {900, 600}, 20, {600, 400}, (19 % 9) * 25},
    };
    for (const Row& r : rows) {
        const std::vector<QRect> rects = wa::cascade(r.area, r.count, 25);
        ASSERT_EQ(int(rects.size()), r.count) << r.name;
        for (const QRect& rect : rects) {
            EXPECT_EQ(rect.size(), r.size) << r.name;
            EXPECT_TRUE(QRect(QPoint(0, 0), r.area).contains(rect)) << r.name;
        }
        EXPECT_EQ(rects.back().topLeft(), QPoint(r.lastOffset, r.lastOffset)) << r.name;
        if (r.count > 1) {
            EXPECT_EQ(rects[1].topLeft(), QPoint(25, 25)) << r.name;
        }
    }
    EXPECT_TRUE(wa::cascade({900, 600}, 0, 25).empty());
    EXPECT_TRUE(wa::cascade({0, 0}, 2, 25).empty());
}

TEST(WindowArrangement, ARestoredSplitterLeavesRoomForTheSecondPart)
{
    struct Row
    {
        const char* name;
        int stored, total, leastFirst, leastSecond, expected;
    };
    const Row rows[] = {
        {"fits as stored", 228, 700, 60, 120, 228},
        {"saved on a taller screen: the grid keeps its least", 933, 560, 60, 120, 440},
        {"never below the first part's least", 10, 560, 60, 120, 60},
        {"a window too small for both shares it", 500, 90, 60, 120, 30},
        {"not laid out yet: kept", 500, 0, 60, 120, 500},
    };
    for (const Row& r : rows)
        EXPECT_EQ(wa::clampSplit(r.stored, r.total, r.leastFirst, r.leastSecond), r.expected)
            << r.name;
}

} // namespace
