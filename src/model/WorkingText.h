#pragma once
#include "StoredText.h"

#include <QString>
#include <functional>
#include <memory>

// A song's working copy of its rich text. While a song window edits the song, the
// window is the copy's source: a change there only marks the copy stale, and the
// window's text is converted when someone reads the copy. So a key press costs
// nothing here, however long the song, and no reader can see an older text than
// the window holds.
//
// A copy takes the current text and never the source: a copied song does not
// follow the window. The source is called from const readers on the thread that
// reads, which for a window's source must be the user-interface thread.
class WorkingText
{
public:
    using Source = std::function<QString()>;

    WorkingText() = default;
    WorkingText(const WorkingText& other) : m_text(other.current()) {}
    // Takes the other's current text; a source of this copy's own stays, and is
    // asked again after its next change.
    WorkingText& operator=(const WorkingText& other);

    // The text, taken from the source first when it changed since the last read.
    const StoredText& current() const;
    // An explicit value replaces the text until the source's next change.
    void set(const StoredText& text);

    // The owner identifies the window, so that only the window that set a source
    // can remove it. Setting a source does not mark the text stale: the window has
    // just shown the text and nothing has changed yet. showsText says whether what
    // the window shows is this copy's text (see followsSource).
    void setSource(const void* owner, Source source, bool showsText = false);
    void sourceChanged()
    {
        if (m_source)
            m_source->stale = true;
    }
    // The copy holds the owner's text, or takes it at the next read: it was read
    // from the source since the source's last change, or the source was set over
    // the text it shows. False once set() has put another text in its place.
    bool followsSource(const void* owner) const
    {
        return m_source && owner == m_source->owner && (m_source->stale || m_source->fromSource);
    }
    // Takes the source's text one last time and forgets the source, so that the
    // working copy keeps the window's last edits after it has gone.
    void clearSource(const void* owner);
    bool hasSource() const { return bool(m_source); }

private:
    // Only a song a window shows has a source, so its state is kept apart and the
    // copy of every other song costs its text and a pointer.
    struct SourceState
    {
        Source text;
        const void* owner = nullptr;
        bool stale = false;
        bool fromSource = false;
    };
    mutable StoredText m_text;
    std::unique_ptr<SourceState> m_source;
};
