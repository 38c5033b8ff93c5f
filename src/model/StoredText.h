#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A long text (a song's rich text) kept as Windows-1252 bytes whenever every
// character has a byte, otherwise as the QString it was given. The byte form takes
// half the memory of UTF-16 and saves back exactly as it was loaded; copies share
// the data.
//
// A book may hold millions of songs, so the object itself is kept small: one
// buffer (the code page's bytes, or the wide form's UTF-16 code units) and a
// 32-bit place in it, 32 bytes in all.
//
// The byte form may also be a slice of a larger buffer (the bytes of a whole
// project file), sharing it: a linked song's stored copy is replaced as soon as its
// link is resolved, so copying it out of the file would be wasted work. A slice
// keeps the whole buffer alive; detached() gives a text that owns just its bytes.
class StoredText
{
public:
    StoredText() = default;
    explicit StoredText(const QString& text);
    static StoredText fromBytes(QByteArray bytes);
    // The length bytes at offset in buffer; the range must lie inside buffer.
    static StoredText slice(const QByteArray& buffer, qsizetype offset, qsizetype length);

    QString toString() const;
    // The bytes for the project file; false when some character has no byte, in
    // which case out is left alone.
    bool toBytes(QByteArray& out) const;

    bool isEmpty() const { return size() == 0; }
    qsizetype size() const { return isWide() ? m_bytes.size() / 2 : byteLength(); }

    // True for a slice of a buffer that holds more than this text.
    bool isSlice() const { return m_length >= 0; }
    StoredText detached() const;

    bool operator==(const StoredText& o) const;
    bool operator!=(const StoredText& o) const { return !(*this == o); }

private:
    // m_length is the slice's length, kWhole when the text is all of m_bytes,
    // kWide when m_bytes holds UTF-16 code units. A slice lies in a project file's
    // bytes, which are at most 1 GB, so its place fits 32 bits.
    static constexpr qint32 kWhole = -1;
    static constexpr qint32 kWide = -2;
    bool isWide() const { return m_length == kWide; }
    qsizetype byteLength() const { return m_length >= 0 ? m_length : m_bytes.size(); }
    QByteArrayView bytes() const
    {
        return m_length >= 0 ? QByteArrayView(m_bytes).sliced(m_offset, m_length)
                             : QByteArrayView(m_bytes);
    }

    QByteArray m_bytes;
    qint32 m_offset = 0;
    qint32 m_length = kWhole;
};
