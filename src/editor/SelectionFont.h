#pragma once
#include <QFont>

class SbFont;

namespace docformat {

// The stored font's name, size, bold, italic and underline as a Qt font (the colour
// is not a font property), as a song window's default font and a font sample show
// it; a size below one point keeps Qt's default size.
QFont qfontFromSbFont(const SbFont& font);

} // namespace docformat
