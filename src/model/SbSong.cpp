#include "SbSong.h"

void SbSong::setTextStore(const StoredText& rtf)
{
    if (rtf == m_text)
        return;
    m_text = rtf;
    m_editText = rtf;
}

void SbSong::setCopyright(const QString& text)
{
    m_copyright = text;
    m_editCopyright = text;
}

void SbSong::Update()
{
    m_text = m_editText;
    m_copyright = m_editCopyright;
}

void SbSong::detachTexts()
{
    if (!m_text.isSlice() && !m_editText.isSlice())
        return;
    const bool same = m_text == m_editText;
    m_text = m_text.detached();
    m_editText = same ? m_text : m_editText.detached();
}
