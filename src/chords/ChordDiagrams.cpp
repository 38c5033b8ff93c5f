// Chord diagrams. A chord name is read into pitch classes; a fretted fingering comes
// from a table of the voicings players learn first, or else from a search over the
// fingerings within four frets, and every answer is checked against the chord's notes
// before it is drawn, so a diagram is either right or not drawn at all.
#include "chords/ChordDiagrams.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <mutex>

namespace chorddiagram {

namespace {

// C++'s % keeps the sign of the dividend, so the second step lifts negative values into 0..11: -1
// gives 11, where a plain % would leave -1 and match no pitch class.
constexpr int wrap12(int v)
{
    return ((v % 12) + 12) % 12;
}

// The pitch class of a root name (capital letter, then any "b" or "#"); -1 if none.
int rootPitch(const QString& text, qsizetype* length)
{
    // Indexed by letter from A, so the table starts at 9 and drops to 0 at C.
    static constexpr int Natural[7] = {9, 11, 0, 2, 4, 5, 7}; // A..G above C
    if (text.isEmpty() || text.at(0).unicode() < 'A' || text.at(0).unicode() > 'G')
        return -1;
    int pitch = Natural[text.at(0).unicode() - 'A'];
    qsizetype i = 1;
    // Each "b" or "#" straight after the letter belongs to the root, so "Cb5" is read as Cb with
    // the suffix "5". "Cb" itself gives 0 - 1 = -1, which wrap12 turns into 11, the pitch class of
    // B.
    for (; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('b'))
            --pitch;
        else if (text.at(i) == QLatin1Char('#'))
            ++pitch;
        else
            break;
    }
    *length = i;
    return wrap12(pitch);
}

struct Quality
{
    const char* suffix;
    // Semitones reduced to one octave, because only pitch classes are compared: a ninth is stored
    // as 2, a flat ninth as 1 and a sharp ninth as 3. The number of entries matters too, since
    // chordTones makes the fifth optional from four entries up.
    std::vector<int> intervals; // from the root; the root first
};

// Suffixes with the intervals they add to the root. A suffix not listed gets no
// diagram.
const std::vector<Quality>& qualities()
{
    static const std::vector<Quality> list = {
        {"", {0, 4, 7}},
        {"M", {0, 4, 7}},
        {"maj", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"min", {0, 3, 7}},
        {"-", {0, 3, 7}},
        {"5", {0, 7}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"M7", {0, 4, 7, 11}},
        {"Maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"min7", {0, 3, 7, 10}},
        {"-7", {0, 3, 7, 10}},
        {"mM7", {0, 3, 7, 11}},
        {"m(maj7)", {0, 3, 7, 11}},
        {"mmaj7", {0, 3, 7, 11}},
        {"dim", {0, 3, 6}},
        {"\u00b0", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},
        {"\u00b07", {0, 3, 6, 9}},
        {"m7b5", {0, 3, 6, 10}},
        {"\u00f8", {0, 3, 6, 10}},
        {"\u00f87", {0, 3, 6, 10}},
        {"aug", {0, 4, 8}},
        {"+", {0, 4, 8}},
        {"7#5", {0, 4, 8, 10}},
        {"aug7", {0, 4, 8, 10}},
        {"sus", {0, 5, 7}},
        {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"7sus", {0, 5, 7, 10}},
        {"add9", {0, 4, 7, 2}},
        {"add2", {0, 4, 7, 2}},
        {"madd9", {0, 3, 7, 2}},
        {"9", {0, 4, 7, 10, 2}},
        {"maj9", {0, 4, 7, 11, 2}},
        {"m9", {0, 3, 7, 10, 2}},
        {"7b9", {0, 4, 7, 10, 1}},
        {"7#9", {0, 4, 7, 10, 3}},
    };
    return list;
}

} // namespace

// Splits the name into root, suffix and bass, then turns the suffix's intervals into pitch
// classes. For C7 the intervals 0, 4, 7, 10 give required 0, 4, 10 and optional 7; for a plain C
// all three notes are required.
std::optional<ChordTones> chordTones(const QString& name)
{
    qsizetype rootLength = 0;
    const int root = rootPitch(name, &rootLength);
    if (root < 0)
        return std::nullopt;
    QString suffix = name.mid(rootLength);
    int bass = root;
    const qsizetype slash = suffix.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        qsizetype bassLength = 0;
        const QString bassText = suffix.mid(slash + 1);
        bass = rootPitch(bassText, &bassLength);
        // The whole text after the slash must be a note name. "C/" and "C6/9" therefore give
        // nothing, the first for an empty bass and the second because "9" is not a root.
        if (bass < 0 || bassLength != bassText.size())
            return std::nullopt;
        suffix.truncate(slash);
    }
    // Entries are compared with the whole suffix, so "m7" does not stop at "m" and the order of
    // the list has no effect.
    for (const Quality& q : qualities()) {
        if (suffix != QLatin1String(q.suffix))
            continue;
        ChordTones tones;
        tones.root = root;
        tones.bass = bass;
        for (int interval : q.intervals) {
            const int pc = wrap12(root + interval);
            // The perfect fifth of a chord of four notes or more may be left out.
            if (interval == 7 && q.intervals.size() >= 4)
                tones.optional.push_back(pc);
            else
                tones.required.push_back(pc);
        }
        // The bass must sound, so it has to end up in required and in that list alone. C7/G moves
        // 7 out of optional, and C/D appends 2, which the chord itself lacks. keyboardKeys relies
        // on the bass not being in optional.
        if (std::find(tones.required.begin(), tones.required.end(), bass) == tones.required.end()) {
            tones.optional.erase(std::remove(tones.optional.begin(), tones.optional.end(), bass),
                                 tones.optional.end());
            tones.required.push_back(bass);
        }
        return tones;
    }
    return std::nullopt;
}

