// Keys and the key-independent coded form of a layout's chords.
//
// Each root note of a chord is stored as ‹~DSS›: D letter steps and SS semitones
// above the key's root. Naming the code again in another key spells the note by
// its scale degree, so F#m in D becomes G#m in E and Gm in Eb.
#include "model/SbLayout.h"

#include "model/Keys.h"
#include "model/MarkerChars.h"

namespace {

// Letters are numbered A=0 .. G=6.
int letterNumber(QChar c)
{
    return c.unicode() - 'A';
}
QChar letterOf(int number)
{
    return QChar(char16_t('A' + number));
}
bool isRootLetter(QChar c)
{
    return c.unicode() >= 'A' && c.unicode() <= 'G';
}
bool isAccidental(QChar c)
{
    return c == QLatin1Char('b') || c == QLatin1Char('#');
}

// The letter of each key's root in flat spelling, by key index (Db counts as D).
constexpr int KeyLetter[12] = {2, 3, 3, 4, 4, 5, 6, 6, 0, 0, 1, 1};
// Semitones of each natural letter above A.
constexpr int NaturalPitch[7] = {0, 2, 3, 5, 7, 8, 10};

int wrap12(int value)
{
    value %= 12;
    return value < 0 ? value + 12 : value;
}

// The value of the leading decimal digits of a code field; anything else reads as 0.
int fieldValue(const QString& text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count && i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < '0' || u > '9')
            break;
        value = value * 10 + (u - '0');
    }
    return value;
}

QString codeToRoot(int keyIndex, int letterSteps, int semitones)
{
    const int letter = (KeyLetter[keyIndex] + letterSteps) % 7;
    const int a = keyIndex + semitones;
    int pitch = a + 3;
    if (pitch > 11)
        pitch = a - 9;
    int accidentals = pitch - NaturalPitch[letter];
    // One step brings every well-formed code into range; the loops only matter for
    // codes edited by hand with semitones above 11.
    while (accidentals > 6)
        accidentals -= 12;
    while (accidentals < -6)
        accidentals += 12;
    QString name(letterOf(letter));
    if (accidentals > 0)
        name += QString(accidentals, QLatin1Char('#'));
    else if (accidentals < 0)
        name += QString(-accidentals, QLatin1Char('b'));
    return name;
}

} // namespace

void SbLayout::setKey(const QString& key)
{
    m_key = key;
    const keys::KeyMatch found = keys::match(key);
    if (found.index < 0)
        return; // an unrecognised key keeps the previous key and spelling
    m_keyIndex = int16_t(found.index);
    m_useSharps = found.useSharps;
}

QString SbLayout::Chord(int index) const
{
    if (index < 0 || index >= ChordCount)
        return {};
    return ChordName(m_chords[size_t(index)]);
}

void SbLayout::setChord(int index, const QString& text)
{
    if (index < 0 || index >= ChordCount)
        return;
    m_chords[size_t(index)] = ChordCode(text);
}

QString SbLayout::GetCode(int keyIndex, const QString& rootName) const
{
    if (rootName.isEmpty() || !isRootLetter(rootName.at(0)))
        return {};
    keyIndex = wrap12(keyIndex);
    const int letter = letterNumber(rootName.at(0));
    int steps = letter - KeyLetter[keyIndex];
    if (steps < 0)
        steps += 7;
    int semitones = NaturalPitch[letter] - keyIndex - 3;
    if (rootName.size() >= 2) {
        // Every character after the letter is one flat when the first is "b",
        // else one sharp.
        const int accidentals = int((rootName.size() - 1) % 12);
        semitones += rootName.at(1) == QLatin1Char('b') ? -accidentals : accidentals;
    }
    semitones = wrap12(semitones);
    return QLatin1Char('~') + QString::number(steps) +
           QString::number(semitones).rightJustified(2, QLatin1Char('0'));
}

QString SbLayout::ChordCode(const QString& text) const
{
    QString coded;
    coded.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size();) {
        if (!isRootLetter(text.at(i))) {
            coded += text.at(i++);
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && isAccidental(text.at(end)))
            ++end;
        coded += QChar(markup::ChordOpen);
        coded += GetCode(m_keyIndex, text.mid(i, end - i));
        coded += QChar(markup::ChordClose);
        i = end;
    }
    return coded;
}

QString SbLayout::ChordName(const QString& coded) const
{
    // Each code is replaced by its name in one left-to-right pass; a name never
    // contains a marker, so this equals replacing the first code until none is left.
    QString name;
    name.reserve(coded.size());
    for (qsizetype p = 0; p < coded.size();) {
        if (coded.at(p) != QChar(markup::ChordOpen)) {
            name += coded.at(p++);
            continue;
        }
        if (p + 1 < coded.size() && coded.at(p + 1) == QLatin1Char('~')) {
            const int steps = fieldValue(coded, p + 2, 1);
            const int semitones = fieldValue(coded, p + 3, 2);
            name += codeToRoot(m_keyIndex, steps, semitones);
            p += 6;
        } else {
            // Legacy code ‹NN›: semitones above the key, named from the key's list.
            const int semitones = fieldValue(coded, p + 1, 2);
            const QStringList& names = m_useSharps ? keys::sharpNames() : keys::flatNames();
            name += names[wrap12(m_keyIndex + semitones)];
            p += 4;
        }
    }
    return name;
}

int SbLayout::ChordNumber(const QString& noteName) const
{
    int index = int(keys::sharpNames().indexOf(noteName));
    if (index < 0)
        index = int(keys::flatNames().indexOf(noteName));
    if (index < 0)
        return 0;
    return wrap12(index - m_keyIndex);
}

QString SbLayout::ChordByScaleIndex(int index) const
{
    if (index < 0 || index > 11)
        return {};
    return (m_useSharps ? keys::sharpNames() : keys::flatNames())[index];
}

void SbLayout::Transpose(int semitones)
{
    const int index = wrap12(m_keyIndex + semitones % 12);
    QString name = keys::sharpNames()[index];
    if (name.size() == 2)
        name = keys::flatNames()[index];
    setKey(name);
}
