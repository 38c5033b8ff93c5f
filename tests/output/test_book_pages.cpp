// The book as a book: its paper, page breaks that keep stanzas whole, the plan of the
// whole document (facing pages for two-page songs) and its page numbers.
#include "OutputFixtures.h"
#include "base/Paper.h"
#include "model/BookPage.h"
#include "output/BookDocument.h"
#include "output/SongLayout.h"
#include "output/SongLists.h"

#include <gtest/gtest.h>

using namespace outputtest;

namespace {

// The named sheets and the batch tool's spellings of paper, with the sides they give.
TEST(Paper, NamesAndSidesReadAsTheirSheets)
{
    const struct
    {
        const char* text;
        paper::Size size;
        float width, height;
        paper::Unit unit;
    } rows[] = {
        {"letter", paper::Size::Letter, 12240, 15840, paper::Unit::Inches},
        {"A4", paper::Size::A4, 11906, 16838, paper::Unit::Millimetres},
        {"a5", paper::Size::A5, 8391, 11906, paper::Unit::Millimetres},
        {" Legal ", paper::Size::Legal, 12240, 20160, paper::Unit::Inches},
        {"6x9in", paper::Size::Custom, 8640, 12960, paper::Unit::Inches},
        {"210 x 297 mm", paper::Size::Custom, 11906, 16838, paper::Unit::Millimetres},
        {"5.5X8.5IN", paper::Size::Custom, 7920, 12240, paper::Unit::Inches},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        const std::optional<paper::Paper> p = paper::parse(QString::fromLatin1(r.text));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->size, r.size);
        EXPECT_FLOAT_EQ(p->width, r.width);
        EXPECT_FLOAT_EQ(p->height, r.height);
        EXPECT_EQ(p->unit, r.unit);
        EXPECT_FALSE(p->landscape);
    }
    for (const char* bad :
         {"", "a3", "6x9", "6x9cm", "x9in", "1x9in", "6x50in", "-6x9in", "6,5x9in"})
        EXPECT_FALSE(paper::parse(QString::fromLatin1(bad))) << bad;

    paper::Paper a4 = paper::named(paper::Size::A4);
    a4.landscape = true;
    EXPECT_FLOAT_EQ(a4.pageWidth(), 16838);
    EXPECT_FLOAT_EQ(a4.pageHeight(), 11906);
    EXPECT_EQ(paper::describe(paper::named(paper::Size::Letter)), QStringLiteral("8.5 x 11 in"));
    EXPECT_EQ(paper::describe(a4), QStringLiteral("210 x 297 mm"));
}

struct PagesTest : ::testing::Test
{
    SbProject proj = project();
    SbSong songObj;
    FixedMetricsSurface surface;

