// The Book view's pages: kept song layouts, laid out again only where a song changed,
// and the pages after it planned anew.
#include "OutputFixtures.h"
#include "base/Paper.h"
#include "editor/Rtf.h"
#include "model/BookPage.h"
#include "output/BookPages.h"
#include "output/PageWindowSurface.h"
#include "output/SongLists.h"

#include <gtest/gtest.h>

using namespace outputtest;

namespace {

// A song of n lyric lines in one stanza each of its own (16 lines fill a page after
// the first, 15 under the title).
QString songText(int lines)
{
    QTextDocument doc;
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << song(QStringLiteral("<C>line %1").arg(i));
    doc.setPlainText(text.join(QLatin1Char('\n')));
    return rtf::songTextFromDocument(&doc);
}

class BookViewPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        proj = project();
        bookpage::setPagination(proj, {false, true});
        for (int i = 0; i < 5; ++i) {
            auto s = std::make_shared<SbSong>();
            s->setTitle(QStringLiteral("Song %1").arg(i));
            s->setText(songText(3));
            s->setSongIndex(int16_t(i + 1));
            proj.AddNewSong(s);
        }
    }
    std::vector<int> firstPages() const
    {
        std::vector<int> v;
        for (int i = 0; i < proj.SongCount(); ++i)
            v.push_back(pages.firstPageOf(i));
        return v;
    }
    SbProject proj;
    FixedMetricsSurface surface;
    BookPages pages{surface};
};

TEST_F(BookViewPagesTest, AnEditedSongAloneIsLaidOutAgainAndThePagesAfterItMove)
{
    EXPECT_EQ(pages.update(proj), 5);
    // Contents, five one-page songs, index; every page numbered.
    EXPECT_EQ(pages.pageCount(), 7);
    EXPECT_EQ(pages.page(0).kind, BookPartKind::Contents);
    EXPECT_EQ(pages.page(6).kind, BookPartKind::Index);
    EXPECT_EQ(firstPages(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(pages.page(6).number, 7);
    EXPECT_EQ(pages.update(proj), 0) << "nothing changed, nothing laid out";

    // The song window's working text grows song 2 by two pages.
    proj.Song(2)->setEditText(songText(40));
    EXPECT_EQ(pages.update(proj), 1);
    EXPECT_EQ(pages.layoutsDone(), 6);
    ASSERT_EQ(pages.pageCount(), 9);
    EXPECT_EQ(firstPages(), (std::vector<int>{1, 2, 3, 6, 7}));
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(pages.page(i).entry, 2);
        EXPECT_EQ(pages.page(i).pageInPart, i - 3);
    }
    EXPECT_EQ(pages.page(8).kind, BookPartKind::Index);
    EXPECT_EQ(pages.page(8).number, 9);

    // Committing the same text lays out nothing more.
    proj.Song(2)->setText(songText(40));
    EXPECT_EQ(pages.update(proj), 0);

    // A renamed song and a new one are the only ones laid out.
    proj.Song(0)->setTitle(QStringLiteral("Renamed"));
    auto added = std::make_shared<SbSong>();
    added->setTitle(QStringLiteral("Added"));
    added->setText(songText(3));
    proj.AddNewSong(added);
    EXPECT_EQ(pages.update(proj), 2);
    EXPECT_EQ(pages.pageCount(), 10);
    EXPECT_EQ(pages.layoutsDone(), 8);
}

// With stanzas kept the short songs share pages in the view as in the PDF, and an
// edit moves the songs after it to where they now fit.
TEST_F(BookViewPagesTest, ShortSongsShareAPageAndFollowAnEdit)
{
    bookpage::setPagination(proj, {true, true});
    pages.update(proj);
    // Three songs of three lines, each with its title, fill a page.
    ASSERT_EQ(pages.pageCount(), 4); // contents, songs 0-2, songs 3-4, index
    EXPECT_EQ(firstPages(), (std::vector<int>{1, 1, 1, 2, 2}));
    EXPECT_EQ(pages.page(1).entry, 0);
    EXPECT_EQ(pages.page(2).entry, 3);
    EXPECT_EQ(pages.page(3).kind, BookPartKind::Index);
    EXPECT_EQ(pages.page(3).number, 4);

    // Song 2 grows to three pages: it starts a page of its own, and songs 3 and 4
    // go below its end on its last page.
    proj.Song(2)->setEditText(songText(40));
    EXPECT_EQ(pages.update(proj), 1);
    EXPECT_EQ(firstPages(), (std::vector<int>{1, 1, 2, 4, 4}));
    ASSERT_EQ(pages.pageCount(), 6);
    std::vector<float> tops;
    for (const BookPart& part : pages.parts())
        if (part.kind == BookPartKind::SongSheet)
            tops.push_back(part.top);
    ASSERT_EQ(tops.size(), 5u);
    EXPECT_EQ(tops[0], 0);
    EXPECT_GT(tops[1], 0);
    EXPECT_EQ(tops[2], 0);
    EXPECT_GT(tops[3], 0);
    EXPECT_GT(tops[4], tops[3]);
}

TEST_F(BookViewPagesTest, TheBooksPaperOrPaginationLaysEverySongOutAgain)
{
    pages.update(proj);
    bookpage::setPaper(proj, paper::named(paper::Size::A4));
    EXPECT_EQ(pages.update(proj), 5);
    EXPECT_FLOAT_EQ(pages.pageHeight(), 16838);
    bookpage::setPagination(proj, {false, false});
    EXPECT_EQ(pages.update(proj), 5);
    EXPECT_EQ(pages.page(3).number, 0) << "an unnumbered book";
    pages.invalidate();
    EXPECT_EQ(pages.update(proj), 5);
}

TEST(BookViewGeometry, PagesStandOneBelowTheOtherAndOnlyThoseInViewShow)
{
    // Letter at 50% on a screen of 15 twips a pixel: 408 by 528 pixels, gaps of 24.
    const BookViewGeometry g = bookViewGeometry(10, 12240, 15840, 0.5f, 15, 15);
    EXPECT_EQ(g.pageWidth, 408);
    EXPECT_EQ(g.pageHeight, 528);
    EXPECT_EQ(g.gap, 24);
    EXPECT_EQ(g.contentHeight, 24 + 10 * 552);
    EXPECT_EQ(g.pageTop(2), 24 + 2 * 552);
    EXPECT_EQ(g.visiblePages(0, 300, 10), std::make_pair(0, 0));
    EXPECT_EQ(g.visiblePages(552, 600, 10), std::make_pair(0, 2));
    EXPECT_EQ(g.visiblePages(5000, 2000, 10), std::make_pair(9, 9));
    EXPECT_EQ(bookViewGeometry(10, 12240, 15840, 1.0f, 15, 15).pageHeight, 1056);
}

} // namespace

