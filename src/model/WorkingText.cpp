#include "WorkingText.h"

WorkingText& WorkingText::operator=(const WorkingText& other)
{
    if (this != &other)
        set(other.current());
    return *this;
}

const StoredText& WorkingText::current() const
{
    if (m_stale && m_source) {
        m_text = StoredText(m_source());
        // Cleared only after the conversion, so a conversion that throws leaves
        // the text stale and the next read tries again.
        m_stale = false;
    }
    return m_text;
}

void WorkingText::set(const StoredText& text)
{
    m_text = text;
    m_stale = false;
}

void WorkingText::setSource(const void* owner, Source source)
{
    // A previous window's edits stay in the copy before the new window takes over.
    current();
    m_source = std::move(source);
    m_owner = m_source ? owner : nullptr;
    m_stale = false;
}

void WorkingText::clearSource(const void* owner)
{
    if (!m_source || owner != m_owner)
        return;
    current();
    m_source = nullptr;
    m_owner = nullptr;
}
