#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A long text (a song's rich text) kept as Windows-1252 bytes whenever every
// character has a byte, otherwise as the QString it was given. The byte form takes
// half the memory of UTF-16 and saves back exactly as it was loaded; copies share
// the data.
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
    qsizetype size() const { return m_wideForm ? m_wide.size() : m_length; }

    // True for a slice of a buffer that holds more than this text.
    bool isSlice() const { return !m_wideForm && m_length != m_bytes.size(); }
    StoredText detached() const;

    bool operator==(const StoredText& o) const;
    bool operator!=(const StoredText& o) const { return !(*this == o); }

private:
    QByteArrayView bytes() const { return QByteArrayView(m_bytes).sliced(m_offset, m_length); }

    QByteArray m_bytes;
    qsizetype m_offset = 0;
    qsizetype m_length = 0;
    QString m_wide;
    bool m_wideForm = false;
};