const Instrument& guitar()
{
    static const Instrument g{{40, 45, 50, 55, 59, 64}, true, 15};
    return g;
}

const Instrument& ukulele()
{
    // The first string (67) sounds above the second (60), so string order is not pitch order. With
    // the bass rule off, isPlayable asks of a slash chord's bass that it sound somewhere, not that
    // it be lowest.
    static const Instrument u{{67, 60, 64, 69}, false, 15};
    return u;
}

// Stops at the shorter of the two lists, so the result has one entry per string only when the
// sizes agree; isPlayable checks that before it calls this.
std::vector<int> soundingPitchClasses(const Fingering& f, const Instrument& instrument)
{
    std::vector<int> pcs;
    for (size_t s = 0; s < f.size() && s < instrument.openStrings.size(); ++s)
        pcs.push_back(f[s] < 0 ? -1 : wrap12(instrument.openStrings[s] + f[s]));
    return pcs;
}

// The single gate for both table voicings and search results. The size test comes first because
// the later steps index the fingering, the open strings and the pitch classes with the same string
// number.
bool isPlayable(const Fingering& f, const Instrument& instrument, const ChordTones& chord)
{
    if (f.size() != instrument.openStrings.size())
        return false;
    // 99 means no string is fretted yet. Open and silent strings stay out of the span, so an open
    // string may sound beside a hand high on the neck.
    int lowFret = 99, highFret = 0, sounding = 0;
    for (int fret : f) {
        if (fret < -1 || fret > instrument.frets)
            return false;
        if (fret > 0) {
            lowFret = std::min(lowFret, fret);
            highFret = std::max(highFret, fret);
        }
        if (fret >= 0)
            ++sounding;
    }
    // With all strings open highFret stays 0, and the guard keeps the leftover 99 out of the
    // subtraction.
    if (sounding < 3 || (highFret > 0 && highFret - lowFret > 3))
        return false;
    // Fingers: one barre on the lowest fret (or one finger there), one for each note above.
    int fingers = 0;
    bool lowUsed = false;
    for (int fret : f) {
        if (fret == lowFret)
            lowUsed = true;
        else if (fret > 0)
            ++fingers;
    }
    // The guitar's F, 1 3 3 2 1 1, needs one finger for the three notes at fret 1 and three for
    // the others, which is exactly the limit of four.
    if (fingers + (lowUsed ? 1 : 0) > 4)
        return false;
    const std::vector<int> pcs = soundingPitchClasses(f, instrument);
    auto inList = [](const std::vector<int>& list, int pc) {
        return std::find(list.begin(), list.end(), pc) != list.end();
    };
    // The two loops check opposite directions: first that no foreign note sounds, then that no
    // required note is missing. A missing optional note passes, as in the guitar's C7 -1 3 2 3 1
    // 0, which has no G.
    for (int pc : pcs)
        if (pc >= 0 && !inList(chord.required, pc) && !inList(chord.optional, pc))
            return false;
    for (int pc : chord.required)
        if (!inList(pcs, pc))
            return false;
    if (instrument.bassOnLowestString) {
        // Compares actual pitches rather than taking the first sounding string, since a string
        // fretted high can sound above the open string next to it.
        int lowest = -1, lowestPitch = 1000;
        for (size_t s = 0; s < f.size(); ++s)
            if (f[s] >= 0 && instrument.openStrings[s] + f[s] < lowestPitch) {
                lowestPitch = instrument.openStrings[s] + f[s];
                lowest = pcs[s];
            }
        if (lowest != chord.bass)
            return false;
    }
    return true;
}

