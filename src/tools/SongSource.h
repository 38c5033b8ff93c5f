#pragma once
#include "base/Result.h"
#include <QString>
#include <Qt>

#include <functional>
#include <vector>

class QTextDocument;
class SbFont;

// A small readable source form for songs, from which the sample songbook is built:
// chord lines over lyric lines as typed in any editor, plus directive lines.
//
//   # a comment
//   @title Amazing Grace          the song's title (required)
//   @copyright Public domain      the copyright line
//   @key G Layout1                a layout marker (key, layout title) before the next line
//   @center  @left                alignment of the lines that follow
//   @indent 720                   left indent in twips of the lines that follow (0 ends it)
//   @pagebreak                    a page break on a line of its own
//
// A line whose every word is a chord name is a chord line and joins the line below it
// as chord markers (as the import does); any other line is lyrics. Empty lines stay.
namespace songsource {

struct Paragraph
{
    QString text; // with chord, layout and page-break markers
    Qt::Alignment alignment = Qt::AlignLeft;
    int indentTwips = 0;
};

struct Song
{
    QString title;
    QString copyright;
    std::vector<Paragraph> paragraphs;
};

// True when every blank-separated word of line is a chord name (Am7, G/B, F#m7b5, ...)
// and there is at least one.
bool isChordLine(QStringView line);

// layoutExists answers whether the songbook has a layout of that title. A mistake
// gives a failure whose message names the line ("line N: ...").
Result<Song> parse(const QString& source, const std::function<bool(const QString&)>& layoutExists);

// Replaces doc's content with the song's paragraphs in font, chord markers red and
// layout markers blue.
void fillDocument(QTextDocument* doc, const Song& song, const SbFont& font);

} // namespace songsource
