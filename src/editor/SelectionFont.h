#pragma once
#include <QFont>

class QTextDocument;
class SbFont;

// A stored font and the selection [start, end) of a song document, as the formatting,
// book setup and font adjustment windows exchange them.
namespace docformat {

// Gives every character of the selection the font's name, size, bold, italic,
// underline and colour; each is set on its own, so an empty name or a size below one
// point leaves that property of the text as it was and still sets the others.
void setSelectionFont(QTextDocument* doc, int start, int end, const SbFont& font);

// Reads the selection's name, size, bold, italic, underline and colour into font. A
// property the selection mixes leaves that field of font as it was; the others are
// still read. The font's description is never touched.
void readSelectionFont(const QTextDocument& doc, int start, int end, SbFont& font);

// The font's name, size, bold, italic and underline as a Qt font (the colour is not a
// font property); a size below one point keeps Qt's default size.
QFont qfontFromSbFont(const SbFont& font);

} // namespace docformat