// Frets follow the order of Instrument::openStrings. fingering matches a row by the notes of its
// name, not its spelling, so the name must be one chordTones can read. A row that fails isPlayable
// is passed over.
const std::vector<Voicing>& commonVoicings()
{
    using I = DiagramInstrument;
    static const std::vector<Voicing> table = {
        {"C", I::Guitar, {-1, 3, 2, 0, 1, 0}},
        {"A", I::Guitar, {-1, 0, 2, 2, 2, 0}},
        {"G", I::Guitar, {3, 2, 0, 0, 0, 3}},
        {"E", I::Guitar, {0, 2, 2, 1, 0, 0}},
        {"D", I::Guitar, {-1, -1, 0, 2, 3, 2}},
        {"F", I::Guitar, {1, 3, 3, 2, 1, 1}},
        {"Am", I::Guitar, {-1, 0, 2, 2, 1, 0}},
        {"Em", I::Guitar, {0, 2, 2, 0, 0, 0}},
        {"Dm", I::Guitar, {-1, -1, 0, 2, 3, 1}},
        {"Bm", I::Guitar, {-1, 2, 4, 4, 3, 2}},
        {"C7", I::Guitar, {-1, 3, 2, 3, 1, 0}},
        {"A7", I::Guitar, {-1, 0, 2, 0, 2, 0}},
        {"G7", I::Guitar, {3, 2, 0, 0, 0, 1}},
        {"E7", I::Guitar, {0, 2, 0, 1, 0, 0}},
        {"D7", I::Guitar, {-1, -1, 0, 2, 1, 2}},
        {"B7", I::Guitar, {-1, 2, 1, 2, 0, 2}},
        {"Am7", I::Guitar, {-1, 0, 2, 0, 1, 0}},
        {"Em7", I::Guitar, {0, 2, 2, 0, 3, 0}},
        {"Dm7", I::Guitar, {-1, -1, 0, 2, 1, 1}},
        {"Cmaj7", I::Guitar, {-1, 3, 2, 0, 0, 0}},
        {"Fmaj7", I::Guitar, {-1, -1, 3, 2, 1, 0}},
        {"Gmaj7", I::Guitar, {3, 2, 0, 0, 0, 2}},
        {"Dmaj7", I::Guitar, {-1, -1, 0, 2, 2, 2}},
        {"Amaj7", I::Guitar, {-1, 0, 2, 1, 2, 0}},
        {"Asus4", I::Guitar, {-1, 0, 2, 2, 3, 0}},
        {"Dsus4", I::Guitar, {-1, -1, 0, 2, 3, 3}},
        {"Esus4", I::Guitar, {0, 2, 2, 2, 0, 0}},
        {"Asus2", I::Guitar, {-1, 0, 2, 2, 0, 0}},
        {"Dsus2", I::Guitar, {-1, -1, 0, 2, 3, 0}},
        {"Cadd9", I::Guitar, {-1, 3, 2, 0, 3, 0}},
        {"C", I::Ukulele, {0, 0, 0, 3}},
        {"Am", I::Ukulele, {2, 0, 0, 0}},
        {"F", I::Ukulele, {2, 0, 1, 0}},
        {"G", I::Ukulele, {0, 2, 3, 2}},
        {"D", I::Ukulele, {2, 2, 2, 0}},
        {"A", I::Ukulele, {2, 1, 0, 0}},
        {"Em", I::Ukulele, {0, 4, 3, 2}},
        {"Dm", I::Ukulele, {2, 2, 1, 0}},
        {"E7", I::Ukulele, {1, 2, 0, 2}},
        {"A7", I::Ukulele, {0, 1, 0, 0}},
        {"G7", I::Ukulele, {0, 2, 1, 2}},
        {"C7", I::Ukulele, {0, 0, 0, 1}},
        {"Bb", I::Ukulele, {3, 2, 1, 1}},
        {"Bm", I::Ukulele, {4, 2, 2, 2}},
        {"D7", I::Ukulele, {2, 2, 2, 3}},
        {"Am7", I::Ukulele, {0, 0, 0, 0}},
    };
    return table;
}

