#pragma once
#include "base/Result.h"

#include <QString>

// How the chords of a song are shown on paper, in the preview and in text exports.
// The values are applied while a song is drawn or written; the song's text never
// changes. Chords are read in the key in force at each chord (the layout marker
// before it), so every option is exact in every key.
enum class ChordNotation { Letters, Nashville, Roman };
enum class DiagramInstrument { None, Guitar, Ukulele, Keyboard };

struct ChordDisplay
{
    // capo takes this to mean "each song's own capo".
    static constexpr int SongCapo = -1;

    int transpose = 0;     // semitones, -11..11, for this output only
    int capo = SongCapo;   // 0..11: show the shapes fingered with a capo at this fret
    bool showBoth = false; // with a capo: the sounding chord small beside each shape
    ChordNotation notation = ChordNotation::Letters;
    bool preferSharps = false; // the key of Gb is spelled F# (F#, C#m, G#m7)
    DiagramInstrument diagrams = DiagramInstrument::None;

    // The options for one song: an output capo of SongCapo takes the song's own.
    ChordDisplay forSong(int songCapo) const;
    // The capo in force once resolved (SongCapo counts as none).
    int capoFret() const { return capo > 0 ? capo : 0; }
    bool operator==(const ChordDisplay& o) const;
    bool operator!=(const ChordDisplay& o) const { return !(*this == o); }
};

// One chord as an output shows it.
struct ShownChord
{
    QString text;     // the chord as shown: letters, numbers or numerals
    QString sounding; // with "both" and a capo: the sounding chord in letters; else empty
    QString shape;    // the chord in letters as fingered (a fretted diagram shows it)
    QString pitches;  // the sounding chord in letters (a keyboard diagram shows it)
};

namespace chorddisplay {

// The key index (0..11) of a layout marker's two-character key field ("Bb", "C "),
// or -1 when it names no key.
int keyIndexOfField(const QString& keyField);

// The key the display reads chords in when a song has no layout marker before them.
constexpr int DefaultKey = 0; // C

// A chord name typed in the key keyIndex (0..11), shown with the options (whose capo
// is already resolved for the song). Every capital A to G is a root, as in a chord
// layout's coded form; "N.C." stays as it is.
ShownChord showChord(const QString& name, int keyIndex, const ChordDisplay& display);

// The key a player's shapes are in with the options: the key moved by the transposition
// and back down by the capo, named as a natural or flat key ("Gb", or "F#" with
// preferSharps).
QString shownKeyName(int keyIndex, const ChordDisplay& display);

// What the caret at position p of a song's plain text stands in: the key in force
// there (the layout marker before it, else the song's first one, else C) and, when p
// lies in a chord marker that is not empty, the chord with its degree in that key.
struct CaretChord
{
    int key = DefaultKey; // key index 0..11
    QString chord;        // the chord as typed; empty outside a chord
    QString number;       // its number in the key ("6m")
    QString numeral;      // its numeral in the key ("vi")
};
CaretChord chordAtCaret(const QString& plainText, qsizetype p);

// The chord marker the position p of a song's plain text lies in, described by its
// degree in the key in force there: "Am: 6m, vi in the key of C". Empty outside a
// chord or for an empty one.
QString describeChordAt(const QString& plainText, qsizetype p);

// A song's capo fret as typed: a whole number from 0 (no capo) to 11.
Result<int> parseCapoFret(const QString& text);

// Option values as the command line and the settings write them.
QString notationName(ChordNotation notation); // "letters", "nashville", "roman"
bool notationFromName(const QString& name, ChordNotation* notation);
QString instrumentName(DiagramInstrument instrument); // "none", "guitar", "ukulele", "keyboard"
bool instrumentFromName(const QString& name, DiagramInstrument* instrument);

} // namespace chorddisplay
