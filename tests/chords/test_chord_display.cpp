// Chords as an output shows them: numbers and numerals in every key, capo shapes and
// transposition against the layout's own transposition rules, and the spelling of
// the key of F#/Gb.
#include "chords/ChordDisplay.h"
#include "model/Keys.h"
#include "model/SbLayout.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The key names a layout marker can carry, by key index.
QString keyName(int index)
{
    return keys::displayNames()[index].left(1) +
           (keys::displayNames()[index].endsWith(QLatin1String(" flat")) ? QStringLiteral("b")
                                                                         : QString());
}

// A chord written in C, named as it is in the key with that index.
QString inKey(const char* chordInC, int keyIndex)
{
    SbLayout layout;
    layout.setKey(QStringLiteral("C"));
    const QString coded = layout.ChordCode(s(chordInC));
    layout.setKey(keyName(keyIndex));
    return layout.ChordName(coded);
}

ChordDisplay notation(ChordNotation n)
{
    ChordDisplay d;
    d.capo = 0;
    d.notation = n;
    return d;
}

struct DegreeCase
{
    const char* chordInC;
    const char* number;
    const char* numeral;
};

// Diatonic chords, slash chords, borrowed chords and chords outside the key.
const DegreeCase degreeCases[] = {
    {"C", "1", "I"},
    {"Dm7", "2m7", "ii7"},
    {"Em", "3m", "iii"},
    {"F", "4", "IV"},
    {"G7", "57", "V7"},
    {"Am", "6m", "vi"},
    {"Bdim", "7dim", "vii°"},
    {"Bm7b5", "7m7b5", "viiø7"},
    {"G/B", "5/7", "V/7"},
    {"C/E", "1/3", "I/3"},
    {"Am7/G", "6m7/5", "vi7/5"},
    {"Bb", "b7", "bVII"},
    {"Ab", "b6", "bVI"},
    {"Eb", "b3", "bIII"},
    {"Fm", "4m", "iv"},
    {"E7", "37", "III7"},
    {"D7/F#", "27/#4", "II7/#4"},
    {"F#m7b5", "#4m7b5", "#ivø7"},
    {"Cmaj7", "1maj7", "Imaj7"},
    {"Gsus4", "5sus4", "Vsus4"},
};

} // namespace

TEST(ChordDisplay, NumbersAndNumeralsAreTheSameInEveryKey)
{
    for (int key = 0; key < 12; ++key) {
        for (const DegreeCase& c : degreeCases) {
            const QString chord = inKey(c.chordInC, key);
            SCOPED_TRACE(keyName(key).toStdString() + " " + chord.toStdString());
            EXPECT_EQ(chorddisplay::showChord(chord, key, notation(ChordNotation::Nashville)).text,
                      s(c.number));
            EXPECT_EQ(chorddisplay::showChord(chord, key, notation(ChordNotation::Roman)).text,
                      s(c.numeral));
        }
    }
}

TEST(ChordDisplay, NoChordStaysInEveryNotation)
{
    ChordDisplay d;
    d.capo = 3;
    d.transpose = 2;
    for (ChordNotation n :
         {ChordNotation::Letters, ChordNotation::Nashville, ChordNotation::Roman}) {
        d.notation = n;
        EXPECT_EQ(chorddisplay::showChord(s("N.C."), 0, d).text, s("N.C."));
    }
}

TEST(ChordDisplay, MinorKeySongsCountFromTheirTonic)
{
    // A song in A minor marked in A: i iv V7 bVI bVII.
    const char* chords[] = {"Am", "Dm", "E7", "F", "G", "C/G"};
    const char* numbers[] = {"1m", "4m", "57", "b6", "b7", "b3/b7"};
    const char* numerals[] = {"i", "iv", "V7", "bVI", "bVII", "bIII/b7"};
    for (size_t i = 0; i < std::size(chords); ++i) {
        EXPECT_EQ(chorddisplay::showChord(s(chords[i]), 9, notation(ChordNotation::Nashville)).text,
                  s(numbers[i]));
        EXPECT_EQ(chorddisplay::showChord(s(chords[i]), 9, notation(ChordNotation::Roman)).text,
                  s(numerals[i]));
    }
}