namespace {

// Null for a keyboard or no instrument, which fingering turns into an empty answer; keyboard
// diagrams get their notes from keyboardKeys.
const Instrument* instrumentFor(DiagramInstrument kind)
{
    switch (kind) {
    case DiagramInstrument::Guitar:
        return &guitar();
    case DiagramInstrument::Ukulele:
        return &ukulele();
    default:
        return nullptr;
    }
}

// Lower scores are better: low on the neck, few fingers, many strings, a compact hand.
int score(const Fingering& f)
{
    int low = 99, high = 0, fingers = 0, silent = 0, open = 0;
    for (int fret : f) {
        if (fret > 0) {
            low = std::min(low, fret);
            high = std::max(high, fret);
            ++fingers;
        } else if (fret < 0) {
            ++silent;
        } else {
            ++open;
        }
    }
    // With nothing fretted, low must match high at 0, or the 99 would swamp the score. The
    // ukulele's Am7, all four strings open, then scores -4.
    if (low == 99)
        low = 0;
    return low * 8 + fingers * 2 + silent * 3 + (high - low) - open;
}

// Lists the possible frets of each string in a window, then walks their combinations depth first
// and keeps the playable one with the lowest score. The result is empty when no window yields one.
std::optional<Fingering> search(const Instrument& instrument, const ChordTones& chord)
{
    const size_t strings = instrument.openStrings.size();
    std::optional<Fingering> best;
    int bestScore = 1 << 30;
    Fingering f(strings, -1);
    auto allowed = [&](int pc) {
        return std::find(chord.required.begin(), chord.required.end(), pc) !=
                   chord.required.end() ||
               std::find(chord.optional.begin(), chord.optional.end(), pc) != chord.optional.end();
    };
    // For each window of four frets, every string takes a chord note inside the window,
    // its open note, or (on a guitar, below the bass only) stays silent.
    for (int base = 1; base + 3 <= instrument.frets; ++base) {
        std::vector<std::vector<int>> choices(strings);
        for (size_t s = 0; s < strings; ++s) {
            // At most the two lowest strings may be silent, as in the guitar's D shape. A string
            // left with no choice at all ends the walk for this window.
            if (instrument.bassOnLowestString && s < 2)
                choices[s].push_back(-1);
            if (allowed(wrap12(instrument.openStrings[s])))
                choices[s].push_back(0);
            for (int fret = base; fret < base + 4; ++fret)
                if (allowed(wrap12(instrument.openStrings[s] + fret)))
                    choices[s].push_back(fret);
        }
        // A std::function, so that the lambda can call itself by name. All levels share f; each
        // writes its own string before going deeper and looks back only at the string before it,
        // so nothing has to be undone.
        std::function<void(size_t)> walk = [&](size_t s) {
            if (s == strings) {
                // The choices guarantee chord notes and a narrow span, but not that all required
                // notes sound or that four fingers are enough, so each complete fingering is still
                // checked.
                if (isPlayable(f, instrument, chord)) {
                    const int sc = score(f);
                    // A strict comparison, so on equal scores the first fingering found stays: the
                    // one from the lower window, then from the earlier choice on a string.
                    if (sc < bestScore) {
                        bestScore = sc;
                        best = f;
                    }
                }
                return;
            }
            for (int c : choices[s]) {
                // Silent strings only below every sounding string.
                if (c < 0 && s > 0 && f[s - 1] >= 0)
                    continue;
                // The first sounding string of a guitar carries the bass.
                if (c >= 0 && instrument.bassOnLowestString && (s == 0 || f[s - 1] < 0) &&
                    wrap12(instrument.openStrings[s] + c) != chord.bass)
                    continue;
                f[s] = c;
                walk(s + 1);
            }
        };
        walk(0);
        if (best && bestScore < (base + 1) * 8)
            break; // a higher window cannot beat what is found
    }
    return best;
}

// Sorts copies because the order of the lists depends on the suffix table and on whether the bass
// was appended. Root and bass are compared as well: Caug and Eaug share their three notes but are
// different chords.
bool sameChord(const ChordTones& a, const ChordTones& b)
{
    auto sorted = [](std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    return a.root == b.root && a.bass == b.bass && sorted(a.required) == sorted(b.required) &&
           sorted(a.optional) == sorted(b.optional);
}

} // namespace

// Tries the cache, then the table of common voicings, then the search, and stores the outcome
// whatever it is.
std::optional<Fingering> fingering(const QString& name, DiagramInstrument kind)
{
    const Instrument* instrument = instrumentFor(kind);
    if (!instrument)
        return std::nullopt;
    const std::optional<ChordTones> chord = chordTones(name);
    if (!chord)
        return std::nullopt;
    // Answers are kept by the chord's notes, not its name, so that however many
    // spellings a book holds the search runs at most once per chord.
    QString key;
    // The key holds the same facts sameChord compares. C7 becomes "aek|h|aa": required 0, 4, 10,
    // optional 7, then root and bass. The bars keep a required fifth distinct from an optional
    // one. A new field in ChordTones that affects the fingering must be added here too.
    for (const std::vector<int>* list : {&chord->required, &chord->optional}) {
        std::vector<int> sorted = *list;
        std::sort(sorted.begin(), sorted.end());
        for (int pc : sorted)
            key += QChar(char16_t('a' + pc));
        key += QLatin1Char('|');
    }
    key += QChar(char16_t('a' + chord->root));
    key += QChar(char16_t('a' + chord->bass));
    static std::mutex mutex;
    // One table per instrument, because the key does not name the instrument and the same chord is
    // fingered differently on each.
    static QHash<QString, std::optional<Fingering>> cache[2];
    const int slot = kind == DiagramInstrument::Guitar ? 0 : 1;
    {
        // The lock covers the lookup and the copy of the result, not the work below. Threads that
        // miss on the same chord together each compute the same answer, and the later insert
        // replaces the earlier one.
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = cache[slot].constFind(key);
        if (it != cache[slot].constEnd())
            return *it;
    }
    std::optional<Fingering> answer;
    {
        for (const Voicing& v : commonVoicings()) {
            if (v.instrument != kind)
                continue;
            const std::optional<ChordTones> known = chordTones(QString::fromUtf8(v.name));
            // Matching by notes lets "A#" on the ukulele find the "Bb" row, 3 2 1 1.
            if (known && sameChord(*known, *chord) && isPlayable(v.frets, *instrument, *chord)) {
                answer = v.frets;
                break;
            }
        }
        if (!answer)
            answer = search(*instrument, *chord);
    }
    std::lock_guard<std::mutex> lock(mutex);
    // An empty answer is stored as well, so a chord that cannot be played is not searched for
    // again; the lookup above tests for the entry, not for a fingering in it.
    cache[slot].insert(key, answer);
    return answer;
}

// Starts at the bass and places each further note on the next key of its class above the last one.
// C/E gives 4, 12, 19 and plain C gives 0, 4, 7.
std::vector<int> keyboardKeys(const ChordTones& chord)
{
    std::vector<int> keys{chord.bass};
    int last = chord.bass;
    // The root position above the bass: the root, then each other note rising.
    std::vector<int> order;
    order.push_back(chord.root);
    for (int pc : chord.required)
        if (pc != chord.root && pc != chord.bass)
            order.push_back(pc);
    for (int pc : chord.optional)
        order.push_back(pc);
    // The root stays first and the rest are ordered by distance above it, so a ninth lands right
    // after the root: C9 gives 0, 2, 4, 7, 10.
    std::stable_sort(order.begin() + 1, order.end(),
                     [&](int a, int b) { return wrap12(a - chord.root) < wrap12(b - chord.root); });
    for (int pc : order) {
        // In a chord without a foreign bass the root is already there as the first key and must
        // not be marked again an octave up.
        if (pc == chord.bass && keys.size() == 1 && pc == chord.root)
            continue;
        // last may lie beyond the first octave, and wrap12 still gives the distance up to the next
        // key of the class: from 12 to pitch class 7 is 7 steps, key 19.
        int key = last + wrap12(pc - last);
        if (key == last)
            key += 12;
        keys.push_back(key);
        last = key;
    }
    return keys;
}

} // namespace chorddiagram
