#include "SelectionFont.h"

#include "editor/DocumentFormat.h"
#include "model/SbFont.h"

#include <cmath>
#include <limits>

namespace docformat {

void setSelectionFont(QTextDocument* doc, int start, int end, const SbFont& font)
{
    if (!font.FontName.isEmpty())
        setFontName(doc, start, end, font.FontName);
    if (font.Size >= 1)
        setFontSize(doc, start, end, font.Size);
    setBold(doc, start, end, font.Bold);
    setItalic(doc, start, end, font.Italic);
    setUnderline(doc, start, end, font.Underline);
    setColor(doc, start, end, font.Color);
}

void readSelectionFont(const QTextDocument& doc, int start, int end, SbFont& font)
{
    if (const auto name = fontName(doc, start, end); name && !name->isEmpty())
        font.FontName = *name;
    // The stored size is whole points; a size that does not fit one is no single value.
    if (const auto size = fontSize(doc, start, end);
        size && *size >= 1 && *size <= std::numeric_limits<int16_t>::max())
        font.Size = int16_t(std::lround(*size));
    if (const auto on = bold(doc, start, end))
        font.Bold = *on;
    if (const auto on = italic(doc, start, end))
        font.Italic = *on;
    if (const auto on = underline(doc, start, end))
        font.Underline = *on;
    if (const auto bgr = color(doc, start, end))
        font.Color = *bgr;
}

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
