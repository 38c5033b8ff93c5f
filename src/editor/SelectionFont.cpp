/*
 * Copies a stored font's attributes into a QFont, skipping setPointSize for non-positive sizes,
 * which Qt rejects.
 */
#include "SelectionFont.h"

#include "model/SbFont.h"

namespace docformat {

QFont qfontFromSbFont(const SbFont& font)
{
    QFont f(font.FontName);
    if (font.Size > 0)
        f.setPointSize(font.Size);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    return f;
}

} // namespace docformat
