// Where the preview puts its pages and how far its scroll bars reach.
#include "output/PreviewGeometry.h"

#include <gtest/gtest.h>

namespace {

// A window of w x h pixels at 15 twips a pixel, a 30 pixel tool bar and 16 pixel
// scroll bars.
PreviewViewport window(float w, float h)
{
    return {w * 15, h * 15, 450, 240, 240};
}

struct Row
{
    const char* name;
    int pages;
    float scale;
    PreviewViewport viewport;
    int vValue, hValue;
    PreviewScrollAxis v, h;
    float vOffset, hOffset;
};

TEST(PreviewGeometry, RedrawStepsTable)
{
    const Row rows[] = {
        // Everything fits: no range, pages centred (plus half an inch).
        {"one page at 75% in a large window",
         1,
         0.75f,
         window(1600, 1200),
         0,
         0,
         {0, 1, 1},
         {0, 1, 1},
         3780,
         8130},
        // Three pages at 200%: content 100800 x 27360 twips in a 12000 x 9000 window.
        {"three pages at 200%, top left",
         3,
         2.0f,
         window(800, 600),
         0,
         0,
         {64, 12, 3},
         {11, 10, 2},
         1080,
         1200},
        {"three pages at 200%, bottom right",
         3,
         2.0f,
         window(800, 600),
         64,
         11,
         {64, 12, 3},
         {11, 10, 2},
         9000 - 100800 + 720,
         12000 - 27360 + 720},
        {"positions beyond the range are held at its ends",
         3,
         2.0f,
         window(800, 600),
         99,
         -5,
         {64, 12, 3},
         {11, 10, 2},
         9000 - 100800 + 720,
         1200},
        // Steps never fall below one; 1.5 steps round to the even 2.
        {"forty pages at 25% in a tiny window",
         40,
         0.25f,
         window(100, 100),
         0,
         0,
         {115, 1, 1},
         {2, 1, 1},
         2040,
         1680},
    };
    for (const Row& r : rows) {
        const PreviewGeometry g = previewGeometry(r.pages, r.scale, r.viewport, r.vValue, r.hValue);
        EXPECT_EQ(g.vertical.maximum, r.v.maximum) << r.name;
        EXPECT_EQ(g.vertical.largeStep, r.v.largeStep) << r.name;
        EXPECT_EQ(g.vertical.smallStep, r.v.smallStep) << r.name;
        EXPECT_EQ(g.horizontal.maximum, r.h.maximum) << r.name;
        EXPECT_EQ(g.horizontal.largeStep, r.h.largeStep) << r.name;
        EXPECT_EQ(g.horizontal.smallStep, r.h.smallStep) << r.name;
        EXPECT_FLOAT_EQ(g.verticalOffset, r.vOffset) << r.name;
        EXPECT_FLOAT_EQ(g.horizontalOffset, r.hOffset) << r.name;
    }
}

TEST(PreviewGeometry, AtTheTopTheFirstPageStartsBelowTheToolBar)
{
    const PreviewViewport vp = window(800, 600);
    const PreviewGeometry g = previewGeometry(3, 2.0f, vp, 0, 0);
    EXPECT_GT(g.verticalOffset, vp.toolbarHeight);
    EXPECT_LT(g.verticalOffset, vp.toolbarHeight + vp.horizontalBarHeight + 1440);
}

TEST(PreviewScale, TextsAndPercentages)
{
    EXPECT_EQ(previewScaleTexts().size(), 12);
    EXPECT_EQ(defaultPreviewScaleText(), QStringLiteral("75%"));
    EXPECT_FLOAT_EQ(*parsePreviewScale(QStringLiteral("75%")), 0.75f);
    EXPECT_FLOAT_EQ(*parsePreviewScale(QStringLiteral("200%")), 2.0f);
    for (const char* bad : {"", "%", "abc%", "75", "-5%"})
        EXPECT_FALSE(parsePreviewScale(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(previewScaleText(1.1f), QStringLiteral("110%"));
}

} // namespace
