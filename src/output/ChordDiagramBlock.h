#pragma once
#include "chords/ChordDisplay.h"

#include <QString>
#include <vector>

class DrawingSurface;
class SbFont;

// The chord diagrams at the top of a song's first sheet: one cell per chord the song
// uses, in the order of first use, in rows across the printable width.
struct ChordDiagram
{
    QString name;           // the chord in letters, as fingered
    std::vector<int> frets; // fretted instruments: a fret per string (-1 silent, 0 open)
    std::vector<int> keys;  // keyboard: the keys marked, from 0 = the first C
};

struct ChordDiagramBlock
{
    DiagramInstrument instrument = DiagramInstrument::None;
    std::vector<ChordDiagram> diagrams;
    int perRow = 1;
    float cellWidth = 0;  // twips
    float cellHeight = 0; // twips
    float height() const;
};

// The diagrams for chord names (letters, in order of first use; repeats are dropped).
// A chord without a playable fingering, or with a name the diagrams do not read,
// gets no cell.
ChordDiagramBlock makeChordDiagrams(const std::vector<QString>& chordNames,
                                    DiagramInstrument instrument, float printableWidth);

// Draws the block with its top-left at (left, top) in surface twips, scaled; the
// chord names in the chord font.
void drawChordDiagrams(const ChordDiagramBlock& block, DrawingSurface& surface,
                       const SbFont& chordFont, float left, float top, float scale);
