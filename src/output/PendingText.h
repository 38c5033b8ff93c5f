#pragma once
#include "FontMeasureCache.h"

#include <QString>
#include <QStringView>
#include <cstdint>

// Text a surface has been given but not yet drawn. The layout draws a lyric one
// character at a time; pieces that continue the text on the same baseline, in the
// same font and colour, are gathered here so that the device draws the run in one
// call.
class PendingText
{
public:
    using Entry = FontMeasureCache::Entry;

    // True when text drawn at (x, y) in entry and color continues the pending text.
    bool continues(const Entry* entry, uint32_t color, float x, float y) const;
    // Starts new pending text at (x, y), its cell's top-left in twips. The text's
    // buffer is kept: no allocation per run.
    void start(Entry* entry, uint32_t color, float x, float y);
    // Adds text, width twips wide, to the end.
    void append(QStringView text, float width);
    void clear() { m_text.clear(); }

    bool isEmpty() const { return m_text.isEmpty(); }
    Entry* entry() const { return m_entry; }
    uint32_t color() const { return m_color; }
    float x() const { return m_x; }
    float y() const { return m_y; }
    const QString& text() const { return m_text; }

private:
    Entry* m_entry = nullptr;
    uint32_t m_color = 0;
    float m_x = 0, m_y = 0;
    float m_nextX = 0; // where text that continues the run begins
    QString m_text;
};
