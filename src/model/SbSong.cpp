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