    SongLayout lay(const std::vector<Para>& paras)
    {
        auto doc = document(paras);
        return LayoutSong(proj, songObj, *doc, surface, false);
    }
    // n lines of one-word lyrics.
    static std::vector<Para> stanza(int n, const char* word)
    {
        std::vector<Para> p;
        for (int i = 0; i < n; ++i)
            p.push_back({QString::fromLatin1(word)});
        return p;
    }
    static std::vector<Para> join(std::initializer_list<std::vector<Para>> parts)
    {
        std::vector<Para> all;
        for (const auto& part : parts) {
            if (!all.empty())
                all.push_back({QString()});
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }
    static int pageOfLine(const SongLayout& l, const char* word)
    {
        for (const LayoutLine& line : l.lines)
            if (!line.runs.empty() && line.runs[0].text() == QString::fromLatin1(word).left(1))
                return line.page;
        return -1;
    }
};

// The layout follows the book's paper: a landscape A4 page is wider and lower.
TEST_F(PagesTest, LayoutTakesTheBooksPaper)
{
    paper::Paper a4 = paper::named(paper::Size::A4);
    a4.landscape = true;
    bookpage::setPaper(proj, a4);
    const SongLayout l = lay({{"a"}});
    EXPECT_FLOAT_EQ(l.pageWidth, 16838);
    EXPECT_FLOAT_EQ(l.pageHeight, 11906);
    EXPECT_FLOAT_EQ(l.printableWidth, 16838 - 2880);
    EXPECT_FLOAT_EQ(l.availableHeight, 11906 - 2880 - 900);
}

// Each lyric line takes C + 360 + G = 732 twips: fifteen fit under the title on the
// first page (from T = 600 to H = 12060), sixteen on a later one.
TEST_F(PagesTest, AStanzaThatWouldStraddleThePageEndMovesWhole)
{
    const std::vector<Para> paras = join({stanza(10, "a"), stanza(6, "b")});
    const SongLayout loose = lay(paras);
    bookpage::setPagination(proj, {true, false});
    const SongLayout kept = lay(paras);

    // Without the choice the second stanza breaks after its fourth line.
    std::vector<int> loosePages, keptPages;
    for (size_t i = 11; i < 17; ++i) {
        loosePages.push_back(loose.lines[i].page);
        keptPages.push_back(kept.lines[i].page);
    }
    EXPECT_EQ(loosePages, (std::vector<int>{0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(keptPages, (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(kept.lines[11].chordY, 0);
    EXPECT_FLOAT_EQ(kept.lines[12].chordY, 732);
    EXPECT_EQ(kept.lastPage, 1);
    // The first stanza and the empty line after it stay where they were.
    for (size_t i = 0; i < 11; ++i)
        EXPECT_FLOAT_EQ(kept.lines[i].chordY, loose.lines[i].chordY) << i;
}

TEST_F(PagesTest, AStanzaLongerThanAPageBreaksWhereItMust)
{
    bookpage::setPagination(proj, {true, false});
    const SongLayout l = lay(join({stanza(2, "a"), stanza(20, "b")}));
    // The long stanza starts right after the first, on the first page, and runs on.
    EXPECT_EQ(l.lines[3].page, 0);
    EXPECT_FLOAT_EQ(l.lines[3].chordY, 600 + 3 * 732);
    int onFirst = 0;
    for (size_t i = 3; i < l.lines.size(); ++i)
        onFirst += l.lines[i].page == 0 ? 1 : 0;
    EXPECT_EQ(onFirst, 12); // 15 lines fit the first page: 2 + empty + 12
    EXPECT_EQ(l.lastPage, 1);
}

TEST_F(PagesTest, EmptyLinesNeitherOpenAPageNorEndTheSongOnANewOne)
{
    bookpage::setPagination(proj, {true, false});
    // Fifteen lines fill the first page; the empty line after them takes no room at
    // the top of the next page, where the second stanza starts.
    SongLayout l = lay(join({stanza(15, "a"), stanza(2, "b")}));
    EXPECT_EQ(l.lines[16].page, 1);
    EXPECT_FLOAT_EQ(l.lines[16].chordY, 0);
    // Empty lines after the last stanza stay on its page.
    std::vector<Para> trailing = stanza(15, "a");
    trailing.push_back({QString()});
    trailing.push_back({QString()});
    l = lay(trailing);
    EXPECT_EQ(l.lastPage, 0);
}

TEST_F(PagesTest, APageBreakStillStartsAPage)
{
    bookpage::setPagination(proj, {true, false});
    const SongLayout l = lay({{"a"}, {"|b"}, {"c"}});
    EXPECT_EQ(l.lines[0].page, 0);
    EXPECT_EQ(pageOfLine(l, "b"), 1);
    EXPECT_EQ(pageOfLine(l, "c"), 1);

    // A page break at the very end opens no page: the preview (lastPage) and the
    // book (printedPages) count the one page the sheet prints on.
    bookpage::setPagination(proj, {false, false});
    const SongLayout end = lay({{"a"}, {"b|"}});
    EXPECT_EQ(end.lastPage, 0);
    EXPECT_EQ(printedPages(end), 1);
}

// A song ending "line" then "¶line": the words after the break go to the top of a
// second page, which the preview and the book both count, with either pagination.
TEST_F(PagesTest, WordsAfterAPageBreakStartTheNextPage)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        bookpage::setPagination(proj, {keep, false});
        const SongLayout l = lay({{"line"}, {"|line"}});
        EXPECT_EQ(l.lastPage, 1);
        EXPECT_EQ(printedPages(l), 2);
        EXPECT_EQ(l.lines.back().page, 1);
        EXPECT_FLOAT_EQ(l.lines.back().chordY, 0);
        EXPECT_EQ(l.lines.front().page, 0);
    }
}

// The parts of a book and the pages they start on (index from 0, number = index + 1).
TEST(BookPlan, TwoPageSongsStartOnALeftHandPage)
{
    BookPageCounts counts;
    counts.contents = 1;
    counts.sheets = {1, 2, 2, 3, 2};
    counts.index = 2;
    auto starts = [](const std::vector<BookPart>& parts) {
        std::vector<std::pair<BookPartKind, int>> s;
        for (const BookPart& p : parts)
            s.emplace_back(p.kind, p.firstPage);
        return s;
    };
    using K = BookPartKind;
    EXPECT_EQ(starts(planBook(counts)), (std::vector<std::pair<K, int>>{{K::Contents, 0},
                                                                        {K::SongSheet, 1},
                                                                        {K::SongSheet, 2},
                                                                        {K::SongSheet, 4},
                                                                        {K::SongSheet, 6},
                                                                        {K::SongSheet, 9},
                                                                        {K::Index, 11}}));
    counts.facingPages = true;
    // Song 1 would start on page number 3, a right-hand page: a blank page goes
    // first. Song 2 then starts on page number 6, a left-hand page already; song 4
    // would start on 11 and gets a blank page before it too.
    EXPECT_EQ(starts(planBook(counts)), (std::vector<std::pair<K, int>>{{K::Contents, 0},
                                                                        {K::SongSheet, 1},
                                                                        {K::Blank, 2},
                                                                        {K::SongSheet, 3},
                                                                        {K::SongSheet, 5},
                                                                        {K::SongSheet, 7},
                                                                        {K::Blank, 10},
                                                                        {K::SongSheet, 11},
                                                                        {K::Index, 13}}));
    // Without contents the first page is a right-hand page too.
    counts.contents = 0;
    counts.sheets = {2};
    EXPECT_EQ(starts(planBook(counts)),
              (std::vector<std::pair<K, int>>{{K::Blank, 0}, {K::SongSheet, 1}, {K::Index, 3}}));
}

// Song sheets sharing pages (a book that keeps stanzas): where each part lands,
// from a fit of 3000 twips (a short song) in a room of 12000 with a gap of 600.
TEST(BookPlan, ShortSongsShareThePageTheyFit)
{
    using K = BookPartKind;
    struct Part
    {
        K kind;
        int entry, firstPage;
        float top;
        bool operator==(const Part& o) const
        {
            return kind == o.kind && entry == o.entry && firstPage == o.firstPage && top == o.top;
        }
    };
    const struct
    {
        const char* name;
        std::vector<int> pages;
        std::vector<float> heights; // on the song's last page; empty: no sharing
        std::vector<Part> parts;    // after the contents (page 0)
    } cases[] = {
        {"two short songs share a page",
         {1, 1},
         {3000, 3000},
         {{K::SongSheet, 0, 1, 0}, {K::SongSheet, 1, 1, 3600}}},
        {"a song that does not fit the rest starts a new page",
         {1, 1, 1},
         {3000, 9000, 2000},
         {{K::SongSheet, 0, 1, 0}, {K::SongSheet, 1, 2, 0}, {K::SongSheet, 2, 2, 9600}}},
        {"a song fitting exactly fills the page",
         {1, 1, 1},
         {5700, 5700, 100},
         {{K::SongSheet, 0, 1, 0}, {K::SongSheet, 1, 1, 6300}, {K::SongSheet, 2, 2, 0}}},
        {"a two-page song after shared pages still starts on a left-hand page",
         {1, 1, 2, 1},
         {3000, 3000, 2000, 3000},
         {{K::SongSheet, 0, 1, 0},
          {K::SongSheet, 1, 1, 3600},
          {K::Blank, -1, 2, 0},
          {K::SongSheet, 2, 3, 0},
          {K::SongSheet, 3, 4, 2600}}},
        {"a song longer than a page starts a new page; the next fits under its end",
         {1, 3, 1},
         {3000, 4000, 3000},
         {{K::SongSheet, 0, 1, 0}, {K::SongSheet, 1, 2, 0}, {K::SongSheet, 2, 4, 4600}}},
        {"without sharing every song starts a page",
         {1, 1, 2},
         {},
         {{K::SongSheet, 0, 1, 0}, {K::SongSheet, 1, 2, 0}, {K::SongSheet, 2, 3, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BookPageCounts counts;
        counts.contents = 1;
        counts.sheets = c.pages;
        counts.overheads = {1, 1};
        counts.facingPages = true;
        for (float h : c.heights)
            counts.sheetFits.push_back({h, 12000, 600});
        const std::vector<BookPart> parts = planBook(counts);
        std::vector<Part> songs;
        for (const BookPart& p : parts)
            if (p.kind == K::SongSheet || p.kind == K::Blank)
                songs.push_back({p.kind, p.entry, p.firstPage, p.top});
        EXPECT_EQ(songs, c.parts);
        // Each part but the last of a page knows a song follows it there; the
        // overheads never share a page.
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            EXPECT_EQ(parts[i].pageGoesOn, parts[i + 1].top > 0) << i;
        const int end = songs.back().firstPage + c.pages.back();
        EXPECT_EQ(parts[parts.size() - 2].firstPage, end);
        EXPECT_EQ(parts.back().firstPage, end + 1);
    }
}

// A laid-out song's fit: the bottom of its last line with its copyright's line under
// it, in the page's room without the copyright's reserve.
TEST_F(PagesTest, ASongsFitIsItsLastLineAndItsCopyright)
{
    const SongLayout l = lay({{"a"}, {"b"}, {""}});
    const SheetFit bare = sheetFit(l, 300);
    EXPECT_FLOAT_EQ(bare.height, T + 2 * (C + LyricH + G)); // the empty line does not count
    EXPECT_FLOAT_EQ(bare.room, H);
    EXPECT_FLOAT_EQ(bare.gap, T);
    songObj.setCopyright(QStringLiteral("Trad."));
    songObj.setEditCopyright(QStringLiteral("Trad."));
    const SheetFit withCopyright = sheetFit(lay({{"a"}, {"b"}}), 300);
    EXPECT_FLOAT_EQ(withCopyright.height, bare.height + 300);
    EXPECT_FLOAT_EQ(withCopyright.room, H);
}

// The contents' page count follows the entries listed: a numbered book lists only
// its own songs, and keeps the page number's line free.
TEST(BookPlan, ListsCountTheirPages)
{
    SbProject p = project();
    p.iTOCColumns = 1;
    for (int i = 0; i < 60; ++i) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(QStringLiteral("Song %1").arg(i));
        s->setSongIndex(int16_t(i + 1));
        p.AddNewSong(s);
    }
    FixedMetricsSurface surface;
    const int all = contentsPageCount(p, surface);
    EXPECT_GE(all, 2);
    bookpage::setPagination(p, {false, true});
    const std::vector<BookEntry> few = bookEntries({p.Songs()[0], p.Songs()[1]});
    EXPECT_EQ(contentsPageCount(p, surface, listedSongs(p, few)), 1);
    EXPECT_GE(contentsPageCount(p, surface, listedSongs(p, bookEntries(p.Songs()))), all);
}

} // namespace
