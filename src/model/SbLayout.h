#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

// A chord layout: a named grid of 51 chords kept in key-independent coded form,
// shown in whatever key the layout currently has.
class SbLayout
{
public:
    static constexpr int ChordCount = 51;

    QString Title;
    QString SharePath;
    double ShareDate = 0;
    QString FileError;
    bool Changed = false;

    // --- keys and chords (SbLayout.cpp) ---
    const QString& Key() const { return m_key; }
    void setKey(const QString& key);
    int16_t KeyIndex() const { return m_keyIndex; }
    bool UseSharps() const { return m_useSharps; }

    // The chord at index rendered in the current key; empty outside 0..50.
    QString Chord(int index) const;
    // Encodes text in the current key and stores it; an index outside 0..50 is ignored.
    void setChord(int index, const QString& text);

    QString GetCode(int keyIndex, const QString& rootName) const;
    QString ChordCode(const QString& text) const;
    QString ChordName(const QString& coded) const;
    int ChordNumber(const QString& noteName) const;
    QString ChordByScaleIndex(int index) const;
    void Transpose(int semitones);

    // The stored coded strings, exactly as the project file holds them.
    const QString& CodedChord(int index) const { return m_chords[size_t(index)]; }
    void setCodedChord(int index, const QString& coded) { m_chords[size_t(index)] = coded; }

private:
    QString m_key;
    int16_t m_keyIndex = 0;
    bool m_useSharps = false;
    std::array<QString, ChordCount> m_chords;
};

using LayoutPtr = std::shared_ptr<SbLayout>;
