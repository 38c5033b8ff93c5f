#include "OutputFixtures.h"
#include "output/SongLayout.h"

#include <gtest/gtest.h>

using namespace outputtest;

namespace {

struct LayoutTest : ::testing::Test
{
    SbProject proj = project();
    SbSong songObj;
    FixedMetricsSurface surface;

    SongLayout lay(const std::vector<Para>& paras, bool noChords = false)
    {
        auto doc = document(paras);
        return LayoutSong(proj, songObj, *doc, surface, noChords);
    }
    static QString lyrics(const LayoutLine& l)
    {
        QString s;
        for (const LyricRun& r : l.runs)
            if (r.text() != u"\r")
                s += r.text();
        return s;
    }
};

TEST_F(LayoutTest, QuantitiesComeFromTheProjectAndTheSurface)
{
    SongLayout l = lay({{"a"}});
    EXPECT_FLOAT_EQ(l.printableWidth, W);
    EXPECT_FLOAT_EQ(l.footerReserve, 900);
    EXPECT_FLOAT_EQ(l.availableHeight, H);
    EXPECT_FLOAT_EQ(l.titleHeight, T);
    EXPECT_FLOAT_EQ(l.chordRowHeight, C);
    EXPECT_FLOAT_EQ(l.chordSpace, S);
    EXPECT_FLOAT_EQ(l.lineGap, G);

    // Copyright and footer text reserve one line each; no credit, none.
    songObj.setEditCopyright(QStringLiteral("(c) 1779"));
    proj.tFooterText = QStringLiteral("Church songs");
    EXPECT_FLOAT_EQ(lay({{"a"}}).footerReserve, 1500);
    proj.fCantorelleText = false;
    songObj.setEditCopyright(QString());
    proj.tFooterText.clear();
    EXPECT_FLOAT_EQ(lay({{"a"}}).footerReserve, 0);
}

TEST_F(LayoutTest, ChordAtParagraphStartStandsAtTheIndentAboveTheFirstLetter)
{
    SongLayout l = lay({{"<G>Hello", 0, 720}});
    ASSERT_TRUE(l.ok());
    ASSERT_EQ(l.lines.size(), 1u);
    const LayoutLine& line = l.lines[0];
    ASSERT_EQ(line.chords.size(), 1u);
    EXPECT_EQ(line.chords[0].name, QStringLiteral("G"));
    EXPECT_FLOAT_EQ(line.chords[0].x, 720);
    EXPECT_FLOAT_EQ(line.chords[0].width, ChordCharW);
    EXPECT_EQ(lyrics(line), QStringLiteral("Hello"));
    EXPECT_FLOAT_EQ(line.runs[0].x, 720);
    EXPECT_FLOAT_EQ(line.runs[1].x, 720 + CharW);
    EXPECT_FLOAT_EQ(line.chordY, T);
    EXPECT_FLOAT_EQ(line.textY, T + C);
    EXPECT_FLOAT_EQ(line.maxHeight, LyricH);
    EXPECT_FLOAT_EQ(line.maxDescent, LyricD);
    EXPECT_EQ(line.runs.size(), 6u); // five letters and the paragraph end
}

// Chord placement cases: each row is the song text, the expected chord x values and
// the expected x of every lyric character, to the twip.
struct PlacementCase
{
    const char* text;
    bool noChords;
    std::vector<float> chordX;
    std::vector<float> runX;
};

// ctest shows the case by its text, not as a byte dump.
void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.text;
}

