#pragma once
#include "model/Extensions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTextDocument;
class SbFont;

// ChordPro text in and out: lyrics with chords in square brackets and directives in
// braces, the form most chord sheets are kept in by musicians and other programs.
//
// A song comes in as lines, each one paragraph of the song document: [X] becomes the
// chord marker ‹X›, {key} a layout marker, {new_page} a page break, comments italic,
// chorus lines indented, tab lines in a fixed font. Going out, each paragraph of a
// song's plain text is one line again.
namespace chordpro {

// The directive that names a layout marker's layout when it is not the book's first
// one. ChordPro keeps names starting "x_" for programs' own data, and other readers
// skip them.
inline constexpr char16_t kLayoutDirective[] = u"x_cantorelle_layout";

struct Line
{
    QString text;           // with chord, layout and page-break markers
    int indentTwips = 0;    // 720 in a chorus
    bool italic = false;    // comments, labels and directives kept as text
    bool monospace = false; // tab lines
};

struct Song
{
    QString title;     // empty when the file names none
    QString copyright; // {copyright}; a second one is kept as metadata
    // {capo}: 1..11, 0 for none. The file's chords and {key} are the shapes a player
    // fingers with that capo; lines holds them moved up by it, as the sounding chords.
    int capo = 0;
    // Directives the book has no place for ({subtitle}, {artist}, {tempo}, {meta},
    // {key} of a key the book cannot name, other programs' directives), in file
    // order; the song keeps them and exporting it writes them back.
    std::vector<SongMetadata> metadata;
    std::vector<Line> lines;
    int firstLine = 1; // line of the file where the song starts, for messages
};

struct ParseOptions
{
    // The layout that {key} names: the book's first layout.
    QString defaultLayout = QStringLiteral("Layout1");
    // The layout that a minor {key} (Am, F#m) names; empty when the book has none,
    // and a minor key then comes in as its root in defaultLayout, with a note.
    QString minorLayout;
    // Whether the book has a layout of this title (for the layout directive above).
    std::function<bool(const QString&)> layoutExists;
};

struct ParseResult
{
    bool ok = true;
    // "song N ('Title'), line L: ..." naming the character that cannot be taken in
    // (the title when the song has named it already).
    QString error;
    std::vector<Song> songs;
    // What the user should hear of although nothing failed ("song 2 ('X'), line 4:
    // ...").
    QStringList notes;
};

// The layout of a book that minor keys go to: the first whose title holds "minor"
// in any letter case; empty when there is none.
QString minorLayoutOf(const QStringList& layoutTitles);

// Text of a ChordPro file: a byte-order mark chooses UTF-8, UTF-16 or UTF-32; without
// one, UTF-8 when the bytes are valid UTF-8, else Windows-1252 (which reads every
// Latin-1 text the same, and the quotes and dashes that such files often hold too).
QString decode(const QByteArray& bytes);

// Splits text into songs at {new_song}. Never fails on malformed ChordPro: an unclosed
// [ or {, a ] without [, an unknown directive all stay as text. It fails only for a
// character the song cannot hold: a title, copyright or chord name character outside
// Windows-1252, a marker character (‹ › « » ¶) or a control character in the text.
ParseResult parse(QStringView text, const ParseOptions& options = {});

// Replaces doc's content with the song's lines in the song font: chord markers red,
// layout markers blue, italic lines italic, chorus lines indented, tab lines in
// Courier New.
void fillDocument(QTextDocument* doc, const Song& song, const SbFont& songFont);
// The RTF of that document (rtf::write), written without building it.
QByteArray songRtf(const Song& song, const SbFont& songFont);

// How a paragraph of a song looks, as far as ChordPro can say it.
struct ParagraphStyle
{
    bool italic = false;    // the whole paragraph: a comment, or a chorus's label
    bool indented = false;  // a chorus line
    bool monospace = false; // a tab line
};

struct PlainSong
{
    QString title;
    QString copyright;
    QString plainText; // the song's paragraphs joined by "\n", markers as characters
    // One per paragraph; paragraphs past its end are plain.
    std::vector<ParagraphStyle> styles;
    int capo = 0; // plainText holds the sounding chords; write() writes the shapes
    std::vector<SongMetadata> metadata;
};

// Each paragraph's style in doc: italic when all its text is italic, indented when
// it has a left indent, monospace when all its text is in a fixed-pitch family.
std::vector<ParagraphStyle> paragraphStyles(const QTextDocument* doc);

// Where the layouts are that {key} directives name when writing: a marker of
// minorLayout is written as a minor key.
struct WriteOptions
{
    QString defaultLayout = QStringLiteral("Layout1");
    QString minorLayout;
};

// One song as ChordPro: {title}, each copyright line as {copyright}, {capo}, the
// metadata directives, then a line per paragraph with chords inline as [X]; a layout
// marker as {key} (and the layout directive when it names another layout than the
// default or minor one), a page break as {new_page}; italic paragraphs as {comment},
// indented ones in a chorus section, fixed-pitch ones without markers in a tab
// section. A chord marker whose closing half is missing is closed after its name.
// With a capo, the chords and keys are written moved down by it: the shapes that a
// player fingers, as ChordPro files give them under {capo}. LF line ends; the result
// ends with a line end.
QString write(const PlainSong& song, const WriteOptions& options);
// Songs one after the other with {new_song} between.
QString write(const std::vector<PlainSong>& songs, const WriteOptions& options);

// The chords and layout-marker keys of a song's plain text (paragraphs joined by
// "\n") moved by semitones, as the Transpose tool moves a whole song: each chord
// named again in the key in force where it stands, moved. How parse and write turn a
// capo's shapes into sounding chords and back.
QString transposeText(const QString& text, int semitones);

} // namespace chordpro
