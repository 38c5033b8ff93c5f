#pragma once
#include <QString>
#include <cstdint>
#include <memory>

// One song: committed rich text and copyright plus their working copies, and an
// optional link (SharePath) to a song of another project file.
class SbSong
{
public:
    const QString& Title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // Text is the committed RTF. Writing a new value resets the working copy too;
    // writing the same value leaves an open working copy alone.
    const QString& Text() const { return m_text; }
    void setText(const QString& rtf);
    const QString& EditText() const { return m_editText; }
    void setEditText(const QString& rtf) { m_editText = rtf; }

    // Writing Copyright always overwrites the working copy as well.
    const QString& Copyright() const { return m_copyright; }
    void setCopyright(const QString& text);
    const QString& EditCopyright() const { return m_editCopyright; }
    void setEditCopyright(const QString& text) { m_editCopyright = text; }

    // Commits the working copy.
    void Update();

    QString SharePath;
    double ShareDate = 0;
    QString FileError;

    int16_t SongIndex() const { return m_songIndex; }
    void setSongIndex(int16_t index) { m_songIndex = index; }

private:
    QString m_title;
    QString m_text;
    QString m_editText;
    QString m_copyright;
    QString m_editCopyright;
    int16_t m_songIndex = 0;
};

using SongPtr = std::shared_ptr<SbSong>;
