// Chords as an output shows them. Each root of a chord name is coded by its scale
// degree in the key in force (letter steps and semitones above the key's root, the
// coded form of a chord layout) and named again from that code: in the key moved by
// the transposition and the capo for letters, or as a degree for numbers and numerals.
#include "chords/ChordDisplay.h"

#include "base/Translate.h"
#include "chords/Markup.h"
#include "model/Keys.h"

#include <QStringList>

namespace {

constexpr int wrap12(int v)
{
    return ((v % 12) + 12) % 12;
}

// Letters A=0 .. G=6; the letter of each key's root in flat spelling; the pitch of
// each natural letter above A; the semitones of each degree of a major scale.
constexpr int KeyLetter[12] = {2, 3, 3, 4, 4, 5, 6, 6, 0, 0, 1, 1};
constexpr int NaturalPitch[7] = {0, 2, 3, 5, 7, 8, 10};
constexpr int MajorScale[7] = {0, 2, 4, 5, 7, 9, 11};

bool isRootLetter(QChar c)
{
    return c.unicode() >= 'A' && c.unicode() <= 'G';
}
bool isAccidental(QChar c)
{
    return c == QLatin1Char('b') || c == QLatin1Char('#');
}

// A root's scale degree in a key: letter steps (0..6) and semitones (0..11) above
// the key's root, read from the layout's coded form.
struct Degree
{
    int steps = 0;
    int semitones = 0;
};

// The layout's GetCode, computed in place: this runs for every chord of every song
// printed, and a test holds it to GetCode in every key.
Degree degreeOf(int keyIndex, QStringView root)
{
    const int letter = root.at(0).unicode() - 'A';
    int steps = letter - KeyLetter[keyIndex];
    if (steps < 0)
        steps += 7;
    int semitones = NaturalPitch[letter] - keyIndex - 3;
    if (root.size() >= 2) {
        const int accidentals = int((root.size() - 1) % 12);
        semitones += root.at(1) == QLatin1Char('b') ? -accidentals : accidentals;
    }
    return {steps, wrap12(semitones)};
}

int keyLetter(int keyIndex, bool preferSharps)
{
    return preferSharps && keyIndex == 6 ? 5 : KeyLetter[keyIndex];
}

QString accidentals(int count)
{
    return count > 0 ? QString(count, QLatin1Char('#')) : QString(-count, QLatin1Char('b'));
}

int normalised(int acc)
{
    while (acc > 6)
        acc -= 12;
    while (acc < -6)
        acc += 12;
    return acc;
}

// The degree named as a note in a key (the layout's rendering of a root code).
QString noteName(const Degree& d, int keyIndex, bool preferSharps)
{
    const int letter = (keyLetter(keyIndex, preferSharps) + d.steps) % 7;
    const int pitch = wrap12(keyIndex + d.semitones + 3);
    return QChar(char16_t('A' + letter)) + accidentals(normalised(pitch - NaturalPitch[letter]));
}

// The degree as a number with its accidental: "b7", "#4", "5".
QString degreeNumber(const Degree& d)
{
    return accidentals(normalised(d.semitones - MajorScale[d.steps])) +
           QString::number(d.steps + 1);
}

QString romanNumeral(const Degree& d, bool lower)
{
    static const char* const upper[7] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    const QString numeral = QString::fromLatin1(upper[d.steps]);
    return accidentals(normalised(d.semitones - MajorScale[d.steps])) +
           (lower ? numeral.toLower() : numeral);
}

// The suffix of a chord after its root in Roman numerals: the case of the numeral
// carries minor and diminished, so their marks change.
QString romanSuffix(const QString& suffix, bool* lower)
{
    auto starts = [&](const char* s) { return suffix.startsWith(QLatin1String(s)); };
    *lower = false;
    if (starts("m7b5") || starts("\u00f8")) {
        *lower = true;
        return QStringLiteral("\u00f87") + suffix.mid(starts("m7b5")      ? 4
                                                      : starts("\u00f87") ? 2
                                                                          : 1);
    }
    if (starts("dim") || starts("\u00b0")) {
        *lower = true;
        return QStringLiteral("\u00b0") + suffix.mid(starts("dim") ? 3 : 1);
    }
    if (starts("maj") || starts("Maj") || starts("M"))
        return suffix;
    if (starts("min")) {
        *lower = true;
        return suffix.mid(3);
    }
    if (starts("m") || starts("-")) {
        *lower = true;
        return suffix.mid(1);
    }
    return suffix;
}

bool isNoChord(const QString& name)
{
    return name == QLatin1String("N.C.") || name == QLatin1String("N.C") ||
           name == QLatin1String("NC");
}

struct Root
{
    qsizetype start;
    qsizetype end;
};

// Every root of a chord name, in order.
std::vector<Root> rootsOf(const QString& name)
{
    std::vector<Root> roots;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isRootLetter(name.at(i)))
            continue;
        qsizetype end = i + 1;
        while (end < name.size() && isAccidental(name.at(end)))
            ++end;
        roots.push_back({i, end});
        i = end - 1;
    }
    return roots;
}

