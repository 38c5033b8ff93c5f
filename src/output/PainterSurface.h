#pragma once
#include "DrawingSurface.h"
#include "FontMeasureCache.h"
#include "PendingText.h"

#include <QHash>
#include <QRawFont>
#include <memory>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

// A drawing surface over any QPaintDevice: a QPdfWriter, a QPrinter, a widget (from
// its paint event) or a QImage. Device pixels are converted to twips from the
// device's resolution; the painter is begun when the first thing is drawn.
//
// Measuring goes through a FontMeasureCache for the device. Drawing collects characters that follow
// one another on one baseline in one font and colour, and hands them to the painter as one text:
// the same glyphs at the same places, far fewer painter calls and a smaller PDF. Kerning and
// shaping are switched off so that a text is exactly as wide as its characters measured one by one,
// and the glyphs are placed at those measured advances directly (a glyph run), so that drawing
// needs no text layout.
class PainterSurface : public DrawingSurface
{
public:
    explicit PainterSurface(QPaintDevice* device);
    ~PainterSurface() override;
    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    // Several documents into one output (a book): ending a document only makes the
    // next drawing start on a new page. finish() then ends the output.
    void setContinuous(bool continuous) { m_continuous = continuous; }
    // Begins drawing on the device now rather than at the first drawing, so that an
    // output that nothing is drawn on still gets its (blank) first page.
    bool begin() { return beginPainting(); }
    // Ends the output.
    bool finish();
    // Pages begun on the device so far.
    int pageCount() const { return m_pages; }

    int fontPixelHeight() override;
    int fontPixelDescent() override;
    float twipsPerPixelX() const override { return m_measure.twipsPerPixelX(); }
    float twipsPerPixelY() const override { return m_measure.twipsPerPixelY(); }
    float drawableHeight() const override;
    void newPage() override;
    void endDocument() override;
    void drawLine(float x1, float y1, float x2, float y2, uint32_t color) override;
    void drawLines(const std::vector<Line>& lines, uint32_t color) override;
    void fillRect(float x, float y, float width, float height, uint32_t color) override;
    void fillCircle(float cx, float cy, float radius, uint32_t color) override;
    void clear() override;
    void drawPageFrame(int left, int top, int right, int bottom) override;
    QString error() const override { return m_error; }

protected:
    void fontChanged() override;
    float measureWidth(QStringView text) override;
    void drawText(float x, float y, QStringView text) override;

private:
    using FontEntry = FontMeasureCache::Entry;
    struct GlyphFont
    {
        const FontEntry* entry = nullptr;
        QRawFont raw; // at the device's pixel size
        QHash<char16_t, quint32> glyphs;
    };

    bool beginPainting();
    void startWantedPage();
    void flush();
    GlyphFont& glyphFont(const FontEntry* e);
    bool drawGlyphs(const PendingText& p, double x, double baseline);

    QPaintDevice* m_device;
    QPagedPaintDevice* m_paged;
    std::unique_ptr<QPainter> m_painter;
    FontMeasureCache m_measure;
    float m_tppX;
    float m_tppY;
    bool m_continuous = false;
    bool m_pageWanted = false;
    bool m_begun = false;
    int m_pages = 0;
    QString m_error;
    std::vector<std::unique_ptr<GlyphFont>> m_glyphFonts;
    FontEntry* m_entry = nullptr;
    const FontEntry* m_painterEntry = nullptr;
    PendingText m_pending;
};
