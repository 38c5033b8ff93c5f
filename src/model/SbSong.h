#pragma once
#include "Extensions.h"
#include "SparseString.h"
#include "StoredText.h"
#include "WorkingText.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One song: committed rich text and copyright plus their working copies, and an
// optional link (SharePath) to a song of another project file.
//
// A book may hold millions of songs, most of them never edited, without copyright,
// metadata or records of other programs. So the object holds its title and text
// and keeps everything else in a part of its own that only a song needing it has:
// until then the working copy is the committed text and the rest is empty.
class SbSong
{
public:
    SbSong() = default;
    // A copy takes the working texts but never the window that edits them (see
    // WorkingText); an assignment keeps this song's own window.
    SbSong(const SbSong& other);
    SbSong& operator=(const SbSong& other);
    ~SbSong();

    const QString& Title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // Text is the committed RTF. Writing a new value resets the working copy too;
    // writing the same value leaves an open working copy alone. The RTF is held as
    // the bytes it was loaded from (see StoredText), so reading it decodes a copy.
    QString Text() const { return m_text.toString(); }
    void setText(const QString& rtf) { setTextStore(StoredText(rtf)); }
    // The working copy; while a window edits the song, reading it converts the
    // window's text when that changed since the last read (see WorkingText).
    QString EditText() const { return EditTextStore().toString(); }
    void setEditText(const QString& rtf) { more().editText.set(StoredText(rtf)); }

    // The same two texts in their stored form, for the project file.
    const StoredText& TextStore() const { return m_text; }
    void setTextStore(const StoredText& rtf);
    const StoredText& EditTextStore() const { return m_more ? m_more->editText.current() : m_text; }
    void setEditTextStore(const StoredText& rtf) { more().editText.set(rtf); }
    // Sets the committed text and its working copy to rtf, as loading a song does,
    // even when the texts are equal (the stored form may differ).
    void setLoadedText(const StoredText& rtf);

    // A song window that shows the song supplies its working text: it sets itself
    // as the source when it has shown the song, tells of every change and clears
    // the source before it goes (the working copy then keeps its last text). A copy
    // of the song has the text and no source.
    void setEditSource(const void* window, std::function<QString()> rtf, bool showsText = false)
    {
        more().editText.setSource(window, std::move(rtf), showsText);
    }
    void editSourceChanged()
    {
        if (m_more)
            m_more->editText.sourceChanged();
    }
    void clearEditSource(const void* window)
    {
        if (m_more)
            m_more->editText.clearSource(window);
    }
    bool hasEditSource() const { return m_more && m_more->editText.hasSource(); }
    // The working copy is the window's text, or becomes it at the next read.
    bool editTextFollows(const void* window) const
    {
        return m_more && m_more->editText.followsSource(window);
    }

    // Writing Copyright always overwrites the working copy as well.
    const QString& Copyright() const { return m_more ? m_more->copyright : emptyString(); }
    void setCopyright(const QString& text);
    const QString& EditCopyright() const { return m_more ? m_more->editCopyright : emptyString(); }
    void setEditCopyright(const QString& text);

    // Commits the working copy.
    void Update();
    // Gives both texts their own bytes where they are slices of a loaded file's
    // bytes (see StoredText), so that buffer can be freed.
    void detachTexts();

    // Empty for a song of the book's own; most songs have neither.
    SparseString SharePath;
    double ShareDate = 0;
    SparseString FileError;

    int16_t SongIndex() const { return m_songIndex; }
    void setSongIndex(int16_t index) { m_songIndex = index; }

    // The fret a player puts the capo on for this song, 0 for none (0..11). Kept
    // in the project file's extension block.
    int Capo() const { return m_capo; }
    void setCapo(int fret) { m_capo = fret; }

    // ChordPro directives the song has no field for, in the order they came in;
    // kept in the extension block and written back by the ChordPro export.
    const std::vector<SongMetadata>& Metadata() const;
    void setMetadata(std::vector<SongMetadata> metadata);
    // The song's records of the extension block that this program does not know,
    // in file order; they travel with the song and are saved again with it.
    const ExtensionRecords& UnknownExtensions() const;
    void setUnknownExtensions(ExtensionRecords records);

private:
    // What a song has only once it needs it.
    struct Details
    {
        WorkingText editText;
        QString copyright;
        QString editCopyright;
        std::vector<SongMetadata> metadata;
        ExtensionRecords unknownExtensions;
    };
    // The details, made on first need with the working copy at the committed text.
    Details& more();
    static const QString& emptyString();

    QString m_title;
    StoredText m_text;
    std::unique_ptr<Details> m_more;
    int16_t m_songIndex = 0;
    int m_capo = 0;
};

using SongPtr = std::shared_ptr<SbSong>;
