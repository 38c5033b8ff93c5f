/*
 * Gathers adjoining text pieces into one run by tracking where the next must begin.
 */
#include "PendingText.h"

#include <cmath>

bool PendingText::continues(const Entry* entry, uint32_t color, float x, float y) const
{
    // m_nextX is a float sum, so x may miss it slightly.
    return !m_text.isEmpty() && m_entry == entry && m_color == color && m_y == y &&
           std::fabs(m_nextX - x) < 0.5f;
}

void PendingText::start(Entry* entry, uint32_t color, float x, float y)
{
    m_entry = entry;
    m_color = color;
    m_x = x;
    m_y = y;
    m_nextX = x;
    m_text.clear();
}

void PendingText::append(QStringView text, float width)
{
    m_text.append(text);
    m_nextX += width;
}
