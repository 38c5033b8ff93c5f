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
    : m_device(device), m_paged(dynamic_cast<QPagedPaintDevice*>(device)),
      m_tppX(float(units::TwipsPerInch) / float(device->logicalDpiX())),
      m_tppY(float(units::TwipsPerInch) / float(device->logicalDpiY()))
{
}

PainterSurface::~PainterSurface()
{
    finish();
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
    // A song uses a handful of fonts: a short list searched in order beats building a key.
    const Font& f = font();
    for (const auto& entry : m_fonts)
        if (entry->key == f) {
            m_entry = entry.get();
            return;
        }
    QFont qf(f.name);
    qf.setPointSizeF(f.size > 0 ? double(f.size) : 1.0);
    qf.setBold(f.bold);
    qf.setItalic(f.italic);
    qf.setUnderline(f.underline);
    qf.setKerning(false);
    qf.setStyleStrategy(QFont::PreferNoShaping);
    QFontMetricsF fm(qf, m_device);
    auto entry = std::unique_ptr<FontEntry>(
        new FontEntry{f, qf, fm, 0, 0, {}, {}, QRawFont::fromFont(qf), {}});
    entry->latinWidths.fill(-1.0f);
    if (entry->raw.isValid())
        entry->raw.setPixelSize(double(f.size > 0 ? f.size : 1.0f) * m_device->logicalDpiY() /
                                units::PointsPerInch);
    entry->pixelDescent = int(std::lround(fm.descent()));
    entry->pixelHeight = int(std::lround(fm.ascent())) + entry->pixelDescent;
    m_fonts.push_back(std::move(entry));
    m_entry = m_fonts.back().get();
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

float PainterSurface::charWidth(char16_t c)
{
    if (c < 256) {
        float& w = m_entry->latinWidths[c];
        if (w < 0)
            w = c >= 0x20 ? float(m_entry->metrics.horizontalAdvance(QChar(c))) * m_tppX : 0.0f;
        return w;
    }
    auto it = m_entry->charWidths.constFind(c);
    if (it != m_entry->charWidths.constEnd())
        return *it;
    float w = 0;
    if (c >= 0x20 && !QChar::isSurrogate(c))
        w = float(m_entry->metrics.horizontalAdvance(QChar(c))) * m_tppX;
    m_entry->charWidths.insert(c, w);
    return w;
}

float PainterSurface::measureWidth(QStringView text)
{
    if (!m_entry)
        return 0;
    if (text.size() == 1)
        return charWidth(text.at(0).unicode());
    bool simple = true;
    for (QChar c : text)
        simple = simple && !c.isSurrogate();
    if (!simple)
        return float(m_entry->metrics.horizontalAdvance(text.toString())) * m_tppX;
    float w = 0;
    for (QChar c : text)
        w += charWidth(c.unicode());
    return w;
}

float PainterSurface::widthOf(const FontEntry& e, char16_t c)
{
    if (c < 256)
        return std::max(0.0f, e.latinWidths[c]);
    return e.charWidths.value(c, 0.0f);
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
    if (!m_pending.text.isEmpty() && m_pending.entry == m_entry && m_pending.color == foreColor() &&
        m_pending.y == y && std::fabs(m_pending.nextX - x) < 0.5f) {
        m_pending.text += text;
        m_pending.nextX += measureWidth(text);
        return;
    }
    flush();
    m_pending.entry = m_entry;
    m_pending.color = foreColor();
    m_pending.x = x;
    m_pending.y = y;
    m_pending.nextX = x + measureWidth(text);
    m_pending.text.clear(); // keeps its buffer: no allocation per text
    m_pending.text.append(text);
}

void PainterSurface::flush()
{
    if (m_pending.text.isEmpty() || !m_painter || !m_painter->isActive())
        return;
    const FontEntry* e = m_pending.entry;
    if (m_painterEntry != e) {
        m_painter->setFont(e->font);
        m_painterEntry = e;
    }
    m_painter->setPen(colorFromBgr(m_pending.color));
    const double baseline = double(m_pending.y / m_tppY) + double(e->pixelHeight - e->pixelDescent);
    const double x = double(m_pending.x / m_tppX);
    if (!drawGlyphs(m_pending, x, baseline))
        m_painter->drawText(QPointF(x, baseline), m_pending.text);
    m_pending.text.clear();
}

// Draws the pending text as glyphs at the advances it was measured with. False when
// a character has no glyph in the font itself (the painter's text drawing then
// finds a fallback font) or is not a plain character.
bool PainterSurface::drawGlyphs(const Pending& p, double x, double baseline)
{
    FontEntry* e = const_cast<FontEntry*>(p.entry);
    if (!e->raw.isValid())
        return false;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(p.text.size());
    positions.reserve(p.text.size());
    double advance = 0;
    for (QChar c : p.text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || c.isSurrogate())
            return false;
        auto it = e->glyphs.constFind(u);
        if (it == e->glyphs.constEnd()) {
            const QList<quint32> g = e->raw.glyphIndexesForString(QString(c));
            it = e->glyphs.insert(u, g.size() == 1 ? g[0] : 0);
        }
        if (*it == 0)
            return false;
        glyphs.append(*it);
        positions.append(QPointF(advance, 0));
        advance += double(widthOf(*e, u)) / double(m_tppX);
    }
    QGlyphRun run;
    run.setRawFont(e->raw);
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
