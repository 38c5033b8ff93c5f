#include "PainterSurface.h"

#include "base/Translate.h"
#include "base/Units.h"
#include "model/BgrColor.h"

#include <QColor>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

PainterSurface::PainterSurface(QPaintDevice* device)
    : m_device(device), m_paged(dynamic_cast<QPagedPaintDevice*>(device)), m_measure(device),
      m_tppX(m_measure.twipsPerPixelX()), m_tppY(m_measure.twipsPerPixelY())
{
}

PainterSurface::~PainterSurface()
{
    // Ending the painter writes the rest of a PDF, which allocates. A surface goes
    // while an allocation failure unwinds too: a second exception would end the
    // program, and the output is abandoned then anyway. A painter that could not
    // end would try again in its own destructor, so it is left as it is.
    try {
        finish();
    } catch (...) {
        (void)m_painter.release();
    }
}

bool PainterSurface::finish()
{
    flush();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_pageWanted = false;
    return m_error.isEmpty();
}

void PainterSurface::fontChanged()
{
    m_entry = m_measure.select(font());
}

int PainterSurface::fontPixelHeight()
{
    return m_entry ? m_entry->pixelHeight : 0;
}
int PainterSurface::fontPixelDescent()
{
    return m_entry ? m_entry->pixelDescent : 0;
}

float PainterSurface::drawableHeight() const
{
    return float(m_device->height()) * m_tppY;
}

float PainterSurface::measureWidth(QStringView text)
{
    return m_entry ? m_measure.width(*m_entry, text) : 0.0f;
}

PainterSurface::GlyphFont& PainterSurface::glyphFont(const FontEntry* e)
{
    for (const auto& g : m_glyphFonts)
        if (g->entry == e)
            return *g;
    auto g = std::make_unique<GlyphFont>();
    g->entry = e;
    g->raw = QRawFont::fromFont(e->font);
    if (g->raw.isValid())
        g->raw.setPixelSize(double(e->key.size > 0 ? e->key.size : 1.0f) * m_measure.logicalDpiY() /
                            units::PointsPerInch);
    m_glyphFonts.push_back(std::move(g));
    return *m_glyphFonts.back();
}

bool PainterSurface::beginPainting()
{
    if (m_painter && m_painter->isActive())
        return true;
    if (!m_error.isEmpty())
        return false;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device)) {
        m_error = trc("PainterSurface", "The output device could not be opened for drawing.");
        m_painter.reset();
        return false;
    }
    m_painterEntry = nullptr;
    if (!m_begun || m_paged)
        ++m_pages;
    m_begun = true;
    return true;
}

void PainterSurface::startWantedPage()
{
    if (!m_pageWanted)
        return;
    m_pageWanted = false;
    if (!m_paged)
        return;
    if (m_paged->newPage())
        ++m_pages;
    else
        m_error = trc("PainterSurface", "The output device could not start a new page.");
}

void PainterSurface::drawText(float x, float y, QStringView text)
{
    if (!m_entry || !beginPainting())
        return;
    startWantedPage();
    // Characters that continue the pending text on the same baseline join it.
    if (!m_pending.continues(m_entry, foreColor(), x, y)) {
        flush();
        m_pending.start(m_entry, foreColor(), x, y);
    }
    m_pending.append(text, measureWidth(text));
}

void PainterSurface::flush()
{
    if (m_pending.isEmpty() || !m_painter || !m_painter->isActive())
        return;
    const FontEntry* e = m_pending.entry();
    if (m_painterEntry != e) {
        m_painter->setFont(e->font);
        m_painterEntry = e;
    }
    m_painter->setPen(colorFromBgr(m_pending.color()));
    const double baseline =
        double(m_pending.y() / m_tppY) + double(e->pixelHeight - e->pixelDescent);
    const double x = double(m_pending.x() / m_tppX);
    if (!drawGlyphs(m_pending, x, baseline))
        m_painter->drawText(QPointF(x, baseline), m_pending.text());
    m_pending.clear();
}

