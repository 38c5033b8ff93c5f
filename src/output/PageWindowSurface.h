#pragma once
#include "DrawingSurface.h"

// Shows one page of a paged drawing (the contents or the index, which flow over as
// many pages as they need) on another surface, scaled and moved to where that page
// stands there. It measures as the other surface does at full size, so the drawing
// breaks its pages exactly as it would on paper; of what is drawn, only the chosen
// page reaches the other surface. Pages are counted from 0 by newPage and endDocument.
class PageWindowSurface : public DrawingSurface
{
public:
    PageWindowSurface(DrawingSurface& target, int page, float horizontalOffset,
                      float verticalOffset, float scale);

    int fontPixelHeight() override;
    int fontPixelDescent() override;
    float twipsPerPixelX() const override { return m_target.twipsPerPixelX(); }
    float twipsPerPixelY() const override { return m_target.twipsPerPixelY(); }
    float drawableHeight() const override { return m_target.drawableHeight(); }
    void newPage() override { ++m_page; }
    void endDocument() override { ++m_page; }
    void drawLine(float x1, float y1, float x2, float y2, uint32_t color) override;
    void drawPageFrame(int, int, int, int) override {}
    QString error() const override { return m_target.error(); }

    // The page the drawing is on now.
    int page() const { return m_page; }

protected:
    void fontChanged() override {}
    float measureWidth(QStringView text) override;
    void drawText(float x, float y, QStringView text) override;

private:
    // Gives the target this surface's font, at full size to measure or scaled to draw.
    void useFont(bool scaled);
    bool shown() const { return m_page == m_wanted; }

    DrawingSurface& m_target;
    int m_wanted;
    int m_page = 0;
    float m_h, m_v, m_scale;
};
