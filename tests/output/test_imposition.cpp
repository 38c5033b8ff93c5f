// Pages two to a sheet side: 2-up in reading order and booklets that read in order
// once folded.
#include "output/Imposition.h"
#include "output/PaperPage.h"

#include <QRect>
#include <QSize>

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

// The sheet two pages go on: a standard sheet twice the page where there is one,
// else the book's paper turned with the pages scaled into its halves.
TEST(Imposition, SheetTwiceThePageElseThePaperTurned)
{
    using paper::Size;
    paper::Paper a5Landscape = paper::named(Size::A5);
    a5Landscape.landscape = true;
    const struct
    {
        const char* name;
        paper::Paper page;
        QSize sheetPoints; // as printed
        bool doubleSize, stacked;
        float scale;
    } rows[] = {
        {"A5 on A4", paper::named(Size::A5), {842, 595}, true, false, 1},
        {"half-Letter on Letter",
         paper::custom(5.5, 8.5, paper::Unit::Inches),
         {792, 612},
         true,
         false,
         1},
        {"A4 on A3", paper::named(Size::A4), {1191, 842}, true, false, 1},
        {"Letter on Tabloid", paper::named(Size::Letter), {1224, 792}, true, false, 1},
        {"A5 landscape above each other on A4", a5Landscape, {595, 842}, true, true, 1},
        // Legal has no sheet twice its size: Legal landscape, pages at 8.5/14.
        {"Legal turned", paper::named(Size::Legal), {1008, 612}, false, false, 612.0f / 1008},
        {"6x9 in turned",
         paper::custom(6, 9, paper::Unit::Inches),
         {648, 432},
         false,
         false,
         432.0f / 648},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        for (auto layout : {imposition::Layout::Booklet, imposition::Layout::TwoUp}) {
            const imposition::Sheet s = imposition::sheetFor(r.page, layout);
            EXPECT_EQ(QSize(qRound(s.sheetWidth / 20), qRound(s.sheetHeight / 20)), r.sheetPoints);
            EXPECT_EQ(pageLayoutOf(s.paper).fullRectPoints().size(), r.sheetPoints);
            EXPECT_EQ(s.doubleSize, r.doubleSize);
            EXPECT_EQ(s.stacked, r.stacked);
            EXPECT_NEAR(s.scale, r.scale, 0.01);
            // Both pages lie inside the sheet, one in each half.
            const float w = s.pageWidth * s.scale, h = s.pageHeight * s.scale;
            for (int i = 0; i < 2; ++i) {
                EXPECT_GE(s.x[i], -0.5f);
                EXPECT_GE(s.y[i], -0.5f);
                EXPECT_LE(s.x[i] + w, s.sheetWidth + 0.5f);
                EXPECT_LE(s.y[i] + h, s.sheetHeight + 0.5f);
            }
            if (s.stacked)
                EXPECT_GE(s.y[1], s.y[0] + h - 0.5f);
            else
                EXPECT_GE(s.x[1], s.x[0] + w - 0.5f);
            // A booklet's pages meet at the fold.
            if (layout == imposition::Layout::Booklet && !s.stacked)
                EXPECT_NEAR(s.x[0] + w, s.x[1], 0.5f);
        }
    }
}

} // namespace
