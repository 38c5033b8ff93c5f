#pragma once
#include <QByteArray>
#include <QString>

// A long text (a song's rich text) kept as Windows-1252 bytes whenever every
// character has a byte, otherwise as the QString it was given. The byte form takes
// half the memory of UTF-16 and saves back exactly as it was loaded; copies share
// the data.
class StoredText
{
public:
    StoredText() = default;
    explicit StoredText(const QString& text);
    static StoredText fromBytes(QByteArray bytes);

    QString toString() const;
    // The bytes for the project file; false when some character has no byte, in
    // which case out is left alone.
    bool toBytes(QByteArray& out) const;

    bool isEmpty() const { return m_wideForm ? m_wide.isEmpty() : m_bytes.isEmpty(); }
    qsizetype size() const { return m_wideForm ? m_wide.size() : m_bytes.size(); }

    bool operator==(const StoredText& o) const;
    bool operator!=(const StoredText& o) const { return !(*this == o); }

private:
    QByteArray m_bytes;
    QString m_wide;
    bool m_wideForm = false;
};
