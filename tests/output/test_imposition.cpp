// Pages two to a sheet side: 2-up in reading order and booklets that read in order
// once folded.
#include "output/Imposition.h"

#include <gtest/gtest.h>

namespace {

using Sides = std::vector<std::pair<int, int>>;

Sides sides(const std::vector<imposition::SheetSide>& in)
{
    Sides out;
    for (const auto& s : in)
        out.emplace_back(s.left, s.right);
    return out;
}

TEST(Imposition, BookletOrderFor4_5And8Pages)
{
    // One sheet: front 4|1, back 2|3 (pages from 1 in the comments, from 0 below).
    EXPECT_EQ(sides(imposition::booklet(4)), (Sides{{3, 0}, {1, 2}}));
    // Five pages take two sheets; the last three halves are blank.
    EXPECT_EQ(sides(imposition::booklet(5)), (Sides{{-1, 0}, {1, -1}, {-1, 2}, {3, 4}}));
    EXPECT_EQ(sides(imposition::booklet(8)), (Sides{{7, 0}, {1, 6}, {5, 2}, {3, 4}}));
    EXPECT_TRUE(imposition::booklet(0).empty());
    EXPECT_EQ(sides(imposition::booklet(1)), (Sides{{-1, 0}, {-1, -1}}));
}

TEST(Imposition, TwoUpInReadingOrder)
{
    EXPECT_EQ(sides(imposition::twoUp(3)), (Sides{{0, 1}, {2, -1}}));
    EXPECT_EQ(sides(imposition::twoUp(4)), (Sides{{0, 1}, {2, 3}}));
    EXPECT_TRUE(imposition::twoUp(0).empty());
}

// Every page of a booklet appears exactly once, on the sheets four pages a sheet
// need.
TEST(Imposition, EveryBookletPageOnce)
{
    for (int pages = 1; pages <= 37; ++pages) {
        SCOPED_TRACE(pages);
        std::vector<int> seen(size_t(pages), 0);
        const auto all = imposition::booklet(pages);
        EXPECT_EQ(int(all.size()), (pages + 3) / 4 * 2);
        for (const auto& s : all)
            for (int p : {s.left, s.right})
                if (p >= 0)
                    ++seen[size_t(p)];
        for (int c : seen)
            EXPECT_EQ(c, 1);
    }
}

} // namespace
