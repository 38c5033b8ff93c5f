/*
 * Pins how SbLayout turns typed chords into codes relative to its key and renders those codes
 * again after the key changes. The key has to be set before a chord is written, because encoding
 * measures from the key in force at that moment; a later setKey changes only how the same code is
 * read. Around that round trip the tests fix how keys are recognised and spelled, what malformed
 * codes and slots outside the grid give, and how the keys helpers convert between display names,
 * key texts and key fields.
 */
#include "chords/Keys.h"
#include "model/SbLayout.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

SbLayout layoutIn(const char* key)
{
    SbLayout layout;
    layout.setKey(s(key));
    return layout;
}

// A chord written into the grid in one key and read back in another.
QString respell(const char* chord, const char* fromKey, const char* toKey)
{
    SbLayout layout = layoutIn(fromKey);
    layout.setChord(0, s(chord));
    layout.setKey(s(toKey));
    return layout.Chord(0);
}

} // namespace

TEST(LayoutChords, EncodesRootsAsScaleDegrees)
{
    const SbLayout c = layoutIn("C");
    // After the tilde comes one digit of letter steps above the key, then two digits of semitones.
    // A is five letters and nine semitones above C, so ~509; G is four and seven, so ~407.
    EXPECT_EQ(c.ChordCode(s("Am7/G")), s("‹~509›m7/‹~407›"));
    EXPECT_EQ(c.ChordCode(s("Ebm6/Bb")), s("‹~203›m6/‹~610›"));
    // N is not a root and stays as it is, but the C after the dot is read as one and becomes ~000.
    EXPECT_EQ(c.ChordCode(s("N.C.")), s("N.‹~000›."));
    // Lowercase letters and H..Z are never roots.
    EXPECT_EQ(c.ChordCode(s("am")), s("am"));
    EXPECT_EQ(c.ChordCode(s("Hsus4")), s("Hsus4"));
    EXPECT_EQ(c.GetCode(0, s("C##")), s("~002"));
    // The letter is still C, so zero steps, and one semitone below wraps round to 11.
    EXPECT_EQ(c.GetCode(0, s("Cb")), s("~011"));
    // The first argument is the index of the note to measure from, not the layout's own key: from
    // 10, B flat, F is four letters and seven semitones up. From C it would be ~305.
    EXPECT_EQ(c.GetCode(10, s("F")), s("~407"));
    EXPECT_EQ(c.GetCode(0, s("x")), QString());
}

// The letter steps fix the letter first, then accidentals make up the semitones, which is where
// double flats come from. Eb is ~203 in C; in Gb two letters up is B, and 6 + 3 = 9 lies two
// semitones below B, so Bbb.
struct Respelling
{
    const char* chordInC;
    const char* key;
    const char* expected;
};

// Encoded in C, rendered in D and E (sharps), Eb and Gb (flats).
const Respelling kWorkedResults[] = {
    {"Am7/G", "D", "Bm7/A"},    {"Am7/G", "Eb", "Cm7/Bb"},     {"Am7/G", "E", "C#m7/B"},
    {"Am7/G", "Gb", "Ebm7/Db"}, {"Ebm6/Bb", "D", "Fm6/C"},     {"Ebm6/Bb", "Eb", "Gbm6/Db"},
    {"Ebm6/Bb", "E", "Gm6/D"},  {"Ebm6/Bb", "Gb", "Bbbm6/Fb"}, {"F#m", "D", "G#m"},
    {"F#m", "Eb", "Am"},        {"F#m", "E", "A#m"},           {"F#m", "Gb", "Cm"},
    {"Cb", "D", "Db"},          {"Cb", "Eb", "Ebb"},           {"Cb", "E", "Eb"},
    {"Cb", "Gb", "Gbb"},        {"C##", "D", "D##"},           {"N.C.", "Bb", "N.Bb."},
    {"am", "G", "am"},          {"Am7/G", "C", "Am7/G"},       {"F#m", "B", "E#m"},
    {"Bb", "B", "A"},           {"G7/B", "Ab", "Eb7/G"},
};

TEST(LayoutChords, WorkedResults)
{
    for (const Respelling& r : kWorkedResults)
        EXPECT_EQ(respell(r.chordInC, "C", r.key).toStdString(), r.expected)
            << r.chordInC << " in " << r.key;
}

TEST(LayoutChords, LegacyCodesRenderFromTheKeysSpellingList)
{
    // A code without the tilde holds semitones only, so the key picks the spelling: 04 in Db is 1
    // + 4 = 5, F, and 01 in A is 9 + 1 = 10, written A# because A spells with sharps.
    SbLayout layout = layoutIn("C");
    EXPECT_EQ(layout.ChordName(s("‹04›m")), s("Em"));
    layout.setKey(s("Db"));
    EXPECT_EQ(layout.ChordName(s("‹04›m")), s("Fm"));
    EXPECT_EQ(layout.ChordName(s("‹01›7")), s("D7"));
    layout.setKey(s("A"));
    EXPECT_EQ(layout.ChordName(s("‹01›")), s("A#"));
}

TEST(LayoutChords, MalformedCodesNeverCrashAndReadNonDigitsAsZero)
{
    const SbLayout layout = layoutIn("C");
    // "x" reads as 0 letter steps: the fifth above C spelled on the letter C.
    EXPECT_EQ(layout.ChordName(s("‹~x07›")), s("Cbbbbb"));
    // Digits that are not there count as zero too, which gives the key's own note.
    EXPECT_EQ(layout.ChordName(s("‹")), s("C"));
    EXPECT_EQ(layout.ChordName(s("m‹~")), s("mC"));
    // Semitones above 11 (a hand-edited file) still give at most six accidentals.
    EXPECT_EQ(layout.ChordName(s("‹~999›")), s("Eb"));
    // The code is taken at a fixed width: the second ‹ and the 0 are read as its digits, the 4
    // goes in place of the closing mark, and the real › is left over as text.
    EXPECT_EQ(layout.ChordName(s("‹‹04›")), s("C›"));
}