class ChordPlacementTest : public LayoutTest, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(ChordPlacementTest, PlacesChordsAndPushesLyrics)
{
    const PlacementCase& c = GetParam();
    SongLayout l = lay({{QString::fromUtf8(c.text)}}, c.noChords);
    ASSERT_TRUE(l.ok());
    ASSERT_EQ(l.lines.size(), 1u);
    std::vector<float> chordX, runX;
    for (const ChordPlacement& ch : l.lines[0].chords)
        chordX.push_back(ch.x);
    for (const LyricRun& r : l.lines[0].runs)
        if (!r.text().isEmpty() && r.text() != u"\r") // not the paragraph end
            runX.push_back(r.x);
    EXPECT_EQ(chordX, c.chordX);
    EXPECT_EQ(runX, c.runX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChordPlacementTest,
    ::testing::Values(
        // The chord stands at the right edge of the e, the l starts under it.
        PlacementCase{"He<C>llo", false, {240}, {0, 120, 240, 360, 480}},
        // a is narrower than Gmaj7: C keeps the chord space after Gmaj7 and b starts under C.
        PlacementCase{"<Gmaj7>a<C>b", false, {0, 500 + S}, {0, 500 + S}},
        // Two chords with nothing between them.
        PlacementCase{"<G><C>x", false, {0, 100 + S}, {100 + S}},
        // Without chords the lyrics are never pushed, but the chords still get places.
        PlacementCase{"<Gmaj7>a<C>b", true, {0, 500 + S}, {0, 120}},
        // Layout markers leave no trace.
        PlacementCase{"{C  Layout1}He<C>l{D  Layout1}lo", false, {240}, {0, 120, 240, 360, 480}}),
    [](const ::testing::TestParamInfo<PlacementCase>& row) {
        return "case" + std::to_string(row.index);
    });

TEST_F(LayoutTest, LongParagraphBreaksAfterTheLastNonLetterThatFits)
{
    // Eight 9-letter words and spaces: the eighth word reaches the margin.
    QString text;
    for (int i = 0; i < 7; ++i)
        text += QStringLiteral("abcdefghi ");
    text += QStringLiteral("<D>abcdefghi <A7>x");
    SongLayout l = lay({{text, 0, 240}});
    ASSERT_EQ(l.lines.size(), 2u);
    const LayoutLine& first = l.lines[0];
    const LayoutLine& second = l.lines[1];
    // The break space stays at the end of the first line and counts in its extent.
    EXPECT_EQ(first.runs.back().text().toString(), QStringLiteral(" "));
    EXPECT_FLOAT_EQ(first.extent, 240 + 70 * CharW);
    EXPECT_TRUE(first.chords.empty());
    // The word and its chord start the next line at the indent.
    EXPECT_EQ(lyrics(second), QStringLiteral("abcdefghi x"));
    EXPECT_FLOAT_EQ(second.runs[0].x, 240);
    ASSERT_EQ(second.chords.size(), 2u);
    EXPECT_FLOAT_EQ(second.chords[0].x, 240);
    EXPECT_FLOAT_EQ(second.chords[1].x, 240 + 10 * CharW);
    EXPECT_FLOAT_EQ(second.chordY, T + C + LyricH + G);
    EXPECT_FLOAT_EQ(second.textY, second.chordY + C);
}

TEST_F(LayoutTest, WordWiderThanTheLineBreaksAtTheMargin)
{
    // 78 letters fill the 9360 twips; the rest of the word, with the chord over its
    // first letter, starts the next line at the indent.
    const QString word =
        QString(80, QLatin1Char('m')) + QStringLiteral("<G>") + QString(100, QLatin1Char('m'));
    SongLayout l = lay({{word, 0, 240}});
    ASSERT_TRUE(l.ok());
    ASSERT_EQ(l.lines.size(), 3u);
    EXPECT_EQ(lyrics(l.lines[0]).size(), 76);
    EXPECT_FLOAT_EQ(l.lines[0].extent, 240 + 76 * CharW);
    EXPECT_TRUE(l.lines[0].chords.empty());
    ASSERT_EQ(l.lines[1].chords.size(), 1u);
    EXPECT_FLOAT_EQ(l.lines[1].chords[0].x, 240 + 4 * CharW);
    EXPECT_FLOAT_EQ(l.lines[1].runs[0].x, 240);
    EXPECT_FLOAT_EQ(l.lines[1].runs[4].x, 240 + 4 * CharW);
    EXPECT_EQ(lyrics(l.lines[0]) + lyrics(l.lines[1]) + lyrics(l.lines[2]),
              QString(180, QLatin1Char('m')));
    for (const LayoutLine& line : l.lines)
        for (const LyricRun& r : line.runs)
            EXPECT_LE(r.x + r.width, W);
    // An accented letter is not an ASCII letter and so the place to break.
    SongLayout accented =
        lay({{QString(70, QLatin1Char('m')) + QChar(0xE9) + QString(20, QLatin1Char('m'))}});
    ASSERT_EQ(accented.lines.size(), 2u);
    EXPECT_EQ(accented.lines[0].runs.back().text().toString(), QString(QChar(0xE9)));
}

TEST_F(LayoutTest, LineThatPassesTheAvailableHeightMovesToTheNextPage)
{
    std::vector<Para> paras(20, Para{"<G>la la"});
    SongLayout l = lay(paras);
    ASSERT_EQ(l.lines.size(), 20u);
    const float step = C + LyricH + G; // 732
    // Line 15 would end at 600 + 16 x 732 = 12312 > H.
    EXPECT_EQ(l.lines[14].page, 0);
    EXPECT_FLOAT_EQ(l.lines[14].chordY, T + 14 * step);
    EXPECT_EQ(l.lines[15].page, 1);
    EXPECT_FLOAT_EQ(l.lines[15].chordY, 0);
    EXPECT_FLOAT_EQ(l.lines[15].textY, C);
    EXPECT_FLOAT_EQ(l.lines[16].chordY, step);
    EXPECT_FLOAT_EQ(l.lines[19].chordY, 4 * step);
    EXPECT_EQ(l.lastPage, 1);

    // The last line too is checked against the available height.
    std::vector<Para> sixteen(16, Para{"la"});
    SongLayout last = lay(sixteen);
    EXPECT_EQ(last.lines.back().page, 1);
    EXPECT_FLOAT_EQ(last.lines.back().chordY, 0);
    EXPECT_EQ(last.lastPage, 1);
}

TEST_F(LayoutTest, PageBreakStartsANewPage)
{
    SongLayout l = lay({{"one"}, {"|"}, {"two"}});
    ASSERT_EQ(l.lines.size(), 4u);
    EXPECT_EQ(l.lines[0].page, 0);
    // The page-break paragraph's own end stays on the old page; what follows it
    // starts from the top of the new one.
    EXPECT_EQ(l.lines[2].page, 0);
    EXPECT_EQ(lyrics(l.lines[3]), QStringLiteral("two"));
    EXPECT_EQ(l.lines[3].page, 1);
    EXPECT_FLOAT_EQ(l.lines[3].chordY, C + LyricH + G);
    EXPECT_EQ(l.lastPage, 1);
    for (const LayoutLine& line : l.lines)
        EXPECT_FALSE(lyrics(line).contains(QChar(0xB6)));
}

TEST_F(LayoutTest, CentredAndRightAlignedLines)
{
    SongLayout l = lay({{"abc", 2}, {"abc", 1}, {"<Gmaj7>a", 1}, {"abc", 0}});
    ASSERT_EQ(l.lines.size(), 4u);
    EXPECT_FLOAT_EQ(l.lines[0].runs[0].x, (W - 360) / 2);
    EXPECT_FLOAT_EQ(l.lines[1].runs[0].x, W - 360);
    // A chord reaching past the lyrics sets the width of the line.
    EXPECT_FLOAT_EQ(l.lines[2].chords[0].x, W - 500);
    EXPECT_FLOAT_EQ(l.lines[2].runs[0].x, W - 500);
    EXPECT_FLOAT_EQ(l.lines[3].runs[0].x, 0);
    EXPECT_EQ(l.lines[0].alignment, 2);

    // Without chords only the lyrics count.
    SongLayout plain = lay({{"<Gmaj7>a", 1}}, true);
    EXPECT_FLOAT_EQ(plain.lines[0].runs[0].x, W - CharW);
    EXPECT_FLOAT_EQ(plain.lines[0].textY, plain.lines[0].chordY + C);
}

TEST_F(LayoutTest, EmptyParagraphHasItsEndRunAndItsHeight)
{
    SongLayout l = lay({{"a"}, {""}, {"b"}});
    ASSERT_EQ(l.lines.size(), 3u);
    ASSERT_EQ(l.lines[1].runs.size(), 1u);
    EXPECT_FLOAT_EQ(l.lines[1].maxHeight, LyricH);
    EXPECT_FLOAT_EQ(l.lines[2].chordY, T + 2 * (C + LyricH + G));
}

TEST_F(LayoutTest, EmptySongHasNoLinesAndNoError)
{
    SongLayout l = lay({{""}});
    EXPECT_TRUE(l.ok());
    EXPECT_TRUE(l.lines.empty());
    // From the song object too, with no text at all.
    SongLayout fromSong = LayoutSong(proj, songObj, surface, false);
    EXPECT_TRUE(fromSong.ok());
    EXPECT_TRUE(fromSong.lines.empty());
}

TEST_F(LayoutTest, BrokenSongsGiveTheSongErrorAndKeepWhatWasLaidOut)
{
    const char* broken[] = {"ok\nla <G la", "la {C  Layout1 la"};
    for (const char* text : broken) {
        const QStringList paras = QString::fromUtf8(text).split(QLatin1Char('\n'));
        std::vector<Para> ps;
        for (const QString& p : paras)
            ps.push_back({p});
        SongLayout l = lay(ps);
        EXPECT_FALSE(l.ok()) << text;
        EXPECT_EQ(l.error, songErrorMessage()); // the caller shows it
        EXPECT_FALSE(l.lines.empty());
    }
    EXPECT_EQ(
        songErrorMessage(),
        QStringLiteral("An unexpected error occurred while processing the song.  The song may have "
                       "become corrupted, or you may have mismatched chord markers.\r\n"
                       "Please review the song, then try again."));
}

TEST_F(LayoutTest, FailedLayoutCountsThePagesItReached)
{
    SongLayout l = lay({{"one"}, {"|"}, {"two"}, {"|"}, {"la <G la"}});
    EXPECT_FALSE(l.ok());
    ASSERT_FALSE(l.lines.empty());
    EXPECT_EQ(l.lines.back().page, 2);
    EXPECT_EQ(l.lastPage, 2);
}

TEST_F(LayoutTest, LineHoldsAtMost257RunsAnd257Chords)
{
    // Letters of no width never reach the margin: 256 of them and the paragraph end
    // fill the 257 slots.
    surface.setCharWidth(QLatin1Char('i'), 0);
    EXPECT_TRUE(lay({{QString(256, QLatin1Char('i'))}}).ok());
    EXPECT_FALSE(lay({{QString(257, QLatin1Char('i'))}}).ok());
    // Chords alone overrun the margin and, with no run to break at, stay on one line.
    EXPECT_TRUE(lay({{QStringLiteral("<G>").repeated(257)}}).ok());
    EXPECT_FALSE(lay({{QStringLiteral("<G>").repeated(258)}}).ok());
}

} // namespace
