/*
 * Lays out small songs on a surface with fixed metrics, renders them and checks the recorded
 * drawing: places, fonts, page changes and errors. A test first changes the project and the song,
 * because the layout is made from both, then passes the layout on to be drawn. The same surface
 * measures and records, which lets the expected places be worked out by hand from a page of 12240
 * x 15840 twips with margins of 1440. Printing uses a default placement; the preview test passes
 * its own and reads back how the drawing moved it.
 */
#include "OutputFixtures.h"
#include "output/RenderSong.h"
#include "output/SongLayout.h"

#include <gtest/gtest.h>

using namespace outputtest;
using Drawn = FixedMetricsSurface::Drawn;

namespace {

struct RenderTest : ::testing::Test
{
    SbProject proj = project();
    SbSong songObj;
    FixedMetricsSurface surface;

    RenderTest()
    {
        songObj.setTitle(QStringLiteral("Amazing Grace"));
        songObj.setSongIndex(7);
    }
    // The document lives only for this call, while the layout is drawn after it is gone.
    SongLayout lay(const std::vector<Para>& paras, bool noChords = false)
    {
        auto doc = document(paras);
        return LayoutSong(proj, songObj, *doc, surface, noChords);
    }
    std::vector<Drawn> render(const SongLayout& l)
    {
        RenderPlacement printer;
        return render(l, printer);
    }
    // The placement is passed by reference because rendering moves its vertical offset, which the
    // preview test reads afterwards.
    std::vector<Drawn> render(const SongLayout& l, RenderPlacement& placement)
    {
        // Drawings pile up on the surface, so a second render in the same test would otherwise
        // find the first one's texts too.
        surface.clear();
        EXPECT_TRUE(RenderSong(l, proj, surface, placement));
        return surface.drawn;
    }
    // Gives the nth match, counting from zero, or null. The counter falls only on a match, as it
    // is tested last: with nth 1 the first match lowers it to 0 and the second is returned. The
    // pointer is good only as long as the vector passed in.
    static const Drawn* find(const std::vector<Drawn>& drawn, const QString& text, int nth = 0)
    {
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::Text && d.text == text && nth-- == 0)
                return &d;
        return nullptr;
    }
    static int count(const std::vector<Drawn>& drawn, Drawn::Kind kind)
    {
        int n = 0;
        for (const Drawn& d : drawn)
            n += d.kind == kind;
        return n;
    }
};

TEST_F(RenderTest, DrawsTitleChordsAndLyricsAtTheirPlaces)
{
    auto drawn = render(lay({{"<G>He<C>llo", 0, 720}}));
    const Drawn* title = find(drawn, QStringLiteral("7. Amazing Grace"));
    ASSERT_TRUE(title);
    EXPECT_FLOAT_EQ(title->x, 1440);
    EXPECT_FLOAT_EQ(title->y, 1440);
    EXPECT_FLOAT_EQ(title->font.size, 20);

    const Drawn* g = find(drawn, QStringLiteral("G"));
    const Drawn* h = find(drawn, QStringLiteral("H"));
    const Drawn* c = find(drawn, QStringLiteral("C"));
    const Drawn* l = find(drawn, QStringLiteral("l"));
    ASSERT_TRUE(g && h && c && l);
    // The left margin plus the paragraph's indent of 720.
    EXPECT_FLOAT_EQ(g->x, 1440 + 720);
    EXPECT_FLOAT_EQ(g->y, 1440 + T);
    EXPECT_TRUE(g->font.bold); // the chord font
    EXPECT_FLOAT_EQ(h->x, g->x);
    EXPECT_FLOAT_EQ(h->y, 1440 + T + C);
    EXPECT_FLOAT_EQ(c->x, l->x);
    // "H" and "e" come before the first "l", so the second chord stands two letter widths in.
    EXPECT_FLOAT_EQ(c->x, 1440 + 720 + 2 * CharW);
    EXPECT_EQ(count(drawn, Drawn::EndDocument), 1);

    proj.fDisplaySongNumber = false;
    EXPECT_TRUE(find(render(lay({{"a"}})), QStringLiteral("Amazing Grace")));
}

