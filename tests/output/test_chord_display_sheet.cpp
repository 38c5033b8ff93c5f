// Song sheets and text exports with the chord display options: the chords are shown
// in the key in force at each chord, the capo note and the diagrams stand under the
// title and push the lines down, and the song's text is never changed.
#include "OutputFixtures.h"
#include "editor/Rtf.h"
#include "output/RenderSong.h"
#include "output/SongLayout.h"
#include "output/TextExport.h"

#include <gtest/gtest.h>

using namespace outputtest;
using Drawn = FixedMetricsSurface::Drawn;

namespace {

struct SheetTest : ::testing::Test
{
    SbProject proj = project();
    SbSong songObj;
    FixedMetricsSurface surface;

    SongLayout lay(const QString& readable, const ChordDisplay& display)
    {
        auto doc = document({{readable}});
        return LayoutSong(proj, songObj, *doc, surface, false, display);
    }
    std::vector<QString> chordNames(const SongLayout& l)
    {
        std::vector<QString> names;
        for (const LayoutLine& line : l.lines)
            for (const ChordPlacement& c : line.chords)
                names.push_back(c.sounding.isEmpty() ? c.name : c.name + "|" + c.sounding);
        return names;
    }
};

ChordDisplay capo(int fret)
{
    ChordDisplay d;
    d.capo = fret;
    return d;
}

} // namespace

TEST_F(SheetTest, ChordsFollowTheKeyInForceAtEachChord)
{
    ChordDisplay d = capo(0);
    d.notation = ChordNotation::Nashville;
    // In C, then a layout marker moves the song to D.
    const SongLayout l =
        lay(QStringLiteral("{C  Main}<C>one <G/B>two {D  Main}<D>three <A7>four <C>five"), d);
    EXPECT_EQ(chordNames(l), (std::vector<QString>{"1", "5/7", "1", "57", "b7"}));
    // Before any marker a song is read in its first marker's key.
    const SongLayout early = lay(QStringLiteral("<E>one {E  Main}<B>two"), d);
    EXPECT_EQ(chordNames(early), (std::vector<QString>{"1", "5"}));
}

TEST_F(SheetTest, TheSongsCapoIsShownUnlessTheOutputSaysOtherwise)
{
    songObj.setCapo(2);
    const QString text = QStringLiteral("{A  Main}<A>one <E>two");
    SongLayout l = lay(text, ChordDisplay{});
    EXPECT_EQ(chordNames(l), (std::vector<QString>{"G", "D"}));
    EXPECT_EQ(l.capoNote, QStringLiteral("Capo 2"));
    // The first line stands a chord row lower than without the note.
    const float withNote = l.lines.front().chordY;
    l = lay(text, capo(0));
    EXPECT_EQ(chordNames(l), (std::vector<QString>{"A", "E"}));
    EXPECT_TRUE(l.capoNote.isEmpty());
    EXPECT_FLOAT_EQ(withNote - l.lines.front().chordY, C);

    ChordDisplay both = capo(4);
    both.showBoth = true;
    l = lay(text, both);
    EXPECT_EQ(chordNames(l), (std::vector<QString>{"F|A", "C|E"}));
    // The sounding chord is drawn smaller right after the shape.
    surface.clear();
    RenderPlacement printer;
    ASSERT_TRUE(RenderSong(l, proj, surface, printer));
    const Drawn *shape = nullptr, *sounding = nullptr;
    for (const Drawn& d : surface.drawn) {
        if (d.kind == Drawn::Text && d.text == QLatin1String("F"))
            shape = &d;
        if (d.kind == Drawn::Text && d.text == QLatin1String("A") && d.font.size < 10)
            sounding = &d;
    }
    ASSERT_TRUE(shape && sounding);
    EXPECT_FLOAT_EQ(sounding->x, shape->x + ChordCharW + SoundingChordGap);
    EXPECT_FLOAT_EQ(sounding->font.size, 10 * SoundingChordScale);
    // The song's own text is untouched.
    EXPECT_EQ(songObj.Capo(), 2);
}

TEST_F(SheetTest, DiagramsInOrderOfFirstUseAboveTheFirstLine)
{
    ChordDisplay d = capo(2);
    d.diagrams = DiagramInstrument::Guitar;
    const SongLayout l =
        lay(QStringLiteral("{D  Main}<D>one <A>two <D>three <Bm>four <N.C.>five <Dxyz>six"), d);
    ASSERT_EQ(l.diagrams.diagrams.size(), 3u); // N.C. and an unknown chord get none
    EXPECT_EQ(l.diagrams.diagrams[0].name, QStringLiteral("C"));
    EXPECT_EQ(l.diagrams.diagrams[1].name, QStringLiteral("G"));
    EXPECT_EQ(l.diagrams.diagrams[2].name, QStringLiteral("Am"));
    EXPECT_EQ(l.diagrams.diagrams[0].frets, (std::vector<int>{-1, 3, 2, 0, 1, 0}));
    EXPECT_GT(l.diagrams.height(), 0);
    EXPECT_FLOAT_EQ(l.lines.front().chordY, T + C + l.diagrams.height());

    // Drawn on the first sheet below the capo note: the names and the finger dots.
    surface.clear();
    RenderPlacement printer;
    ASSERT_TRUE(RenderSong(l, proj, surface, printer));
    int names = 0, lines = 0;
    for (const Drawn& dr : surface.drawn) {
        if (dr.kind == Drawn::Text && (dr.text == "C" || dr.text == "G" || dr.text == "Am") &&
            dr.y < 1440 + l.lines.front().chordY)
            ++names;
        lines += dr.kind == Drawn::Line;
    }
    EXPECT_EQ(names, 3);
    EXPECT_GT(lines, 3 * 12);

    // Overheads have no chords and so no diagrams or capo note.
    auto doc = document({{QStringLiteral("{D  Main}<D>one")}});
    const SongLayout overhead = LayoutSong(proj, songObj, *doc, surface, true, d);
    EXPECT_TRUE(overhead.diagrams.diagrams.empty());
    EXPECT_TRUE(overhead.capoNote.isEmpty());
}

TEST(TextExportDisplay, ChordLinesWriteTheChordsAsShown)
{
    const QString body = song(QStringLiteral("{G  Main}<G>Amazing <C>grace\n<D7>sweet"));
    ChordDisplay d;
    d.capo = 0;
    d.notation = ChordNotation::Roman;
    EXPECT_EQ(textexport::convertSongBody(body, textexport::Mode::ChordsOverLyrics, d),
              QStringLiteral("I       IV \r\nAmazing grace\r\nV7 \r\nsweet\r\n"));
    d.notation = ChordNotation::Letters;
    d.capo = 2;
    d.showBoth = true;
    EXPECT_EQ(textexport::convertSongBody(body, textexport::Mode::ChordsOverLyrics, d),
              QStringLiteral("F(G)    Bb(C) \r\nAmazing grace\r\nC7(D7) \r\nsweet\r\n"));
    d.transpose = -2;
    d.capo = 0;
    d.showBoth = false;
    EXPECT_EQ(textexport::convertSongBody(body, textexport::Mode::ChordsOverLyrics, d),
              QStringLiteral("F       Bb \r\nAmazing grace\r\nC7 \r\nsweet\r\n"));
}
