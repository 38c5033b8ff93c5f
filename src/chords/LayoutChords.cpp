// Placeholder: keys and chord codes replace this file.
#include "model/SbLayout.h"

void SbLayout::setKey(const QString& key) { m_key = key; }
// An index outside 0 to ChordCount - 1 reads as an empty string, so a caller cannot tell it from a
// slot holding no text.
QString SbLayout::Chord(int index) const
{
    return index >= 0 && index < ChordCount ? m_chords[size_t(index)] : QString();
}
void SbLayout::setChord(int index, const QString& text)
{
    // An index out of range is dropped silently; m_chords stays as it was.
    if (index >= 0 && index < ChordCount)
        m_chords[size_t(index)] = text;
}
QString SbLayout::GetCode(int, const QString&) const { return {}; }
QString SbLayout::ChordCode(const QString& text) const { return text; }
QString SbLayout::ChordName(const QString& coded) const { return coded; }
int SbLayout::ChordNumber(const QString&) const { return 0; }
QString SbLayout::ChordByScaleIndex(int) const { return {}; }
void SbLayout::Transpose(int) {}
