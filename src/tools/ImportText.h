#pragma once

#include <QByteArray>
#include <QString>

#include <QTextCharFormat>

#include <vector>

class QTextDocument;
class SbFont;
class SbProject;

// Import of songs typed the traditional way: a line of chord names over each line of
// lyrics, lined up by spaces. Each pair of lines becomes one lyric line in which every
// chord stands as a chord marker before the lyric character under its first letter.
namespace importtext {

// The message shown when a conversion fails; what was converted before stays.
QString conversionErrorMessage();

// Text of a file or clipboard: UTF-8 (without its byte order mark) when the bytes are
// valid UTF-8, else Windows-1252.
QString decodeSource(const QByteArray& bytes);

struct Conversion
{
    QString text; // each converted line followed by '\n'
    // The lines of text (from 0) that are headings such as "Verse 1:", set in italics.
    std::vector<qsizetype> labelLines;
    bool ok = true;
    QString error;
};

// Reads the source as pairs of lines, chord line first. A line end is CR LF, LF or a
// lone CR. A heading line (isLabelLine) where a chord line would be, or under an
// empty one, comes in as a line of its own, not as chords. A chord line longer than
// 32,767 characters stops the conversion.
Conversion convert(const QString& source);

// One chord line and the lyric line under it as one line with chord markers. Columns
// count a tab as the spaces to the next multiple of eight; on the chord line every
// kind of space (no-break spaces too) separates chords.
QString convertLinePair(QStringView chordLine, QStringView lyricLine);

// A heading before a stanza rather than chords: a short line with a letter that ends
// with a colon ("Verse 1:") or stands in square brackets ("[Chorus]").
bool isLabelLine(QStringView line);

// Replaces doc's content with the converted text in the given font, each chord marker
// red from its opening character through its closing one. The colours are set while the
// text goes in, which gives what markup::colorMarkers would (the converted text holds
// no layout markers) at about two thirds of the cost.
// The lines numbered in italicLines (Conversion::labelLines) are set in italics.
void fillDocument(QTextDocument* doc, const QString& convertedText, const SbFont& font,
                  const std::vector<qsizetype>& italicLines = {});

// The character format of a stored font: name, size, bold, italic, underline, colour.
QTextCharFormat songFontFormat(const SbFont& font);

} // namespace importtext
