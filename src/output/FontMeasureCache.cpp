/*
 * Turns a surface font into a Qt font with metrics once, in select(), and answers width questions
 * from that entry afterwards. width() adds up charWidth() values, which fill the entry's two
 * tables as characters are first met; measuredWidth() reads those tables without measuring.
 */
#include "FontMeasureCache.h"

#include "base/Units.h"

#include <QPaintDevice>
#include <algorithm>
#include <cmath>

FontMeasureCache::FontMeasureCache(QPaintDevice* device)
    : m_device(device), m_tppX(float(units::TwipsPerInch) / float(device->logicalDpiX())),
      m_tppY(float(units::TwipsPerInch) / float(device->logicalDpiY())),
      m_dpiY(device->logicalDpiY())
{
}

FontMeasureCache::Entry* FontMeasureCache::select(const DrawingSurface::Font& f)
{
    // A song uses a handful of fonts: a short list searched in order beats building a key.
    for (const auto& entry : m_fonts)
        if (entry->key == f)
            return entry.get();
    QFont qf(f.name);
    qf.setPointSizeF(f.size > 0 ? double(f.size) : 1.0);
    qf.setBold(f.bold);
    qf.setItalic(f.italic);
    qf.setUnderline(f.underline);
    qf.setKerning(false);
    qf.setStyleStrategy(QFont::PreferNoShaping);
    QFontMetricsF fm(qf, m_device);
    auto entry = std::unique_ptr<Entry>(new Entry{f, qf, fm, 0, 0, {}, {}});
    // Zero is a real width, that of control characters, so "not measured yet" needs a negative
    // mark.
    entry->latinWidths.fill(-1.0f);
    entry->pixelDescent = int(std::lround(fm.descent()));
    // Ascent and descent are rounded apart: 14.4 and 3.4 give 14 + 3 = 17, not 18.
    entry->pixelHeight = int(std::lround(fm.ascent())) + entry->pixelDescent;
    // Held by unique_ptr, so pointers handed out earlier stay valid when the list grows.
    m_fonts.push_back(std::move(entry));
    return m_fonts.back().get();
}

float FontMeasureCache::charWidth(Entry& e, char16_t c)
{
    if (c < 256) {
        float& w = e.latinWidths[c];
        if (w < 0)
            w = c >= 0x20 ? float(e.metrics.horizontalAdvance(QChar(c))) * m_tppX : 0.0f;
        return w;
    }
    auto it = e.charWidths.constFind(c);
    if (it != e.charWidths.constEnd())
        return *it;
    float w = 0;
    if (c >= 0x20 && !QChar::isSurrogate(c))
        w = float(e.metrics.horizontalAdvance(QChar(c))) * m_tppX;
    e.charWidths.insert(c, w);
    return w;
}

float FontMeasureCache::width(Entry& e, QStringView text)
{
    if (text.size() == 1)
        return charWidth(e, text.at(0).unicode());
    // Half a surrogate pair has no width of its own, so a text with surrogates is measured whole.
    bool simple = true;
    for (QChar c : text)
        simple = simple && !c.isSurrogate();
    if (!simple)
        return float(e.metrics.horizontalAdvance(text.toString())) * m_tppX;
    float w = 0;
    for (QChar c : text)
        w += charWidth(e, c.unicode());
    return w;
}

float FontMeasureCache::measuredWidth(const Entry& e, char16_t c)
{
    if (c < 256)
        return std::max(0.0f, e.latinWidths[c]);
    return e.charWidths.value(c, 0.0f);
}
