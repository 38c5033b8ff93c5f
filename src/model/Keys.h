#pragma once
#include <QString>
#include <QStringList>

// The twelve keys: their spellings, display names and the two-character key
// field that layout markers carry.
namespace keys {

// Note names by semitones above C.
const QStringList& sharpNames(); // C C# D D# E F F# G G# A A# B
const QStringList& flatNames();  // C Db D Eb E F Gb G Ab A Bb B

struct KeyMatch
{
    int index = -1;         // semitones of the root above C; -1 when unrecognised
    bool useSharps = false; // spelling for notes named from the key
};

// Recognises a key text such as "Bb", "Am", "F#" or "D": a trailing "m" is dropped,
// sharp roots are renamed to flats, F and the flat keys spell with flats, the
// other naturals with sharps. Exact and case-sensitive.
KeyMatch match(const QString& keyText);

// "C", "D flat", "D", ... "B": key index = list position.
const QStringList& displayNames();
// "E flat" -> "Eb", "E" -> "E". Empty for an empty name.
QString keyTextFromDisplayName(const QString& displayName);
// "Eb" -> "E flat", "E " or "E" -> "E": the first letter, " flat" when the
// second character is "b".
QString displayNameFromKeyText(const QString& keyText);
// The key field of a layout marker: always two characters, "Eb" or "E ".
QString keyFieldFromKeyText(const QString& keyText);

} // namespace keys
