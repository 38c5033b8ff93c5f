#pragma once
#include "ChordDiagramBlock.h"
#include "base/Units.h"
#include "chords/ChordDisplay.h"
#include "model/SbFont.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <vector>

class DrawingSurface;
class QTextDocument;
class SbProject;
class SbSong;

// One character of lyrics on a laid-out line (or a paragraph end: the line-end
// character, or the empty text at the end of the text; zero wide, drawing nothing,
// but carrying its paragraph end's formatting and so its height).
struct LyricRun
{
    // The character (two code units outside the basic plane), "\r" for a line end,
    // or nothing at the end of the text; held inline, since a song has thousands.
    char16_t chars[2] = {0, 0};
    uint8_t length = 0;
    QStringView text() const { return QStringView(chars, length); }

    float x = 0;
    float width = 0;
    int font = 0; // index into SongLayout::fonts
    float height = 0;
    float descent = 0;
};

struct ChordPlacement
{
    QString name;
    float x = 0;
    float width = 0;     // the whole placement, the sounding chord beside it included
    QString sounding;    // shapes under a capo, "both": the sounding chord, set small
    float nameWidth = 0; // the name alone
};

// The sounding chord beside a capo shape is set this much smaller than the chord font,
// after a gap of this many twips.
constexpr float SoundingChordScale = 0.7f;
constexpr float SoundingChordGap = 60;

// Horizontal positions from the left margin, vertical ones from the top margin of
// the line's own page.
struct LayoutLine
{
    std::vector<LyricRun> runs;
    std::vector<ChordPlacement> chords;
    float maxHeight = 0;
    float maxDescent = 0;
    float chordY = 0;
    float textY = 0;
    float extent = 0;
    int alignment = 0; // 0 left, 1 right, 2 centred
    int page = 0;
    bool startsParagraph = false; // the first line of its paragraph
    bool pageBreak = false;       // a page-break character stands at its start
};

// A song laid out for one surface, split into lines and pages (numbered from 0).
struct SongLayout
{
    std::vector<LayoutLine> lines;
    int lastPage = 0;
    bool noChords = false;
    std::vector<SbFont> fonts;

    // The song as the sheet shows it.
    QString title;
    int songIndex = 0;
    QString copyright;

    // Quantities fixed when the layout started, in twips.
    float pageWidth = 12240, pageHeight = 15840; // the book's paper as laid out
    bool keepStanzas = false;                    // stanzas were kept whole on a page
    bool pageNumbers = false; // the footer's last line is kept for the page number
    float leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
    float printableWidth = 0;  // W
    float footerReserve = 0;   // R
    float availableHeight = 0; // H
    float titleHeight = 0;     // T
    float chordRowHeight = 0;  // C
    float chordSpace = 0;      // S
    float lineGap = 0;         // G

    // The chord display the song was laid out with (its capo resolved), the note of
    // the capo under the title ("Capo 2", empty without one) and the chord diagrams
    // below it; the first line starts below both.
    ChordDisplay display;
    QString capoNote;
    float capoNoteTop = 0; // from the top margin
    ChordDiagramBlock diagrams;
    float diagramTop = 0; // from the top margin

    // Empty when the whole song was laid out; else the message for the caller to
    // show, and the lines hold what was laid out before the failure.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The message shown when a song cannot be laid out.
QString songErrorMessage();

// Lays out the song's working text (EditText, EditCopyright) with the project's page
// settings, measuring on the surface (whose font it changes; it draws nothing). A
// failure returns the lines laid out so far with error set to the song error message.
SongLayout LayoutSong(const SbProject& project, const SbSong& song, DrawingSurface& surface,
                      bool noChords);
// The same from a document already holding the song's text.
SongLayout LayoutSong(const SbProject& project, const SbSong& song, const QTextDocument& doc,
                      DrawingSurface& surface, bool noChords);

// The same with the chords shown as display says (transposed, under a capo, as numbers,
// with diagrams); a display capo of ChordDisplay::SongCapo takes the song's own. The
// two forms above use the default display, which shows each song's own capo.
SongLayout LayoutSong(const SbProject& project, const SbSong& song, DrawingSurface& surface,
                      bool noChords, const ChordDisplay& display);
SongLayout LayoutSong(const SbProject& project, const SbSong& song, const QTextDocument& doc,
                      DrawingSurface& surface, bool noChords, const ChordDisplay& display);

// Receives the lines of a song in order as the layout finishes them, each in its
// final place, with the layout as far as it goes (everything but its lines,
// lastPage and error is set before the first line).
using LayoutLineSink = std::function<void(const SongLayout& layout, const LayoutLine& line)>;

// The same handing each line to lines as soon as it is placed, so that a long song
// is never held whole: the layout returned holds no lines. A song that fails hands
// on the lines laid out before the failure, placed as far as they go.
SongLayout LayoutSong(const SbProject& project, const SbSong& song, DrawingSurface& surface,
                      bool noChords, const ChordDisplay& display, const LayoutLineSink& lines);

// The "Capo 2" note printed under a song's title, empty for no capo.
QString capoNoteText(int fret);
