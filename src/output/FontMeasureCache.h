#pragma once
#include "DrawingSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

class QPaintDevice;

// Measures text in twips with Qt's font metrics for one paint device, the way every
// surface over a Qt device measures, so that a surface which draws by other means
// still lays out exactly as one that draws with a QPainter.
//
// Widths are cached per font and per character, since the layout measures every
// lyric character on its own. Kerning and shaping are off, so a text is exactly as
// wide as its characters measured one by one.
class FontMeasureCache
{
public:
    struct Entry
    {
        DrawingSurface::Font key;
        QFont font;
        QFontMetricsF metrics;
        int pixelHeight = 0;
        int pixelDescent = 0;
        std::array<float, 256> latinWidths; // twips, negative until measured
        QHash<char16_t, float> charWidths;  // twips, the other characters
    };

    explicit FontMeasureCache(QPaintDevice* device);

    float twipsPerPixelX() const { return m_tppX; }
    float twipsPerPixelY() const { return m_tppY; }
    int logicalDpiY() const { return m_dpiY; }

    // The entry of font, made on first use. Entries live as long as the cache.
    Entry* select(const DrawingSurface::Font& font);

    // Width in twips of text in the entry's font.
    float width(Entry& e, QStringView text);
    float charWidth(Entry& e, char16_t c);
    // The width of c as measured before (0 for a character never measured).
    static float measuredWidth(const Entry& e, char16_t c);

private:
    QPaintDevice* m_device;
    float m_tppX;
    float m_tppY;
    int m_dpiY;
    std::vector<std::unique_ptr<Entry>> m_fonts;
};