// The name with every root named by a function of its degree.
template <typename NameRoot>
QString renamed(const QString& name, int keyIndex, const std::vector<Root>& roots,
                NameRoot nameRoot)
{
    QString out;
    out.reserve(name.size() + 4);
    qsizetype from = 0;
    for (const Root& r : roots) {
        out += QStringView(name).mid(from, r.start - from);
        out += nameRoot(degreeOf(keyIndex, QStringView(name).mid(r.start, r.end - r.start)));
        from = r.end;
    }
    out += QStringView(name).mid(from);
    return out;
}

} // namespace

ChordDisplay ChordDisplay::forSong(int songCapo) const
{
    ChordDisplay d = *this;
    if (d.capo == SongCapo)
        d.capo = songCapo >= 0 && songCapo <= 11 ? songCapo : 0;
    return d;
}

bool ChordDisplay::operator==(const ChordDisplay& o) const
{
    return transpose == o.transpose && capo == o.capo && showBoth == o.showBoth &&
           notation == o.notation && preferSharps == o.preferSharps && diagrams == o.diagrams;
}

namespace chorddisplay {

int keyIndexOfField(const QString& keyField)
{
    return keys::match(keyField.trimmed()).index;
}

QString shownKeyName(int keyIndex, const ChordDisplay& display)
{
    const int key = wrap12(keyIndex + display.transpose - display.capoFret());
    return noteName({0, 0}, key, display.preferSharps);
}

ShownChord showChord(const QString& name, int keyIndex, const ChordDisplay& display)
{
    keyIndex = wrap12(keyIndex);
    const int sounding = wrap12(keyIndex + display.transpose);
    const int shape = wrap12(sounding - display.capoFret());
    const bool sharps = display.preferSharps;
    ShownChord shown;
    if (isNoChord(name) ||
        (display.transpose == 0 && display.capoFret() == 0 &&
         display.notation == ChordNotation::Letters && !(sharps && keyIndex == 6))) {
        shown.text = shown.shape = shown.pitches = name;
        return shown;
    }
    const std::vector<Root> roots = rootsOf(name);
    shown.pitches = renamed(name, keyIndex, roots,
                            [&](const Degree& d) { return noteName(d, sounding, sharps); });
    shown.shape =
        shape == sounding ? shown.pitches : renamed(name, keyIndex, roots, [&](const Degree& d) {
            return noteName(d, shape, sharps);
        });
    if (display.showBoth && shape != sounding)
        shown.sounding = shown.pitches;
    switch (display.notation) {
    case ChordNotation::Letters:
        shown.text = shown.shape;
        break;
    case ChordNotation::Nashville:
        shown.text = renamed(name, keyIndex, roots, degreeNumber);
        break;
    case ChordNotation::Roman: {
        if (roots.empty()) {
            shown.text = name;
            break;
        }
        // The first root with its suffix up to a slash is the numeral; later roots
        // (a bass note) are degree numbers.
        const Root first = roots.front();
        qsizetype suffixEnd = name.indexOf(QLatin1Char('/'), first.end);
        if (suffixEnd < 0)
            suffixEnd = name.size();
        bool lower = false;
        const QString suffix = romanSuffix(name.mid(first.end, suffixEnd - first.end), &lower);
        const QString rest = name.mid(suffixEnd);
        shown.text =
            name.left(first.start) +
            romanNumeral(
                degreeOf(keyIndex, QStringView(name).mid(first.start, first.end - first.start)),
                lower) +
            suffix + renamed(rest, keyIndex, rootsOf(rest), degreeNumber);
        break;
    }
    }
    return shown;
}

QString describeChordAt(const QString& text, qsizetype p)
{
    if (!markup::isInChord(text, p))
        return {};
    const qsizetype open = text.lastIndexOf(QChar(markup::ChordOpen), p - 1);
    const qsizetype close = text.indexOf(QChar(markup::ChordClose), open + 1);
    if (open < 0 || close < 0)
        return {};
    const QString name = text.mid(open + 1, close - open - 1);
    if (name.isEmpty())
        return {};
    int key = -1;
    if (const auto marker = markup::layoutMarkerAt(text, p))
        key = keyIndexOfField(marker->keyField);
    if (key < 0) {
        const qsizetype first = text.indexOf(QChar(markup::LayoutOpen));
        key = first >= 0 ? keyIndexOfField(text.mid(first + 1, 2)) : -1;
    }
    if (key < 0)
        key = DefaultKey;
    ChordDisplay d;
    d.capo = 0;
    d.notation = ChordNotation::Nashville;
    const QString number = showChord(name, key, d).text;
    d.notation = ChordNotation::Roman;
    const QString numeral = showChord(name, key, d).text;
    return trc("ChordDisplay", "%1: %2, %3 in the key of %4")
        .arg(name, number, numeral, keys::displayNames()[key]);
}

Result<int> parseCapoFret(const QString& text)
{
    bool ok = false;
    const int fret = text.trimmed().toInt(&ok);
    if (!ok || fret < 0 || fret > 11)
        return Failure{
            trc("ChordDisplay", "The capo fret must be a whole number from 0 (no capo) to 11.")};
    return fret;
}

QString notationName(ChordNotation notation)
{
    switch (notation) {
    case ChordNotation::Nashville:
        return QStringLiteral("nashville");
    case ChordNotation::Roman:
        return QStringLiteral("roman");
    case ChordNotation::Letters:
        break;
    }
    return QStringLiteral("letters");
}

bool notationFromName(const QString& name, ChordNotation* notation)
{
    for (ChordNotation n : {ChordNotation::Letters, ChordNotation::Nashville, ChordNotation::Roman})
        if (name == notationName(n)) {
            *notation = n;
            return true;
        }
    return false;
}

QString instrumentName(DiagramInstrument instrument)
{
    switch (instrument) {
    case DiagramInstrument::Guitar:
        return QStringLiteral("guitar");
    case DiagramInstrument::Ukulele:
        return QStringLiteral("ukulele");
    case DiagramInstrument::Keyboard:
        return QStringLiteral("keyboard");
    case DiagramInstrument::None:
        break;
    }
    return QStringLiteral("none");
}

bool instrumentFromName(const QString& name, DiagramInstrument* instrument)
{
    for (DiagramInstrument i : {DiagramInstrument::None, DiagramInstrument::Guitar,
                                DiagramInstrument::Ukulele, DiagramInstrument::Keyboard})
        if (name == instrumentName(i)) {
            *instrument = i;
            return true;
        }
    return false;
}

} // namespace chorddisplay
