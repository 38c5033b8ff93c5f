// Chord diagrams are playable and sound the chord: every fingering is checked here
// by computing the sounding notes from the tuning and the frets, apart from the code
// that chose it.
#include "chords/ChordDiagrams.h"

#include <gtest/gtest.h>
#include <set>

using namespace chorddiagram;

namespace {

// The notes of the common chords, from the root, as a musician would list them.
struct Kind
{
    const char* suffix;
    // Semitones above the root, folded into one octave: the ninth in "add9" and "9" is 2, not 14.
    std::set<int> notes;
    std::set<int> mayOmit; // the fifth of a four-note chord
};
// Only a perfect fifth, 7, is ever optional. The fifth of "dim7" and "m7b5" is 6, and those chords
// must sound whole.
const Kind kinds[] = {
    {"", {0, 4, 7}, {}},           {"m", {0, 3, 7}, {}},        {"7", {0, 4, 7, 10}, {7}},
    {"maj7", {0, 4, 7, 11}, {7}},  {"m7", {0, 3, 7, 10}, {7}},  {"sus4", {0, 5, 7}, {}},
    {"sus2", {0, 2, 7}, {}},       {"dim", {0, 3, 6}, {}},      {"aug", {0, 4, 8}, {}},
    {"6", {0, 4, 7, 9}, {7}},      {"m6", {0, 3, 7, 9}, {7}},   {"add9", {0, 2, 4, 7}, {7}},
    {"dim7", {0, 3, 6, 9}, {}},    {"m7b5", {0, 3, 6, 10}, {}}, {"9", {0, 2, 4, 7, 10}, {7}},
    {"7sus4", {0, 5, 7, 10}, {7}},
};
const char* const roots[] = {"C",  "C#", "Db", "D",  "Eb", "E",  "F",
                             "F#", "Gb", "G",  "Ab", "A",  "Bb", "B"};
// Runs parallel to roots, so both need the same order and length; C# and Db both have 1.
constexpr int rootPitch[] = {0, 1, 1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11};

struct Tuning
{
    DiagramInstrument kind;
    std::vector<int> open; // MIDI numbers, lowest string first in diagram order
    // Whether the lowest sounding note must be the bass. The ukulele's first string, 67, lies
    // above its second, 60, and its bass position is not checked.
    bool bassLowest;
};
// The guitar has to stay first, because the slash chord test takes tunings[0].
const Tuning tunings[] = {
    {DiagramInstrument::Guitar, {40, 45, 50, 55, 59, 64}, true},
    {DiagramInstrument::Ukulele, {67, 60, 64, 69}, false},
};

// Checks a fingering against the chord from first principles: within four frets,
// the chord's notes and no others, the bass lowest on a guitar.
void expectSounds(const Tuning& t, const Fingering& f, int root, const std::set<int>& notes,
                  const std::set<int>& mayOmit, int bass)
{
    ASSERT_EQ(f.size(), t.open.size());
    int low = 99, high = 0;
    std::set<int> sounding;
    int lowestPitch = 1000, lowestClass = -1;
    for (size_t s = 0; s < f.size(); ++s) {
        // A negative fret marks a string that is not played.
        if (f[s] < 0)
            continue;
        // An open string needs no finger, so it does not count towards the stretch. With open
        // strings alone, high stays 0 and the span check is skipped.
        if (f[s] > 0) {
            low = std::min(low, f[s]);
            high = std::max(high, f[s]);
        }
        // For a C chord fretted x 3 2 0 1 0 the pitches are 48, 52, 55, 60 and 64, which fold to
        // the classes 0, 4 and 7.
        const int pitch = t.open[s] + f[s];
        sounding.insert(pitch % 12);
        if (pitch < lowestPitch) {
            lowestPitch = pitch;
            lowestClass = pitch % 12;
        }
    }
    if (high > 0) {
        // A difference of 3 covers four frets, such as 5 to 8.
        EXPECT_LE(high - low, 3) << "span";
    }
    std::set<int> wanted, optional;
    // Sorts each note into one of the two sets as a pitch class. For G7, root 7, the required
    // classes are 7, 11 and 5, and the fifth, (7 + 7) % 12 = 2, is optional.
    for (int n : notes)
        (mayOmit.count(n) ? optional : wanted).insert((root + n) % 12);
    // The bass is required even when it is not a chord note, as the 10 in C/Bb, or when it is an
    // optional fifth.
    wanted.insert(bass);
    for (int pc : sounding)
        EXPECT_TRUE(wanted.count(pc) || optional.count(pc)) << "stray note " << pc;
    for (int pc : wanted)
        EXPECT_TRUE(sounding.count(pc)) << "missing note " << pc;
    if (t.bassLowest) {
        EXPECT_EQ(lowestClass, bass);
    }
}

std::string frets(const Fingering& f)
{
    std::string out;
    for (int x : f)
        out += (x < 0 ? std::string("x") : std::to_string(x)) + " ";
    return out;
}

} // namespace

