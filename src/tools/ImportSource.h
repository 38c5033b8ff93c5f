#pragma once
#include "model/SbFont.h"

#include <QString>

class QMimeData;
class QTextDocument;
class SbProject;

// The import window's source text: what a paste puts in, and the colouring that
// shows which lines will be read as chord lines.
namespace importsource {

// Fills doc from the clipboard's rich text: RTF when it has some, else HTML, else
// its plain text. False (doc emptied) when the clipboard holds no text at all.
bool fillFromClipboard(QTextDocument* doc, const QMimeData* data);

// Sets the font family of the whole text, paragraph marks included.
void setWholeFont(QTextDocument* doc, const QString& family);

// Colours the lines alternately red (chord lines, the first one) and black (lyric
// lines). A line ends at every paragraph or line break, as the conversion reads it.
void colorLinePairs(QTextDocument* doc);

// The font the converted song is set in: Times New Roman at the project's song size.
SbFont convertedFont(const SbProject& project);

} // namespace importsource
