#include "PainterSurface.h"

#include <QColor>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

static QColor toQColor(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

PainterSurface::PainterSurface(QPaintDevice* device)
    : m_device(device),
      m_paged(dynamic_cast<QPagedPaintDevice*>(device)),
      m_tppX(1440.0f / float(device->logicalDpiX())),
      m_tppY(1440.0f / float(device->logicalDpiY()))
{
}

PainterSurface::~PainterSurface() { finish(); }

bool PainterSurface::finish()
{
    flush();
    if (!m_begun && m_paged)
        beginPainting();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_pageWanted = false;
    return m_error.isEmpty();
}

void PainterSurface::fontChanged()
{
    const Font& f = font();
    const QString key = f.name + QLatin1Char('|') + QString::number(double(f.size)) +
                        QLatin1Char(f.bold ? 'b' : '-') + QLatin1Char(f.italic ? 'i' : '-') +
                        QLatin1Char(f.underline ? 'u' : '-');
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        QFont qf(f.name);
        qf.setPointSizeF(f.size > 0 ? double(f.size) : 1.0);
        qf.setBold(f.bold);
        qf.setItalic(f.italic);
        qf.setUnderline(f.underline);
        qf.setKerning(false);
        qf.setStyleStrategy(QFont::PreferNoShaping);
        QFontMetricsF fm(qf, m_device);
        auto entry = std::unique_ptr<FontEntry>(new FontEntry{qf, fm, 0, 0, {}});
        entry->pixelDescent = int(std::lround(fm.descent()));
        entry->pixelHeight = int(std::lround(fm.ascent())) + entry->pixelDescent;
        it = m_fonts.emplace(key, std::move(entry)).first;
    }
    m_entry = it->second.get();
}

int PainterSurface::fontPixelHeight() { return m_entry ? m_entry->pixelHeight : 0; }
int PainterSurface::fontPixelDescent() { return m_entry ? m_entry->pixelDescent : 0; }

float PainterSurface::drawableHeight() const { return float(m_device->height()) * m_tppY; }

float PainterSurface::charWidth(char16_t c)
{
    auto it = m_entry->charWidths.constFind(c);
    if (it != m_entry->charWidths.constEnd())
        return *it;
    float w = 0;
    if (c >= 0x20 && !QChar::isSurrogate(c))
        w = float(m_entry->metrics.horizontalAdvance(QChar(c))) * m_tppX;
    m_entry->charWidths.insert(c, w);
    return w;
}

float PainterSurface::measureWidth(const QString& text)
{
    if (!m_entry)
        return 0;
    if (text.size() == 1)
        return charWidth(text.at(0).unicode());
    bool simple = true;
    for (QChar c : text)
        simple = simple && !c.isSurrogate();
    if (!simple)
        return float(m_entry->metrics.horizontalAdvance(text)) * m_tppX;
    float w = 0;
    for (QChar c : text)
        w += charWidth(c.unicode());
    return w;
}

bool PainterSurface::beginPainting()
{
    if (m_painter && m_painter->isActive())
        return true;
    if (!m_error.isEmpty())
        return false;
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device)) {
        m_error = QStringLiteral("The output device could not be opened for drawing.");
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
        m_error = QStringLiteral("The output device could not start a new page.");
}

void PainterSurface::drawText(float x, float y, const QString& text)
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
    m_pending.text = text;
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
    m_painter->setPen(toQColor(m_pending.color));
    const double baseline = double(m_pending.y / m_tppY) + double(e->pixelHeight - e->pixelDescent);
    m_painter->drawText(QPointF(double(m_pending.x / m_tppX), baseline), m_pending.text);
    m_pending.text.clear();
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
    m_painter->setPen(toQColor(color));
    m_painter->drawLine(QPointF(double(x1 / m_tppX), double(y1 / m_tppY)),
                        QPointF(double(x2 / m_tppX), double(y2 / m_tppY)));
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
    m_painter->setPen(toQColor(foreColor()));
    m_painter->setBrush(Qt::white);
    m_painter->drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    m_painter->setBrush(Qt::NoBrush);
}