TEST(ChordDiagrams, EveryCommonChordInEveryRootGetsAPlayableFingering)
{
    for (const Tuning& t : tunings) {
        for (size_t r = 0; r < std::size(roots); ++r) {
            for (const Kind& k : kinds) {
                const QString name = QString::fromLatin1(roots[r]) + QString::fromUtf8(k.suffix);
                const auto f = fingering(name, t.kind);
                SCOPED_TRACE(name.toStdString());
                // A ukulele has four strings: a five-note ninth cannot sound whole.
                if (!f) {
                    // Having no diagram is accepted only if the required notes outnumber the four
                    // strings. For "9" that is 5 - 1 = 4, which still fits, so it needs a
                    // fingering.
                    EXPECT_TRUE(t.kind == DiagramInstrument::Ukulele &&
                                k.notes.size() - k.mayOmit.size() > 4);
                    continue;
                }
                SCOPED_TRACE(frets(*f));
                expectSounds(t, *f, rootPitch[r], k.notes, k.mayOmit, rootPitch[r]);
            }
        }
    }
}

TEST(ChordDiagrams, SlashChordsPutTheirBassLowestOnAGuitar)
{
    const struct
    {
        const char* name;
        // Pitch classes, while notes counts from the root: D/F# has root 2 and bass 6.
        int root, bass;
        std::set<int> notes;
    } cases[] = {{"G/B", 7, 11, {0, 4, 7}},
                 {"C/E", 0, 4, {0, 4, 7}},
                 {"D/F#", 2, 6, {0, 4, 7}},
                 {"Am7/G", 9, 7, {0, 3, 7, 10}},
                 {"C/Bb", 0, 10, {0, 4, 7}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto f = fingering(QString::fromLatin1(c.name), DiagramInstrument::Guitar);
        ASSERT_TRUE(f);
        SCOPED_TRACE(frets(*f));
        // Only the four-note chord may drop its fifth; the triads must be complete.
        expectSounds(tunings[0], *f, c.root, c.notes,
                     c.notes.size() > 3 ? std::set<int>{7} : std::set<int>{}, c.bass);
    }
}

TEST(ChordDiagrams, TheTableOfCommonVoicingsIsRightAndUsed)
{
    for (const Voicing& v : commonVoicings()) {
        const auto tones = chordTones(QString::fromLatin1(v.name));
        ASSERT_TRUE(tones) << v.name;
        const Instrument& inst = v.instrument == DiagramInstrument::Guitar ? guitar() : ukulele();
        EXPECT_TRUE(isPlayable(v.frets, inst, *tones)) << v.name << " " << frets(v.frets);
        // Being playable is not enough: the lookup has to return exactly the table's frets, not
        // another fingering of the same chord.
        EXPECT_EQ(fingering(QString::fromLatin1(v.name), v.instrument), v.frets) << v.name;
    }
}

TEST(ChordDiagrams, UnknownNamesGetNoDiagram)
{
    // H is not taken as a note name, a root must be a capital letter, and a slash needs a bass
    // after it.
    for (const char* name : {"", "N.C.", "Hm", "Cxyz", "C/H", "am", "C/"})
        EXPECT_FALSE(fingering(QString::fromLatin1(name), DiagramInstrument::Guitar)) << name;
}

TEST(ChordDiagrams, WrongFingeringsAreRefused)
{
    const auto c = *chordTones(QStringLiteral("C"));
    // The accepted shape; the next four calls each change or drop one string of it.
    EXPECT_TRUE(isPlayable({-1, 3, 2, 0, 1, 0}, guitar(), c));
    EXPECT_FALSE(isPlayable({-1, 3, 2, 2, 1, 0}, guitar(), c)); // an A among the notes
    EXPECT_FALSE(isPlayable({0, 3, 2, 0, 1, 0}, guitar(), c));  // E in the bass
    // Fret 8 on the B string gives 59 + 8 = 67, a G, so the stretch is the only reason to refuse
    // it.
    EXPECT_FALSE(isPlayable({-1, 3, 2, 0, 8, 0}, guitar(), c)); // a stretch of seven frets
    EXPECT_FALSE(isPlayable({-1, 3, 2, 0, 1}, guitar(), c));    // a string short
    // These frets sound C G C E G, with a major third in place of the minor one.
    EXPECT_FALSE(isPlayable({-1, 3, 5, 5, 5, 3}, guitar(), *chordTones(QStringLiteral("Cm7"))))
        << "an E flat is missing";
}

// Keys are counted in semitones from a C, and each note is raised by octaves until it lies above
// the one before. For G/B the bass is 11, G becomes 7 + 12 = 19 and D becomes 2 + 24 = 26; the
// chord's own B is not repeated.
TEST(ChordDiagrams, KeyboardMarksTheBassThenTheChordRising)
{
    EXPECT_EQ(keyboardKeys(*chordTones(QStringLiteral("C"))), (std::vector<int>{0, 4, 7}));
    EXPECT_EQ(keyboardKeys(*chordTones(QStringLiteral("G/B"))), (std::vector<int>{11, 19, 26}))
        << "the bass, then the root and the fifth above it";
    EXPECT_EQ(keyboardKeys(*chordTones(QStringLiteral("C/Bb"))),
              (std::vector<int>{10, 12, 16, 19}));
    EXPECT_EQ(keyboardKeys(*chordTones(QStringLiteral("Am7"))), (std::vector<int>{9, 12, 16, 19}));
}
