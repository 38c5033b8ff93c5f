#include "StoredText.h"

#include "Win1252.h"

StoredText::StoredText(const QString& text)
{
    bool ok = false;
    QByteArray bytes = win1252::fromUnicode(text, &ok);
    if (ok) {
        *this = fromBytes(std::move(bytes));
    } else {
        m_wide = text;
        m_wideForm = true;
    }
}

StoredText StoredText::fromBytes(QByteArray bytes)
{
    StoredText t;
    t.m_length = bytes.size();
    t.m_bytes = std::move(bytes);
    return t;
}

StoredText StoredText::slice(const QByteArray& buffer, qsizetype offset, qsizetype length)
{
    Q_ASSERT(offset >= 0 && length >= 0 && offset <= buffer.size() - length);
    StoredText t;
    t.m_bytes = buffer;
    t.m_offset = offset;
    t.m_length = length;
    return t;
}

StoredText StoredText::detached() const
{
    if (!isSlice())
        return *this;
    return fromBytes(bytes().toByteArray());
}

QString StoredText::toString() const
{
    if (m_wideForm)
        return m_wide;
    const QByteArrayView b = bytes();
    return win1252::toUnicode(b.data(), b.size());
}

bool StoredText::toBytes(QByteArray& out) const
{
    if (m_wideForm)
        return false;
    out = isSlice() ? bytes().toByteArray() : m_bytes;
    return true;
}

bool StoredText::operator==(const StoredText& o) const
{
    // The wide form only holds texts with a character outside the code page, so a
    // wide text never equals a byte text.
    if (m_wideForm != o.m_wideForm)
        return false;
    if (m_wideForm)
        return m_wide == o.m_wide;
    // Texts loaded or copied together share their bytes: no need to compare them.
    const QByteArrayView a = bytes(), b = o.bytes();
    return (a.data() == b.data() && a.size() == b.size()) || a == b;
}
