#include "WorkingText.h"

WorkingText& WorkingText::operator=(const WorkingText& other)
{
    if (this != &other)
        set(other.current());
    return *this;
}

const StoredText& WorkingText::current() const
{
    if (m_source && m_source->stale) {
        m_text = StoredText(m_source->text());
        // Cleared only after the conversion, so a conversion that throws leaves
        // the text stale and the next read tries again.
        m_source->stale = false;
        m_source->fromSource = true;
    }
    return m_text;
}

void WorkingText::set(const StoredText& text)
{
    m_text = text;
    if (m_source) {
        m_source->stale = false;
        m_source->fromSource = false;
    }
}

void WorkingText::setSource(const void* owner, Source source, bool showsText)
{
    // A previous window's edits stay in the copy before the new window takes over.
    current();
    if (!source) {
        m_source.reset();
        return;
    }
    m_source = std::make_unique<SourceState>();
    m_source->text = std::move(source);
    m_source->owner = owner;
    m_source->fromSource = showsText;
}

void WorkingText::clearSource(const void* owner)
{
    if (!m_source || owner != m_source->owner)
        return;
    current();
    m_source.reset();
}
