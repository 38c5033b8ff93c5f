#pragma once
#include "DrawingSurface.h"

#include "base/Units.h"

#include <QHash>
#include <vector>

// A surface with known metrics that records what is drawn, so that layouts and
// drawings can be checked to the twip without a font engine:
//   - a character is charWidthPerPoint(c) x the font size wide (10 twips per point
//     unless set otherwise), so in 10 point every character is 100 twips wide;
//   - a line is 2 pixels per point high, with a descent of half a pixel per point;
//   - a pixel is 15 twips both ways (96 dots per inch).
class FixedMetricsSurface : public DrawingSurface
{
public:
    struct Drawn
    {
        enum Kind { Text, Line, Frame, NewPage, EndDocument };
        Kind kind = Text;
        float x = 0, y = 0, x2 = 0, y2 = 0;
        QString text;
        Font font;
        uint32_t color = 0;
    };

    void setCharWidth(QChar c, float twipsPerPoint) { m_widths.insert(c.unicode(), twipsPerPoint); }
    void setDrawableHeight(float twips) { m_height = twips; }

    int fontPixelHeight() override;
    int fontPixelDescent() override;
    float twipsPerPixelX() const override { return units::TwipsPerPixel; }
    float twipsPerPixelY() const override { return units::TwipsPerPixel; }
    float drawableHeight() const override { return m_height; }
    void newPage() override;
    void endDocument() override;
    void drawLine(float x1, float y1, float x2, float y2, uint32_t color) override;
    void clear() override { drawn.clear(); }
    void drawPageFrame(int left, int top, int right, int bottom) override;

    std::vector<Drawn> drawn;
    // The texts drawn, in order, for quick checks.
    std::vector<Drawn> texts() const;

protected:
    void fontChanged() override {}
    float measureWidth(QStringView text) override;
    void drawText(float x, float y, QStringView text) override;

private:
    void record(Drawn::Kind kind);
    QHash<char16_t, float> m_widths;
    float m_height = 15840; // a Letter page
};