// Draws the pending text as glyphs at the advances it was measured with. False when
// a character has no glyph in the font itself (the painter's text drawing then
// finds a fallback font) or is not a plain character.
bool PainterSurface::drawGlyphs(const PendingText& p, double x, double baseline)
{
    const FontEntry* e = p.entry();
    GlyphFont& g = glyphFont(e);
    if (!g.raw.isValid())
        return false;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(p.text().size());
    positions.reserve(p.text().size());
    double advance = 0;
    for (QChar c : p.text()) {
        const char16_t u = c.unicode();
        if (u < 0x20 || c.isSurrogate())
            return false;
        auto it = g.glyphs.constFind(u);
        if (it == g.glyphs.constEnd()) {
            const QList<quint32> found = g.raw.glyphIndexesForString(QString(c));
            it = g.glyphs.insert(u, found.size() == 1 ? found[0] : 0);
        }
        if (*it == 0)
            return false;
        glyphs.append(*it);
        positions.append(QPointF(advance, 0));
        advance += double(FontMeasureCache::measuredWidth(*e, u)) / double(m_tppX);
    }
    QGlyphRun run;
    run.setRawFont(g.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    m_painter->drawGlyphRun(QPointF(x, baseline), run);
    // The underline is drawn here rather than by the glyph run: the raster engine
    // puts a glyph run's underline in the wrong place (a bar across the page in the
    // preview), while a line at the font's own underline position is right on
    // every device.
    if (e->font.underline()) {
        const double y = baseline + e->metrics.underlinePos();
        m_painter->save();
        m_painter->setPen(QPen(m_painter->pen().color(), std::max(1.0, e->metrics.lineWidth())));
        m_painter->drawLine(QPointF(x, y), QPointF(x + advance, y));
        m_painter->restore();
    }
    return true;
}

void PainterSurface::newPage()
{
    flush();
    if (!beginPainting())
        return;
    m_pageWanted = true;
    startWantedPage();
}

void PainterSurface::endDocument()
{
    flush();
    if (m_continuous) {
        if (m_painter && m_painter->isActive())
            m_pageWanted = true;
        return;
    }
    finish();
}

void PainterSurface::drawLine(float x1, float y1, float x2, float y2, uint32_t color)
{
    flush();
    if (!beginPainting())
        return;
    startWantedPage();
    // Half a point wide, so that a rule stays visible on a fine printer.
    m_painter->setPen(QPen(colorFromBgr(color), std::max(1.0, 10.0 / double(m_tppX))));
    m_painter->drawLine(QPointF(double(x1 / m_tppX), double(y1 / m_tppY)),
                        QPointF(double(x2 / m_tppX), double(y2 / m_tppY)));
}

void PainterSurface::fillCircle(float cx, float cy, float radius, uint32_t color)
{
    flush();
    if (!beginPainting())
        return;
    startWantedPage();
    // A dot drawn as a very short line with a round cap as wide as the disc: a PDF holds
    // it in a few bytes where an ellipse takes four curves, and a book has thousands.
    QPen pen(colorFromBgr(color), double(2 * radius / m_tppX));
    pen.setCapStyle(Qt::RoundCap);
    m_painter->setPen(pen);
    const QPointF centre(double(cx / m_tppX), double(cy / m_tppY));
    m_painter->drawLine(centre, centre + QPointF(0.01, 0));
}

void PainterSurface::drawLines(const std::vector<Line>& lines, uint32_t color)
{
    flush();
    if (lines.empty() || !beginPainting())
        return;
    startWantedPage();
    m_painter->setPen(QPen(colorFromBgr(color), std::max(1.0, 10.0 / double(m_tppX))));
    QVector<QLineF> device;
    device.reserve(qsizetype(lines.size()));
    for (const Line& l : lines)
        device.append(QLineF(double(l.x1 / m_tppX), double(l.y1 / m_tppY), double(l.x2 / m_tppX),
                             double(l.y2 / m_tppY)));
    m_painter->drawLines(device);
}

void PainterSurface::fillRect(float x, float y, float width, float height, uint32_t color)
{
    flush();
    if (!beginPainting())
        return;
    startWantedPage();
    m_painter->fillRect(QRectF(double(x / m_tppX), double(y / m_tppY), double(width / m_tppX),
                               double(height / m_tppY)),
                        colorFromBgr(color));
}

void PainterSurface::clear()
{
    flush();
    if (!beginPainting())
        return;
    m_painter->fillRect(QRect(0, 0, m_device->width(), m_device->height()), Qt::white);
}

void PainterSurface::drawPageFrame(int left, int top, int right, int bottom)
{
    flush();
    if (!beginPainting())
        return;
    startWantedPage();
    m_painter->setPen(colorFromBgr(foreColor()));
    m_painter->setBrush(Qt::white);
    m_painter->drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    m_painter->setBrush(Qt::NoBrush);
}