TEST(LayoutChords, KeySpelling)
{
    struct Case
    {
        const char* key;
        int index;
        bool sharps;
    };
    // A minor key has the index of its own root, so Am is 9 and not 0. F# and A# share an index
    // with Gb and Bb and spell with flats, though Key() still returns the text as it was set.
    const Case cases[] = {
        {"C", 0, true},    {"Am", 9, true},   {"Em", 4, true},   {"Dm", 2, true},
        {"F", 5, false},   {"Fm", 5, false},  {"Bb", 10, false}, {"F#", 6, false},
        {"C#m", 1, false}, {"A#", 10, false}, {"B", 11, true},
    };
    for (const Case& c : cases) {
        const SbLayout layout = layoutIn(c.key);
        EXPECT_EQ(layout.KeyIndex(), c.index) << c.key;
        EXPECT_EQ(layout.UseSharps(), c.sharps) << c.key;
        EXPECT_EQ(layout.Key(), s(c.key));
    }
}

TEST(LayoutChords, UnrecognisedKeyKeepsIndexAndSpelling)
{
    for (const char* bad : {"", "c", "H", "E#", "Bbm7", "m"}) {
        SbLayout layout = layoutIn("E");
        layout.setKey(s(bad));
        EXPECT_EQ(layout.Key(), s(bad));
        EXPECT_EQ(layout.KeyIndex(), 4) << bad;
        EXPECT_TRUE(layout.UseSharps()) << bad;
    }
    // A new layout has the index of C but spells with flats, unlike one whose key was set to C.
    const SbLayout fresh;
    EXPECT_EQ(fresh.KeyIndex(), 0);
    EXPECT_FALSE(fresh.UseSharps());
}

TEST(LayoutChords, TransposeMovesToNaturalOrFlatKeys)
{
    // The amount wraps into one octave in both directions: -25 is one below C, so B, and INT32_MAX
    // leaves 7 after division by 12, so G.
    const std::pair<int, const char*> cases[] = {{1, "Db"},  {-1, "B"},  {13, "Db"},
                                                 {-13, "B"}, {12, "C"},  {6, "Gb"},
                                                 {0, "C"},   {-25, "B"}, {INT32_MAX, "G"}};
    for (const auto& [by, expected] : cases) {
        SbLayout layout = layoutIn("C");
        layout.Transpose(by);
        EXPECT_EQ(layout.Key(), s(expected)) << by;
    }
    // The minor sign is dropped: 9 + 2 = 11 gives B, not Bm.
    SbLayout minor = layoutIn("Am");
    minor.Transpose(2);
    EXPECT_EQ(minor.Key(), s("B"));
}

TEST(LayoutChords, ChordSlotsIgnoreIndexesOutsideTheGrid)
{
    SbLayout layout = layoutIn("C");
    // 50 is the last slot; writes to 51 and -1 are ignored, and the loop below shows they did not
    // land in another slot.
    layout.setChord(50, s("G7"));
    layout.setChord(51, s("D"));
    layout.setChord(-1, s("D"));
    EXPECT_EQ(layout.CodedChord(50), s("‹~407›7"));
    EXPECT_EQ(layout.Chord(51), QString());
    EXPECT_EQ(layout.Chord(-1), QString());
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(layout.CodedChord(i).isEmpty());
    layout.setKey(s("D"));
    EXPECT_EQ(layout.Chord(50), s("A7"));
    EXPECT_EQ(layout.CodedChord(50), s("‹~407›7")); // a key change never rewrites the codes
}

TEST(LayoutChords, NoteNumbersAndScaleNames)
{
    SbLayout layout = layoutIn("D");
    EXPECT_EQ(layout.ChordNumber(s("F#")), 4);
    EXPECT_EQ(layout.ChordNumber(s("Gb")), 4);
    EXPECT_EQ(layout.ChordNumber(s("C")), 10);
    EXPECT_EQ(layout.ChordNumber(s("H")), 0);
    // The index counts from C, not from the key, which only chooses the spelling: 1 is C# in D and
    // Db in F.
    EXPECT_EQ(layout.ChordByScaleIndex(1), s("C#"));
    layout.setKey(s("F"));
    EXPECT_EQ(layout.ChordByScaleIndex(1), s("Db"));
    EXPECT_EQ(layout.ChordByScaleIndex(12), QString());
}

TEST(Keys, DisplayNames)
{
    ASSERT_EQ(keys::displayNames().size(), 12);
    EXPECT_EQ(keys::displayNames()[3], s("E flat"));
    for (int i = 0; i < 12; ++i) {
        const QString& name = keys::displayNames()[i];
        const QString text = keys::keyTextFromDisplayName(name);
        // The list is in pitch order, so each name must lead back to its own position.
        EXPECT_EQ(keys::match(text).index, i) << name.toStdString();
        EXPECT_EQ(keys::displayNameFromKeyText(keys::keyFieldFromKeyText(text)), name);
    }
    // A key field is two characters wide, so a one-letter key is padded with a space.
    EXPECT_EQ(keys::keyFieldFromKeyText(s("E")), s("E "));
    EXPECT_EQ(keys::keyFieldFromKeyText(s("Eb")), s("Eb"));
}
