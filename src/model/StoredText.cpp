#include "StoredText.h"

#include "Win1252.h"

#include <limits>

StoredText::StoredText(const QString& text)
{
    bool ok = false;
    QByteArray bytes = win1252::fromUnicode(text, &ok);
    if (ok) {
        m_bytes = std::move(bytes);
    } else {
        m_bytes = QByteArray(reinterpret_cast<const char*>(text.utf16()),
                             text.size() * qsizetype(sizeof(char16_t)));
        m_length = kWide;
    }
}

StoredText StoredText::fromBytes(QByteArray bytes)
{
    StoredText t;
    t.m_bytes = std::move(bytes);
    return t;
}

StoredText StoredText::slice(const QByteArray& buffer, qsizetype offset, qsizetype length)
{
    Q_ASSERT(offset >= 0 && length >= 0 && offset <= buffer.size() - length);
    if (offset == 0 && length == buffer.size())
        return fromBytes(buffer);
    // A place past 32 bits (a buffer larger than any project file) is copied out.
    if (offset > std::numeric_limits<qint32>::max() || length > std::numeric_limits<qint32>::max())
        return fromBytes(QByteArray(buffer.constData() + offset, length));
    StoredText t;
    t.m_bytes = buffer;
    t.m_offset = qint32(offset);
    t.m_length = qint32(length);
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
    if (isWide())
        return QString(reinterpret_cast<const QChar*>(m_bytes.constData()), size());
    const QByteArrayView b = bytes();
    return win1252::toUnicode(b.data(), b.size());
}

bool StoredText::toBytes(QByteArray& out) const
{
    if (isWide())
        return false;
    out = isSlice() ? bytes().toByteArray() : m_bytes;
    return true;
}

bool StoredText::operator==(const StoredText& o) const
{
    // The wide form only holds texts with a character outside the code page, so a
    // wide text never equals a byte text.
    if (isWide() != o.isWide())
        return false;
    // Texts loaded or copied together share their bytes: no need to compare them.
    const QByteArrayView a = bytes(), b = o.bytes();
    return (a.data() == b.data() && a.size() == b.size()) || a == b;
}