TEST(ChordDisplay, CapoShapesAndTranspositionFollowTheLayoutRules)
{
    const char* chords[] = {"C", "Am7/G", "F#m", "Bb", "Ebm6/Bb", "G#dim7", "Dsus4"};
    for (int key = 0; key < 12; ++key) {
        for (const char* inC : chords) {
            const QString chord = inKey(inC, key);
            for (int capo = 0; capo <= 11; ++capo) {
                for (int transpose : {-11, -5, 0, 2, 7, 11}) {
                    // The layout's rules: code the chord in its key, move the key by the
                    // transposition and down by the capo, name the code again.
                    SbLayout layout;
                    layout.setKey(keyName(key));
                    const QString coded = layout.ChordCode(chord);
                    layout.Transpose(transpose);
                    const QString sounding = layout.ChordName(coded);
                    layout.Transpose(-capo);
                    const QString shape = layout.ChordName(coded);

                    ChordDisplay d;
                    d.capo = capo;
                    d.transpose = transpose;
                    d.showBoth = true;
                    const ShownChord shown = chorddisplay::showChord(chord, key, d);
                    SCOPED_TRACE(chord.toStdString() + " capo " + std::to_string(capo) +
                                 " transpose " + std::to_string(transpose));
                    EXPECT_EQ(shown.text, shape);
                    EXPECT_EQ(shown.shape, shape);
                    EXPECT_EQ(shown.pitches, sounding);
                    // Beside the shape only when the capo moves it.
                    EXPECT_EQ(shown.sounding, capo % 12 == 0 ? QString() : sounding);
                }
            }
        }
    }
}

TEST(ChordDisplay, CapoShapesOfACommonSong)
{
    // Bb with a capo at 3 is played in G; Eb at 1 in D.
    ChordDisplay d;
    d.capo = 3;
    EXPECT_EQ(chorddisplay::showChord(s("Bb"), 10, d).text, s("G"));
    EXPECT_EQ(chorddisplay::showChord(s("Cm7"), 10, d).text, s("Am7"));
    EXPECT_EQ(chorddisplay::showChord(s("F/A"), 10, d).text, s("D/F#"));
    EXPECT_EQ(chorddisplay::shownKeyName(10, d), s("G"));
    d.capo = 1;
    EXPECT_EQ(chorddisplay::showChord(s("Eb"), 3, d).text, s("D"));
    EXPECT_EQ(chorddisplay::showChord(s("Ab/C"), 3, d).text, s("G/B"));
}

TEST(ChordDisplay, SharpsOrFlatsForTheKeyOfFSharp)
{
    ChordDisplay d;
    d.capo = 0;
    // Written in Gb: flats as the key is named, sharps when preferred.
    EXPECT_EQ(chorddisplay::showChord(s("Ebm7"), 6, d).text, s("Ebm7"));
    d.preferSharps = true;
    EXPECT_EQ(chorddisplay::showChord(s("Gb"), 6, d).text, s("F#"));
    EXPECT_EQ(chorddisplay::showChord(s("Dbm"), 6, d).text, s("C#m"));
    EXPECT_EQ(chorddisplay::showChord(s("Abm7"), 6, d).text, s("G#m7"));
    EXPECT_EQ(chorddisplay::showChord(s("Cb/Eb"), 6, d).text, s("B/D#"));
    // A song in E moved up two semitones lands in F#; other keys are untouched.
    d.transpose = 2;
    EXPECT_EQ(chorddisplay::showChord(s("B7"), 4, d).text, s("C#7"));
    EXPECT_EQ(chorddisplay::shownKeyName(4, d), s("F#"));
    EXPECT_EQ(chorddisplay::showChord(s("B7"), 2, d).text, s("C#7"));
    d.preferSharps = false;
    EXPECT_EQ(chorddisplay::showChord(s("B7"), 4, d).text, s("Db7"));
}

TEST(ChordDisplay, SongCapoIsTakenUnlessTheOutputSetsOne)
{
    ChordDisplay out;
    EXPECT_EQ(out.forSong(4).capo, 4);
    EXPECT_EQ(out.forSong(0).capo, 0);
    EXPECT_EQ(out.forSong(99).capo, 0); // a damaged value counts as none
    out.capo = 0;
    EXPECT_EQ(out.forSong(4).capo, 0); // "none" for this output
    out.capo = 2;
    EXPECT_EQ(out.forSong(4).capo, 2);
}

