#include "chords/GridGeometry.h"

#include <gtest/gtest.h>

using namespace chordgrid;

namespace {

struct RectCase
{
    const char* name;
    Metrics m;
    int index;
    TwipRect expected;
};

class ButtonRects : public ::testing::TestWithParam<RectCase>
{
};

// W = 4500 twips (301 px wide), H = 195 twips (13 px): rows are Int(292.5) = 292
// high and row tops truncate on their own (row 3 at Int(877.5) = 877). The wide
// rows start 120 twips below button 34 (top 1755, height 292): at 2167.
const Metrics Odd{4500, 195};

const RectCase Rects[] = {
    {"FirstNarrow", Odd, 0, {0, 0, 900, 292}},
    {"NarrowColumnAndRow", Odd, 13, {2700, 585, 900, 292}},
    {"RowTopTruncatesAlone", Odd, 15, {0, 877, 900, 292}},
    {"LastNarrow", Odd, 34, {3600, 1755, 900, 292}},
    // The column is the wide button's own index mod 3: 35 sits on the right.
    {"WideRowOrder35", Odd, 35, {3000, 2167, 1500, 292}},
    {"WideRowOrder36", Odd, 36, {0, 2167, 1500, 292}},
    {"WideRowOrder37", Odd, 37, {1500, 2167, 1500, 292}},
    {"SecondWideRow", Odd, 38, {3000, 2167 + 292, 1500, 292}},
    {"FourthWideRow", Odd, 46, {1500, 2167 + 877, 1500, 292}},
    // Round(W) halves to even and the width keeps its fraction; lefts truncate.
    {"WidthFromRoundedW", {1002.5, 200}, 1, {200, 0, 200.4, 300}},
    {"WideLeftTruncates", {1001, 200}, 38, {667, 300 * 7 + 120 + 300, 1001.0 / 3, 300}},
};

TEST_P(ButtonRects, FollowTheTable)
{
    const RectCase& c = GetParam();
    const TwipRect r = buttonRect(c.index, c.m);
    EXPECT_DOUBLE_EQ(r.left, c.expected.left);
    EXPECT_DOUBLE_EQ(r.top, c.expected.top);
    EXPECT_DOUBLE_EQ(r.width, c.expected.width);
    EXPECT_DOUBLE_EQ(r.height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(Grid, ButtonRects, ::testing::ValuesIn(Rects),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(GridGeometry, MetricsAndPixelRects)
{
    const Metrics m = metricsFromPixels(301, 13);
    EXPECT_DOUBLE_EQ(m.W, 4500);
    EXPECT_DOUBLE_EQ(m.H, 195);
    // 900 x 292 twips at (900, 292): pixels 60..120 by 19..38, both ends included,
    // so the outline is shared with the neighbours.
    EXPECT_EQ(pixelRect(buttonRect(6, m)), QRect(QPoint(60, 19), QPoint(120, 38)));
    EXPECT_EQ(pixelRect(buttonRect(7, m)).left(), pixelRect(buttonRect(6, m)).right());
}

struct HitCase
{
    const char* name;
    double x, y;
    int expected;
};

class HitTests : public ::testing::TestWithParam<HitCase>
{
};

const HitCase Hits[] = {
    {"Origin", 0, 0, 0},
    {"InsideNarrow", 1000, 300, 6},
    {"SharedEdgeGoesToLowerIndex", 900, 0, 0},
    {"RightEdgeIncluded", 4500, 0, 4},
    {"BottomEdgeOfGridIncluded", 0, 1755 + 292, 30},
    {"GapBetweenNarrowAndWide", 100, 2100, -1},
    {"WideRowLeftIsButton36", 10, 2200, 36},
    {"WideRowRightIsButton35", 4400, 2200, 35},
    {"LastDrawnButton", 2000, 2167 + 877 + 10, 46},
    // Slots 47..50 lie below the fourth wide row but are never drawn.
    {"UndrawnSlotsAreNotHit", 2000, 2167 + 4 * 292 + 10, -1},
    {"RightOfTheGrid", 4501, 10, -1},
    {"NegativePoint", -1, 10, -1},
};

TEST_P(HitTests, FindTheFirstButton)
{
    const HitCase& c = GetParam();
    EXPECT_EQ(hitTest(c.x, c.y, Odd), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Grid, HitTests, ::testing::ValuesIn(Hits),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(GridGeometry, NeighboursFollowTheRowsOnScreen)
{
    const struct
    {
        int from, dx, dy, to;
    } cases[] = {
        // Along the narrow rows, stopping at the edges.
        {0, 1, 0, 1},
        {1, -1, 0, 0},
        {0, -1, 0, 0},
        {4, 1, 0, 4},
        {0, 0, 1, 5},
        {0, 0, -1, 0},
        // Across the gap into the wide rows and back.
        {32, 0, 1, 37},
        {30, 0, 1, 36},
        {35, 0, -1, 34},
        // A wide row reads 36 37 35 on screen.
        {36, 1, 0, 37},
        {37, 1, 0, 35},
        {35, 1, 0, 35},
        // Down to the last drawn row and no further; no button, no move.
        {36, 0, 1, 39},
        {45, 0, 1, 45},
        {-1, 1, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(neighbour(c.from, c.dx, c.dy, Odd), c.to)
            << c.from << " by " << c.dx << "," << c.dy;
}

TEST(GridGeometry, LabelsAreCutAtTheRight)
{
    const auto tenEach = [](const QString& s) { return 10.0 * s.size(); };
    EXPECT_EQ(fitLabel(QStringLiteral("Cm(maj7)"), 35, tenEach), QStringLiteral("Cm("));
    EXPECT_EQ(fitLabel(QStringLiteral("G7"), 20, tenEach), QStringLiteral("G7"));
    EXPECT_EQ(fitLabel(QStringLiteral("G7"), 5, tenEach), QString());
    EXPECT_EQ(fitLabel(QString(), -4, tenEach), QString());
    // A character outside the basic plane goes whole, never half a surrogate pair.
    const QString clef = QStringLiteral("A") + QString::fromUcs4(U"\U0001D11E");
    EXPECT_EQ(fitLabel(clef, 25, tenEach), QStringLiteral("A"));
}

} // namespace