TEST_F(RenderTest, RunsOfDifferentSizesShareOneBaseline)
{
    auto doc = document({{"ab"}});
    QTextCursor cur(doc.get());
    // Selects the second letter alone, so only "b" grows to 24 point.
    cur.setPosition(1);
    cur.setPosition(2, QTextCursor::KeepAnchor);
    QTextCharFormat big;
    big.setFontPointSize(24);
    cur.mergeCharFormat(big);
    SongLayout l = LayoutSong(proj, songObj, *doc, surface, false);
    auto drawn = render(l);
    const Drawn* a = find(drawn, QStringLiteral("a"));
    const Drawn* b = find(drawn, QStringLiteral("b"));
    ASSERT_TRUE(a && b);
    // Cell top + height - descent is the baseline: 12 pt is 360/90, 24 pt 720/180.
    EXPECT_FLOAT_EQ(a->y + 360 - 90, b->y + 720 - 180);
    EXPECT_FLOAT_EQ(b->y, 1440 + T + C);
}

TEST_F(RenderTest, FooterStandsAtTheSameHeightOnEveryPage)
{
    songObj.setEditCopyright(QStringLiteral("Words: John Newton"));
    proj.tFooterText = QStringLiteral("Parish songbook");
    std::vector<Para> paras(40, Para{"<G>la la"});
    SongLayout l = lay(paras);
    // Pages count from zero, so this is three pages, with two page changes between them.
    ASSERT_EQ(l.lastPage, 2);
    auto drawn = render(l);
    EXPECT_EQ(count(drawn, Drawn::NewPage), 2);
    const float top = 15840 - 1440 - l.footerReserve;
    for (int page = 0; page < 3; ++page) {
        // Each page draws its footer once and in page order, so the page number also picks the
        // match.
        const Drawn* footer = find(drawn, proj.tFooterText, page);
        const Drawn* copyright = find(drawn, QStringLiteral("Words: John Newton"), page);
        const Drawn* credit = find(drawn, creditLine(), page);
        const Drawn* web = find(drawn, makerWebAddress(), page);
        ASSERT_TRUE(footer && copyright && credit && web);
        EXPECT_FLOAT_EQ(footer->y, top);
        EXPECT_FLOAT_EQ(copyright->y, top + 300);
        EXPECT_FLOAT_EQ(credit->y, top + 900); // after an empty line
        EXPECT_FLOAT_EQ(web->y, top + 1200);
        EXPECT_EQ(credit->color, 0u);
        EXPECT_EQ(web->color, 0xFF0000u);
        EXPECT_TRUE(web->font.underline);
        EXPECT_EQ(web->font.name, QStringLiteral("Times New Roman"));
        EXPECT_FLOAT_EQ(footer->x, 1440);
    }
    EXPECT_EQ(creditLine(), QStringLiteral("Document created with Cantorelle by Zelvo Software"));
}

TEST_F(RenderTest, RightAlignedSongAlignsTitleAndFooters)
{
    // The first page's footer follows the first line of the next page (centred);
    // the last page's footer follows the last line.
    std::vector<Para> paras(15, Para{"la", 1});
    paras.push_back({"la", 2});
    paras.push_back({"la", 1});
    proj.tFooterText = QStringLiteral("ab");
    SongLayout l = lay(paras);
    ASSERT_EQ(l.lines[14].page, 0);
    ASSERT_EQ(l.lines[15].page, 1);
    auto drawn = render(l);
    const Drawn* title = find(drawn, QStringLiteral("7. Amazing Grace"));
    ASSERT_TRUE(title);
    // The title has 16 characters of 200 each, so it starts at 7600 and ends at the right margin,
    // 10800.
    EXPECT_FLOAT_EQ(title->x + 16 * 200, 12240 - 1440);
    const Drawn* first = find(drawn, QStringLiteral("ab"), 0);
    const Drawn* last = find(drawn, QStringLiteral("ab"), 1);
    ASSERT_TRUE(first && last);
    EXPECT_FLOAT_EQ(first->x, (12240 - 2880) / 2.0f + 1440 - 100); // centred, 200 wide
    EXPECT_FLOAT_EQ(last->x, 12240 - 1440 - 200);                  // right-aligned
}

TEST_F(RenderTest, NothingBelowTheLinesWithoutFooterCopyrightOrCredit)
{
    // Switches off the credit and the web address, the only lines below the song that need no text
    // set by the test.
    proj.fCantorelleText = false;
    auto drawn = render(lay({{"<G>la"}}, true));
    // The title and the two letters; no chord in no-chords mode.
    ASSERT_EQ(count(drawn, Drawn::Text), 3);
    EXPECT_FALSE(find(drawn, QStringLiteral("G")));
    const Drawn* l = find(drawn, QStringLiteral("l"));
    ASSERT_TRUE(l);
    EXPECT_FLOAT_EQ(l->y, 1440 + T + C); // the chord row keeps its height
}

