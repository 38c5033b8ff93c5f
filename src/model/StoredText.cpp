#include "StoredText.h"

#include "Win1252.h"

StoredText::StoredText(const QString& text)
{
    bool ok = false;
    QByteArray bytes = win1252::fromUnicode(text, &ok);
    if (ok) {
        m_bytes = std::move(bytes);
    } else {
        m_wide = text;
        m_wideForm = true;
    }
}

StoredText StoredText::fromBytes(QByteArray bytes)
{
    StoredText t;
    t.m_bytes = std::move(bytes);
    return t;
}

QString StoredText::toString() const
{
    return m_wideForm ? m_wide : win1252::toUnicode(m_bytes);
}

bool StoredText::toBytes(QByteArray& out) const
{
    if (m_wideForm)
        return false;
    out = m_bytes;
    return true;
}

bool StoredText::operator==(const StoredText& o) const
{
    // The wide form only holds texts with a character outside the code page, so a
    // wide text never equals a byte text.
    if (m_wideForm != o.m_wideForm)
        return false;
    return m_wideForm ? m_wide == o.m_wide : m_bytes == o.m_bytes;
}