TEST(ChordDisplay, OptionNamesReadBack)
{
    for (ChordNotation n :
         {ChordNotation::Letters, ChordNotation::Nashville, ChordNotation::Roman}) {
        ChordNotation read{};
        ASSERT_TRUE(chorddisplay::notationFromName(chorddisplay::notationName(n), &read));
        EXPECT_EQ(read, n);
    }
    DiagramInstrument i{};
    EXPECT_TRUE(chorddisplay::instrumentFromName(QStringLiteral("ukulele"), &i));
    EXPECT_EQ(i, DiagramInstrument::Ukulele);
    EXPECT_FALSE(chorddisplay::instrumentFromName(QStringLiteral("banjo"), &i));
}

TEST(ChordDisplay, TheChordUnderTheCaretIsToldByItsDegree)
{
    const QString text = s("«D  Main»‹A7›la ‹G›la «Bb Main»‹F/A›");
    EXPECT_EQ(chorddisplay::describeChordAt(text, 10), s("A7: 57, V7 in the key of D"));
    EXPECT_EQ(chorddisplay::describeChordAt(text, 18), s("G: 4, IV in the key of D"));
    EXPECT_EQ(chorddisplay::describeChordAt(text, 33), s("F/A: 5/7, V/7 in the key of B flat"));
    EXPECT_EQ(chorddisplay::describeChordAt(text, 14), QString()); // in the lyrics
    EXPECT_EQ(chorddisplay::describeChordAt(s("‹›"), 1), QString());
}

TEST(ChordDisplay, TheCaretAlwaysHasAKeyInForce)
{
    // Before the first marker the song's first key counts; without any marker, C.
    const QString text = s("la «D  Main»la ‹A7›");
    struct Row
    {
        const char* text;
        qsizetype p;
        int key;
        const char* chord;
    } rows[] = {
        {"la «D  Main»la ‹A7›", 1, 2, ""},
        {"la «D  Main»la ‹A7›", 17, 2, "A7"},
        {"la ‹Am›", 5, 0, "Am"},
        {"la «xx Main»", 12, 0, ""},
    };
    for (const Row& r : rows) {
        const auto at = chorddisplay::chordAtCaret(s(r.text), r.p);
        EXPECT_EQ(at.key, r.key) << r.text << " at " << r.p;
        EXPECT_EQ(at.chord, s(r.chord)) << r.text << " at " << r.p;
    }
    EXPECT_EQ(chorddisplay::chordAtCaret(text, 17).number, s("57"));
    EXPECT_EQ(chorddisplay::chordAtCaret(text, 17).numeral, s("V7"));
}

TEST(ChordDisplay, CapoFretsAreWholeNumbersUpToEleven)
{
    EXPECT_EQ(*chorddisplay::parseCapoFret(QStringLiteral(" 3 ")), 3);
    EXPECT_EQ(*chorddisplay::parseCapoFret(QStringLiteral("0")), 0);
    for (const char* bad : {"12", "-1", "two", ""})
        EXPECT_FALSE(chorddisplay::parseCapoFret(QString::fromLatin1(bad))) << bad;
}

TEST(ChordDisplay, RootsAreCodedAsTheLayoutCodesThem)
{
    // Every root spelling in every key: the degree shown as a number is the layout's
    // code, read back as letter steps and semitones.
    static constexpr int MajorScale[7] = {0, 2, 4, 5, 7, 9, 11};
    ChordDisplay d;
    d.capo = 0;
    d.notation = ChordNotation::Nashville;
    SbLayout layout;
    for (int key = 0; key < 12; ++key)
        for (const char* root :
             {"C", "C#", "Db", "D", "D#", "Eb", "E", "Fb", "E#", "F",   "F#", "Gb",
              "G", "G#", "Ab", "A", "A#", "Bb", "B", "Cb", "B#", "C##", "Dbb"}) {
            const QString code = layout.GetCode(key, s(root));
            const int steps = code.at(1).digitValue();
            int acc = code.mid(2).toInt() - MajorScale[steps];
            while (acc > 6)
                acc -= 12;
            while (acc < -6)
                acc += 12;
            const QString expected =
                (acc > 0 ? QString(acc, QLatin1Char('#')) : QString(-acc, QLatin1Char('b'))) +
                QString::number(steps + 1);
            EXPECT_EQ(chorddisplay::showChord(s(root), key, d).text, expected)
                << root << " in key " << key;
        }
}
