/*
 * Measuring and text drawing share the target's one font, so each such call first sets it, at full
 * size to measure or scaled to draw. Positions are mapped to the target only when drawing.
 */
#include "PageWindowSurface.h"

// A scale of zero or less becomes 1. The target is held by reference and must outlive this
// surface.
PageWindowSurface::PageWindowSurface(DrawingSurface& target, int page, float horizontalOffset,
                                     float verticalOffset, float scale)
    : m_target(target), m_wanted(page), m_h(horizontalOffset), m_v(verticalOffset),
      m_scale(scale > 0 ? scale : 1)
{
}

void PageWindowSurface::useFont(bool scaled)
{
    Font f = font();
    if (scaled)
        f.size *= m_scale;
    if (m_target.font() != f)
        m_target.setFont(f);
}

int PageWindowSurface::fontPixelHeight()
{
    useFont(false);
    return m_target.fontPixelHeight();
}

int PageWindowSurface::fontPixelDescent()
{
    useFont(false);
    return m_target.fontPixelDescent();
}

float PageWindowSurface::measureWidth(QStringView text)
{
    useFont(false);
    return m_target.textWidth(text);
}

void PageWindowSurface::drawText(float x, float y, QStringView text)
{
    if (!shown())
        return;
    useFont(true);
    m_target.setForeColor(foreColor());
    // Scaling comes before the offset, so the offset is in target units: at scale 0.5 and offset
    // 100, x 400 lands at 300.
    m_target.setPosition(x * m_scale + m_h, y * m_scale + m_v);
    m_target.print(text, false);
}

void PageWindowSurface::drawLine(float x1, float y1, float x2, float y2, uint32_t color)
{
    if (shown())
        m_target.drawLine(x1 * m_scale + m_h, y1 * m_scale + m_v, x2 * m_scale + m_h,
                          y2 * m_scale + m_v, color);
}