namespace {

// The Book view draws the contents one page at a time: a page shown through the
// window is that page of the list as printed, scaled and moved, and nothing else.
TEST(PageWindowSurface, ShowsOnePageOfAListScaledAndMoved)
{
    SbProject proj = project();
    proj.iTOCColumns = 1;
    for (int i = 0; i < 80; ++i) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(QStringLiteral("Song %1").arg(i));
        s->setSongIndex(int16_t(i + 1));
        proj.AddNewSong(s);
    }
    FixedMetricsSurface paper;
    ASSERT_TRUE(PrintContents(proj, paper));
    std::vector<std::vector<FixedMetricsSurface::Drawn>> printed(1);
    for (const auto& d : paper.drawn) {
        if (d.kind == FixedMetricsSurface::Drawn::NewPage)
            printed.emplace_back();
        else if (d.kind == FixedMetricsSurface::Drawn::Text)
            printed.back().push_back(d);
    }
    ASSERT_GE(printed.size(), 2u);

    FixedMetricsSurface screen;
    PageWindowSurface window(screen, 1, 1000, 2000, 0.5f);
    ASSERT_TRUE(PrintContents(proj, window));
    const std::vector<FixedMetricsSurface::Drawn> shown = screen.texts();
    ASSERT_EQ(shown.size(), printed[1].size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].text, printed[1][i].text);
        EXPECT_FLOAT_EQ(shown[i].x, printed[1][i].x * 0.5f + 1000);
        EXPECT_FLOAT_EQ(shown[i].y, printed[1][i].y * 0.5f + 2000);
        EXPECT_FLOAT_EQ(shown[i].font.size, printed[1][i].font.size * 0.5f);
    }
}

} // namespace
