#pragma once
#include "chords/ChordDisplay.h"

#include <QString>
#include <optional>
#include <vector>

// Chord diagrams: which notes a chord name holds and how a player sounds them on a
// fretted instrument or a keyboard.
namespace chorddiagram {

// The pitch classes of a chord (0 = C .. 11 = B).
struct ChordTones
{
    int root = 0;
    int bass = 0;              // the slash chord's bass, else the root
    std::vector<int> required; // every pitch class that must sound, bass included
    std::vector<int>
        optional; // may be left out (the perfect fifth of a chord of four notes or more)
};

// Reads a chord name in letters: a root, a known suffix (m, 7, maj7, m7, sus4, dim,
// aug, add9, 9, ...) and an optional "/" bass note. Nothing for a name it does not
// know, so that no wrong diagram is drawn.
std::optional<ChordTones> chordTones(const QString& name);

// A fretted instrument: its strings from the lowest in the diagram's order, as MIDI
// note numbers of the open strings.
struct Instrument
{
    std::vector<int> openStrings;
    bool bassOnLowestString = true; // a guitar's lowest sounding string is the bass;
                                    // a re-entrant ukulele has none
    int frets = 15;                 // the highest fret a fingering may use
};
const Instrument& guitar();  // E A D G B E
const Instrument& ukulele(); // G C E A, re-entrant

// One fingering: a fret for each string, -1 for a string not played, 0 open.
using Fingering = std::vector<int>;

// True when the fingering is one a player can hold and sounds exactly the chord:
// the fretted strings lie within four frets, at most four fingers (a barre on the
// lowest fret counts as one), every required note sounds and no other, and the bass
// is on the lowest sounding string when the instrument has one.
bool isPlayable(const Fingering& f, const Instrument& instrument, const ChordTones& chord);

// The pitch classes a fingering sounds, string by string (-1 for a silent string).
std::vector<int> soundingPitchClasses(const Fingering& f, const Instrument& instrument);

// The fingering for a chord: the common voicing from the table when there is one,
// else the best one found by search (lowest position, fewest fingers, most strings).
// Nothing when the chord cannot be played on the instrument, or the name is unknown.
// Answers are kept, so a book asks the search once per chord.
std::optional<Fingering> fingering(const QString& name, DiagramInstrument instrument);

// The common voicings table, for the tests: name and fingering.
struct Voicing
{
    const char* name;
    DiagramInstrument instrument;
    Fingering frets;
};
const std::vector<Voicing>& commonVoicings();

// The keys a keyboard diagram marks: MIDI-style numbers from 0 (the C of the first of
// its two octaves), the bass first, then the chord's notes rising above it.
std::vector<int> keyboardKeys(const ChordTones& chord);

} // namespace chorddiagram
