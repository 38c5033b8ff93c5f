#include "SbSong.h"

void SbSong::setTextStore(const StoredText& rtf)
{
    if (rtf == m_text)
        return;
    m_text = rtf;
    m_editText.set(rtf);
}

void SbSong::setCopyright(const QString& text)
{
    m_copyright = text;
    m_editCopyright = text;
}

void SbSong::Update()
{
    m_text = m_editText.current();
    m_copyright = m_editCopyright;
}

void SbSong::detachTexts()
{
    const StoredText& edit = m_editText.current();
    if (!m_text.isSlice() && !edit.isSlice())
        return;
    const bool same = m_text == edit;
    const StoredText detachedEdit = same ? StoredText() : edit.detached();
    m_text = m_text.detached();
    m_editText.set(same ? m_text : detachedEdit);
}