TEST_F(RenderTest, EmptySongIsItsTitleAndItsFooterLines)
{
    songObj.setEditCopyright(QStringLiteral("Words: John Newton"));
    proj.tFooterText = QStringLiteral("Parish songbook");
    SongLayout l = lay({{""}});
    auto drawn = render(l);
    EXPECT_TRUE(find(drawn, QStringLiteral("7. Amazing Grace")));
    const float top = 15840 - 1440 - l.footerReserve;
    const Drawn* footer = find(drawn, proj.tFooterText);
    const Drawn* copyright = find(drawn, QStringLiteral("Words: John Newton"));
    const Drawn* credit = find(drawn, creditLine());
    ASSERT_TRUE(footer && copyright && credit && find(drawn, makerWebAddress()));
    EXPECT_FLOAT_EQ(footer->y, top);
    EXPECT_FLOAT_EQ(copyright->y, top + 300);
    EXPECT_FLOAT_EQ(credit->y, top + 900);
    // The footer lines fit on the title's page, even though they stand at its foot.
    EXPECT_EQ(count(drawn, Drawn::NewPage), 0);

    // Without footer, copyright or credit the sheet is the title alone.
    proj.fCantorelleText = false;
    proj.tFooterText.clear();
    songObj.setEditCopyright(QString());
    EXPECT_EQ(count(render(lay({{""}})), Drawn::Text), 1);
}

TEST_F(RenderTest, PreviewDrawsScaledPageFramesAndSkipsLinesOutOfView)
{
    std::vector<Para> paras(40, Para{"<G>la la"});
    SongLayout l = lay(paras);
    ASSERT_EQ(l.lastPage, 2);
    RenderPlacement preview;
    preview.printer = false;
    preview.scale = 0.5f;
    auto drawn = render(l, preview);
    std::vector<Drawn> frames;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::Frame)
            frames.push_back(d);
    ASSERT_EQ(frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // Half of the 12240 wide page is 6120 twips, and frames are recorded in pixels of 15
        // twips, so 408.
        EXPECT_FLOAT_EQ(frames[i].x2 - frames[i].x, 6120 / 15.0f);
        // A page step is half of 15840 plus a gap of 360, 8280 twips or 552 pixels, giving frames
        // at 0, 552 and 1104.
        EXPECT_FLOAT_EQ(frames[i].y, float(i) * 8280 / 15);
    }
    EXPECT_EQ(count(drawn, Drawn::NewPage), 0);
    EXPECT_EQ(count(drawn, Drawn::EndDocument), 0);
    // The offset has moved on by one step for each page after the first and is left there.
    EXPECT_FLOAT_EQ(preview.verticalOffset, 2 * 8280);
    const Drawn* title = find(drawn, QStringLiteral("7. Amazing Grace"));
    ASSERT_TRUE(title);
    EXPECT_FLOAT_EQ(title->font.size, 10);
    EXPECT_FLOAT_EQ(title->x, 720);

    // Scrolled down by a page and a half: the first page's lines are not drawn, and
    // drawing stops below the visible height.
    surface.setDrawableHeight(4000);
    RenderPlacement scrolled = preview;
    // The copied offset is where the last render ended, so it must be set anew. At -12000 the
    // pages start at -12000, -3720 and 4560, so only the second reaches into the 4000 high view.
    scrolled.verticalOffset = -12000;
    auto part = render(l, scrolled);
    const int letters = count(part, Drawn::Text);
    // Without this the loop below would also pass on an empty drawing.
    EXPECT_GT(letters, 0);
    for (const Drawn& d : part) {
        if (d.kind == Drawn::Text && d.text == QStringLiteral("G")) {
            EXPECT_TRUE(d.y >= 0 && d.y <= 4000) << d.y;
        }
    }
}

TEST_F(RenderTest, SurfaceFailureGivesThePrintError)
{
    // Measures like its base class but reports an error whenever asked. The render helper is not
    // used here because it expects success.
    class FailingSurface : public FixedMetricsSurface
    {
    public:
        QString error() const override { return QStringLiteral("Printer out of paper."); }
    } failing;
    SongLayout l = LayoutSong(proj, songObj, *document({{"la"}}), failing, false);
    RenderPlacement placement;
    const Result<void> drawn = RenderSong(l, proj, failing, placement);
    EXPECT_FALSE(drawn);
    // The surface's own message follows the general sentence after an empty line.
    EXPECT_EQ(
        drawn.error(),
        QStringLiteral("Cantorelle could not print the document.\r\n\r\nPrinter out of paper."));
}

} // namespace
