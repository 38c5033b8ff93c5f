/*
 * Font changes run through setFont(const Font&), which calls fontChanged() when the font differs
 * from the one the device was last told about. Measuring and printing first make sure the device
 * has been told a font at all, then hand over to its measureWidth() and drawText(). SetFont and
 * GetFont carry fonts between a surface and its stored form, and the default shapes are built up
 * from drawLine().
 */
#include "DrawingSurface.h"

#include "model/SbFont.h"

#include <algorithm>
#include <cmath>
#include <limits>

void DrawingSurface::setFont(const Font& font)
{
    // Until m_fontKnown is set, even a font equal to the default m_font goes through, so that the
    // device gets its first fontChanged().
    if (m_fontKnown && font == m_font)
        return;
    m_font = font;
    m_fontKnown = true;
    fontChanged();
}

void DrawingSurface::setFont(const QString& name, float size, bool bold, bool italic,
                             bool underline)
{
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    f.underline = underline;
    setFont(f);
}

void DrawingSurface::setFontSize(float size)
{
    Font f = m_font;
    f.size = size;
    setFont(f);
}

float DrawingSurface::textWidth(QStringView text)
{
    if (!m_fontKnown)
        setFont(m_font);
    if (text.isEmpty())
        return 0;
    return measureWidth(text);
}

float DrawingSurface::textHeight(QStringView text)
{
    if (!m_fontKnown)
        setFont(m_font);
    const float line = float(fontPixelHeight()) * twipsPerPixelY();
    return line * float(text.count(u'\n') + 1);
}

void DrawingSurface::print(QStringView text, bool endLine)
{
    if (!m_fontKnown)
        setFont(m_font);
    if (!text.isEmpty())
        drawText(m_x, m_y, text);
    if (endLine) {
        m_y += textHeight(QStringView());
        m_x = 0;
    } else {
        m_x += textWidth(text);
    }
}

DrawingSurface::Font surfaceFont(const SbFont& font)
{
    DrawingSurface::Font f;
    f.name = font.FontName;
    f.size = float(font.Size);
    f.bold = font.Bold;
    f.italic = font.Italic;
    f.underline = font.Underline;
    return f;
}

void SetFont(const SbFont& font, DrawingSurface& surface)
{
    surface.setFont(surfaceFont(font));
    surface.setForeColor(font.Color);
}

void GetFont(SbFont& font, const DrawingSurface& surface)
{
    const DrawingSurface::Font& f = surface.font();
    if (!f.name.isEmpty())
        font.FontName = f.name;
    // The upper bound keeps the rounded size within int16_t; 10.5 points is stored as 11.
    if (f.size >= 1 && f.size <= std::numeric_limits<int16_t>::max())
        font.Size = int16_t(std::lround(f.size));
    font.Bold = f.bold;
    font.Italic = f.italic;
    font.Underline = f.underline;
    font.Color = surface.foreColor();
}

void DrawingSurface::drawLines(const std::vector<Line>& lines, uint32_t color)
{
    for (const Line& l : lines)
        drawLine(l.x1, l.y1, l.x2, l.y2, color);
}

void DrawingSurface::fillRect(float x, float y, float width, float height, uint32_t color)
{
    const float step = std::max(1.0f, twipsPerPixelX());
    // One line per device pixel: at 15 twips a pixel, a width of 30 gives lines at 0, 15 and 30.
    for (float dx = 0; dx <= width; dx += step)
        drawLine(x + dx, y, x + dx, y + height, color);
}

void DrawingSurface::fillCircle(float cx, float cy, float radius, uint32_t color)
{
    const float step = std::max(1.0f, twipsPerPixelY());
    for (float dy = -radius; dy <= radius; dy += step) {
        // max() keeps a negative rounding result from sqrt(), which would return NaN.
        const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
        drawLine(cx - half, cy + dy, cx + half, cy + dy, color);
    }
}
