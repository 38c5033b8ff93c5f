#pragma once
#include "Extensions.h"
#include "StoredText.h"
#include "WorkingText.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One song: committed rich text and copyright plus their working copies, and an
// optional link (SharePath) to a song of another project file.
class SbSong
{
public:
    const QString& Title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // Text is the committed RTF. Writing a new value resets the working copy too;
    // writing the same value leaves an open working copy alone. The RTF is held as
    // the bytes it was loaded from (see StoredText), so reading it decodes a copy.
    QString Text() const { return m_text.toString(); }
    void setText(const QString& rtf) { setTextStore(StoredText(rtf)); }
    // The working copy; while a window edits the song, reading it converts the
    // window's text when that changed since the last read (see WorkingText).
    QString EditText() const { return m_editText.current().toString(); }
    void setEditText(const QString& rtf) { m_editText.set(StoredText(rtf)); }

    // The same two texts in their stored form, for the project file.
    const StoredText& TextStore() const { return m_text; }
    void setTextStore(const StoredText& rtf);
    const StoredText& EditTextStore() const { return m_editText.current(); }
    void setEditTextStore(const StoredText& rtf) { m_editText.set(rtf); }
    // Sets the committed text and its working copy to rtf, as loading a song does,
    // even when the texts are equal (the stored form may differ).
    void setLoadedText(const StoredText& rtf)
    {
        m_text = rtf;
        m_editText.set(rtf);
    }

    // A song window that shows the song supplies its working text: it sets itself
    // as the source when it has shown the song, tells of every change and clears
    // the source before it goes (the working copy then keeps its last text). A copy
    // of the song has the text and no source.
    void setEditSource(const void* window, std::function<QString()> rtf, bool showsText = false)
    {
        m_editText.setSource(window, std::move(rtf), showsText);
    }
    void editSourceChanged() { m_editText.sourceChanged(); }
    void clearEditSource(const void* window) { m_editText.clearSource(window); }
    bool hasEditSource() const { return m_editText.hasSource(); }
    // The working copy is the window's text, or becomes it at the next read.
    bool editTextFollows(const void* window) const { return m_editText.followsSource(window); }

    // Writing Copyright always overwrites the working copy as well.
    const QString& Copyright() const { return m_copyright; }
    void setCopyright(const QString& text);
    const QString& EditCopyright() const { return m_editCopyright; }
    void setEditCopyright(const QString& text) { m_editCopyright = text; }

    // Commits the working copy.
    void Update();
    // Gives both texts their own bytes where they are slices of a loaded file's
    // bytes (see StoredText), so that buffer can be freed.
    void detachTexts();

    QString SharePath;
    double ShareDate = 0;
    QString FileError;

    int16_t SongIndex() const { return m_songIndex; }
    void setSongIndex(int16_t index) { m_songIndex = index; }

    // The fret a player puts the capo on for this song, 0 for none (0..11). Kept
    // in the project file's extension block.
    int Capo() const { return m_capo; }
    void setCapo(int fret) { m_capo = fret; }

    // ChordPro directives the song has no field for, in the order they came in;
    // kept in the extension block and written back by the ChordPro export.
    const std::vector<SongMetadata>& Metadata() const { return m_metadata; }
    void setMetadata(std::vector<SongMetadata> metadata) { m_metadata = std::move(metadata); }
    // The song's records of the extension block that this program does not know,
    // in file order; they travel with the song and are saved again with it.
    const ExtensionRecords& UnknownExtensions() const { return m_unknownExtensions; }
    void setUnknownExtensions(ExtensionRecords records)
    {
        m_unknownExtensions = std::move(records);
    }

private:
    QString m_title;
    StoredText m_text;
    WorkingText m_editText;
    QString m_copyright;
    QString m_editCopyright;
    int16_t m_songIndex = 0;
    int m_capo = 0;
    std::vector<SongMetadata> m_metadata;
    ExtensionRecords m_unknownExtensions;
};

using SongPtr = std::shared_ptr<SbSong>;
