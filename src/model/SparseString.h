#pragma once
#include <QString>
#include <memory>
#include <string>

// A string field that most objects leave empty (a song's link path, its load
// error): one pointer, 8 bytes where a QString takes 24, and a string of its own
// only when not empty. Reads as a const QString&, so it passes wherever a QString
// is read.
class SparseString
{
public:
    SparseString() = default;
    SparseString(const QString& text) { *this = text; } // NOLINT: reads as a QString
    SparseString(const SparseString& other) { *this = other.str(); }
    SparseString(SparseString&&) noexcept = default;
    SparseString& operator=(const SparseString& other) { return *this = other.str(); }
    SparseString& operator=(SparseString&&) noexcept = default;
    SparseString& operator=(const QString& text)
    {
        if (text.isEmpty())
            m_text.reset();
        else if (m_text)
            *m_text = text;
        else
            m_text = std::make_unique<QString>(text);
        return *this;
    }

    const QString& str() const { return m_text ? *m_text : empty(); }
    operator const QString&() const { return str(); } // NOLINT: reads as a QString

    bool isEmpty() const { return !m_text; }
    void clear() { m_text.reset(); }
    bool contains(QChar c) const { return str().contains(c); }
    bool contains(const QString& s) const { return str().contains(s); }
    std::string toStdString() const { return str().toStdString(); }

    friend bool operator==(const SparseString& a, const SparseString& b)
    {
        return a.str() == b.str();
    }
    friend bool operator!=(const SparseString& a, const SparseString& b) { return !(a == b); }
    friend bool operator==(const SparseString& a, const QString& b) { return a.str() == b; }
    friend bool operator!=(const SparseString& a, const QString& b) { return a.str() != b; }
    friend bool operator==(const QString& a, const SparseString& b) { return a == b.str(); }
    friend bool operator!=(const QString& a, const SparseString& b) { return a != b.str(); }
    friend QString operator+(const SparseString& a, const QString& b) { return a.str() + b; }
    friend QString operator+(const QString& a, const SparseString& b) { return a + b.str(); }

private:
    static const QString& empty()
    {
        static const QString none;
        return none;
    }
    std::unique_ptr<QString> m_text;
};
