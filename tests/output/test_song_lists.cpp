#include "OutputFixtures.h"
#include "base/UserInteraction.h"
#include "output/SongLists.h"

#include <gtest/gtest.h>

using namespace outputtest;
using Drawn = FixedMetricsSurface::Drawn;

namespace {

// Two columns of w = 4680 on the fixed surface: contents font 10 point (100 twips a
// character, 300 a line), heading 20 point (600 a line). The heading stands at
// y 1440, the entries begin at 2340; a column takes 41 entries before passing 14400.
struct SongListTest : ::testing::Test
{
    SbProject proj = project();
    FixedMetricsSurface surface;

    SongListTest()
    {
        proj.ContentsHeadingFont.Size = 20;
        proj.tTOCHeading = QStringLiteral("Hymns");
    }
    void addSongs(const QStringList& titles)
    {
        for (const QString& t : titles) {
            auto s = std::make_shared<SbSong>();
            s->setTitle(t);
            proj.AddNewSong(s);
        }
    }
    void addNumbered(int n)
    {
        QStringList titles;
        for (int i = 0; i < n; ++i)
            titles << QStringLiteral("Song %1").arg(i, 3, 10, QLatin1Char('0'));
        addSongs(titles);
    }
    // Entries drawn: title texts (not dots, numbers or the heading), with their y.
    std::vector<Drawn> titles() const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : surface.texts())
            if (d.text != QLatin1String(".") && d.text != proj.tTOCHeading &&
                !d.text.at(0).isDigit())
                out.push_back(d);
        return out;
    }
    int count(Drawn::Kind kind) const
    {
        int n = 0;
        for (const Drawn& d : surface.drawn)
            n += d.kind == kind;
        return n;
    }
};

TEST_F(SongListTest, IndexSortsByBytesWithLetterGroups)
{
    addSongs({"amazing", "Zion", "Abide", "Amen"});
    ASSERT_TRUE(PrintIndex(proj, surface));
    auto t = titles();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, QStringLiteral("Abide"));
    EXPECT_EQ(t[1].text, QStringLiteral("Amen"));
    EXPECT_EQ(t[2].text, QStringLiteral("Zion"));
    EXPECT_EQ(t[3].text, QStringLiteral("amazing"));
    EXPECT_FLOAT_EQ(t[0].y, 2340);
    EXPECT_FLOAT_EQ(t[1].y, 2640); // same first letter: no blank line
    EXPECT_FLOAT_EQ(t[2].y, 3240); // a blank line before each new letter
    EXPECT_FLOAT_EQ(t[3].y, 3840);
    EXPECT_EQ(count(Drawn::EndDocument), 1);
}

TEST_F(SongListTest, IndexOrderIsStableAndAccentsSortAfterAscii)
{
    addSongs({"Same", "\xc3\x89toile", "zebra", "Same", "Zebra"});
    EXPECT_EQ(indexOrder(proj), (std::vector<int>{0, 3, 4, 2, 1}));
}

TEST_F(SongListTest, ContentsKeepBookOrderWithNumbersLeadersAndNoBlankLines)
{
    addSongs({"Zion", "Abide"});
    ASSERT_TRUE(PrintContents(proj, surface));
    const auto texts = surface.texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Hymns"));
    EXPECT_FLOAT_EQ(texts[0].x, 1440);
    EXPECT_FLOAT_EQ(texts[0].y, 1440);
    auto t = titles();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("Zion"));
    EXPECT_FLOAT_EQ(t[1].y, t[0].y + 300);
    // Zion (400 wide) at 1440, dots while they end before the number's place, the
    // number 360 from the column's right edge.
    int dots = 0;
    const Drawn* number = nullptr;
    for (const Drawn& d : texts) {
        if (d.y != t[0].y)
            continue;
        if (d.text == QLatin1String("."))
            ++dots;
        if (d.text == QLatin1String("1"))
            number = &d;
    }
    EXPECT_EQ(dots, 38); // from 1840 while x < 5560
    ASSERT_TRUE(number);
    EXPECT_FLOAT_EQ(number->x, 1440 + 4680 - 100 - 360);
}

TEST_F(SongListTest, LongTitlesAreCutToTheirRoom)
{
    addSongs({QString(60, QLatin1Char('x'))});
    ASSERT_TRUE(PrintContents(proj, surface));
    auto t = titles();
    ASSERT_EQ(t.size(), 1u);
    // Room: 4680 - 300 ("...") - 100 (number) - 360 = 3920, so 39 characters.
    EXPECT_EQ(t[0].text, QString(39, QLatin1Char('x')));
}

TEST_F(SongListTest, ThreeColumnsGetSeparatorsFromTheSecondColumnOn)
{
    proj.iTOCColumns = 3;
    addNumbered(130);
    ASSERT_TRUE(PrintContents(proj, surface));
    std::vector<Drawn> lines;
    for (const Drawn& d : surface.drawn)
        if (d.kind == Drawn::Line)
            lines.push_back(d);
    const float w = 6.5f / 3 * 1440;
    ASSERT_EQ(lines.size(), 2u); // page 2 holds 7 entries in its first column
    EXPECT_FLOAT_EQ(lines[0].x, 1440 + w - 180);
    EXPECT_FLOAT_EQ(lines[1].x, 1440 + 2 * w - 180);
    EXPECT_FLOAT_EQ(lines[0].y, 2340);
    EXPECT_FLOAT_EQ(lines[0].y2, 14400);
    EXPECT_EQ(count(Drawn::NewPage), 1);
    auto t = titles();
    ASSERT_EQ(t.size(), 130u);
    EXPECT_FLOAT_EQ(t[40].y, 2340 + 40 * 300); // the last entry of a column may pass the bottom
    EXPECT_FLOAT_EQ(t[41].x, 1440 + w);
    EXPECT_FLOAT_EQ(t[41].y, 2340);
    // The heading stands on the first page only; later pages start at the top margin.
    EXPECT_FLOAT_EQ(t[123].x, 1440);
    EXPECT_FLOAT_EQ(t[123].y, 1440);
}

TEST_F(SongListTest, OneColumnStartsNewPagesWithoutSeparators)
{
    proj.iTOCColumns = 1;
    addNumbered(90);
    ASSERT_TRUE(PrintIndex(proj, surface));
    EXPECT_EQ(count(Drawn::Line), 0);
    EXPECT_EQ(count(Drawn::NewPage), 2); // 41 on the first page, 44 on the second
}

TEST_F(SongListTest, BookWithoutSongsPrintsTheHeadingAlone)
{
    ASSERT_TRUE(PrintIndex(proj, surface));
    const auto texts = surface.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Hymns"));
    EXPECT_EQ(count(Drawn::EndDocument), 1);
}

TEST_F(SongListTest, SurfaceFailureGivesThePrintError)
{
    class FailingSurface : public FixedMetricsSurface
    {
    public:
        QString error() const override { return QStringLiteral("Disk full."); }
    } failing;
    const Result<void> drawn = PrintContents(proj, failing);
    EXPECT_FALSE(drawn);
    EXPECT_EQ(drawn.error(),
              QStringLiteral("Cantorelle could not print the document.\r\n\r\nDisk full."));
}

} // namespace
