/*
 * Appends drawing calls to one list, drawn, so that texts, lines, frames and page ends stand in
 * the order they were made. Text sizes follow from the font size by plain arithmetic, and a text
 * entry takes the font and colour current at the call. Filled shapes and batches of lines arrive
 * through the base class as single Line entries.
 */
#include "FixedMetricsSurface.h"

#include <cmath>

int FixedMetricsSurface::fontPixelHeight()
{
    // 10 points give 20 pixels, which is 300 twips at 15 twips a pixel.
    return int(std::lround(font().size * 2));
}
int FixedMetricsSurface::fontPixelDescent()
{
    return int(std::lround(font().size / 2));
}

float FixedMetricsSurface::measureWidth(QStringView text)
{
    float w = 0;
    for (QChar c : text)
        w += m_widths.value(c.unicode(), 10.0f) * font().size;
    return w;
}

void FixedMetricsSurface::drawText(float x, float y, QStringView text)
{
    Drawn d;
    d.kind = Drawn::Text;
    d.x = x;
    d.y = y;
    d.text = text.toString();
    d.font = font();
    d.color = foreColor();
    drawn.push_back(d);
}

void FixedMetricsSurface::newPage()
{
    record(Drawn::NewPage);
}
void FixedMetricsSurface::endDocument()
{
    record(Drawn::EndDocument);
}

void FixedMetricsSurface::record(Drawn::Kind kind)
{
    Drawn d;
    d.kind = kind;
    drawn.push_back(d);
}

void FixedMetricsSurface::drawLine(float x1, float y1, float x2, float y2, uint32_t color)
{
    Drawn d;
    d.kind = Drawn::Line;
    d.x = x1, d.y = y1, d.x2 = x2, d.y2 = y2, d.color = color;
    drawn.push_back(d);
}

void FixedMetricsSurface::drawPageFrame(int left, int top, int right, int bottom)
{
    // The edges stay in device pixels here, unlike the twips of texts and lines.
    Drawn d;
    d.kind = Drawn::Frame;
    d.x = float(left), d.y = float(top), d.x2 = float(right), d.y2 = float(bottom);
    d.color = foreColor();
    drawn.push_back(d);
}

std::vector<FixedMetricsSurface::Drawn> FixedMetricsSurface::texts() const
{
    std::vector<Drawn> out;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::Text)
            out.push_back(d);
    return out;
}
