#include "Transpose.h"

#include "base/Translate.h"
#include "chords/Keys.h"
#include "chords/Markup.h"
#include "model/SbLayout.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace transpose {

QString noLayoutMarkerMessage()
{
    return trc("Transpose",
               "The song must have a chord layout (key) marker at the beginning of the song.\r\n"
               "Use the 'Layout marker' option in the 'Insert' menu to add a chord layout.");
}

QString emptySelectionMessage()
{
    return trc("Transpose", "You must select text to transpose.");
}

QString notNumericMessage()
{
    return trc("Transpose", "You must enter a numeric value.");
}

Amount parseAmount(const QString& typed)
{
    Amount amount;
    if (typed.isEmpty())
        return amount;
    bool ok = false;
    const double value = typed.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        amount.kind = Amount::Kind::NotNumeric;
        return amount;
    }
    amount.kind = Amount::Kind::Value;
    // The result depends only on the amount modulo 12, so any size is taken.
    amount.semitones = int(std::fmod(std::nearbyint(value), 12.0));
    return amount;
}

QString selectionError(const QTextDocument* doc, int length)
{
    if (doc->characterAt(0) != QChar(markup::LayoutOpen))
        return noLayoutMarkerMessage();
    if (length <= 0)
        return emptySelectionMessage();
    return {};
}

namespace {

bool endsChordName(QChar c)
{
    const char16_t u = c.unicode();
    return u == markup::ChordClose || u == markup::ChordOpen || u == markup::LayoutOpen ||
           u == u'\n';
}

bool isRootLetter(QChar c)
{
    return c.unicode() >= 'A' && c.unicode() <= 'G';
}
bool isAccidental(QChar c)
{
    return c == QLatin1Char('b') || c == QLatin1Char('#');
}

// Walks the range as the editor's transpose command does. Renaming a root never
// adds or removes a marker, so the walk runs over the unchanged text and collects
// the edits; they are applied afterwards from the last, keeping every position
// valid and the work linear in the length of the song.
class RangeTransposer
{
public:
    RangeTransposer(const QString& text, int semitones) : m_text(text), m_semitones(semitones) {}

    using Edit = TextEdit;

    Outcome plan(int start, int end)
    {
        if (const auto marker = markup::layoutMarkerAt(m_text, start))
            setSourceKey(marker->keyField.trimmed());
        else
            setSourceKey(QString());

        Outcome result;
        qsizetype p = std::max(start, 0);
        qsizetype delta = 0;
        while (p < end && p < m_text.size()) {
            qsizetype caret = p;
            if (markup::isInChord(m_text, p)) {
                caret = nameEnd(p);
                delta += transposeChord(p, caret, result);
            } else if (markup::isInKey(m_text, p)) {
                caret = transposeKeyField(p, result);
            }
            p = markup::spanTo(m_text, caret, markup::ChordOpen, markup::LayoutOpen) + 1;
        }
        result.end = int(end + delta);
        return result;
    }

    const std::vector<Edit>& edits() const { return m_edits; }
    // Edits go to sink as they are found instead of being kept.
    void setSink(const std::function<void(TextEdit&&)>& sink) { m_sink = sink; }

private:
    void setSourceKey(const QString& key)
    {
        // An unrecognised key leaves the source's previous key in force.
        m_source.setKey(key);
        m_target.setKey(keys::flatNames()[m_source.KeyIndex()]);
        m_target.Transpose(m_semitones);
    }

    qsizetype nameEnd(qsizetype p) const
    {
        while (p < m_text.size() && !endsChordName(m_text.at(p)))
            ++p;
        return p;
    }

    // Renames every root of the chord name in [p, end) (the whole name, or the part
    // of it after p); the other characters are left alone, so they keep their
    // format. A chord whose closing marker is missing is lyrics gone astray and is
    // not touched. Returns the change in length.
    qsizetype transposeChord(qsizetype p, qsizetype end, Outcome& result)
    {
        if (end >= m_text.size() || m_text.at(end) != QChar(markup::ChordClose))
            return 0;
        qsizetype delta = 0;
        bool changed = false;
        for (qsizetype i = p; i < end;) {
            if (!isRootLetter(m_text.at(i))) {
                ++i;
                continue;
            }
            qsizetype rootEnd = i + 1;
            while (rootEnd < end && isAccidental(m_text.at(rootEnd)))
                ++rootEnd;
            const QString root = m_text.mid(i, rootEnd - i);
            QString renamed = m_target.ChordName(m_source.ChordCode(root));
            if (renamed != root) {
                delta += renamed.size() - root.size();
                add({i, root.size(), std::move(renamed)});
                changed = true;
            }
            i = rootEnd;
        }
        if (changed)
            ++result.chordsChanged;
        return delta;
    }

    // Moves the key field of the layout marker around p and makes its key the
    // source key from here on. Returns where the forward span continues.
    qsizetype transposeKeyField(qsizetype p, Outcome& result)
    {
        const qsizetype open = m_text.lastIndexOf(QChar(markup::LayoutOpen), p - 1);
        const qsizetype close = m_text.indexOf(QChar(markup::LayoutClose), open + 1);
        const qsizetype field = open + 1;
        if (close < field + 2 || m_text.mid(field, 2).contains(QLatin1Char('\n')))
            return p; // no whole key field: leave the marker alone
        const QString old = m_text.mid(field, 2);
        const QString key = old.trimmed();
        if (keys::match(key).index < 0)
            return std::max(p, field + 2); // not a key: keep it, and the key in force
        setSourceKey(key);
        const QString moved = keys::keyFieldFromKeyText(m_target.Key());
        // Character by character, so each keeps its own format.
        for (int i = 0; i < 2; ++i) {
            if (moved.at(i) != old.at(i))
                add({field + i, 1, moved.mid(i, 1)});
        }
        if (moved != old)
            ++result.keysChanged;
        return std::max(p, field + 2);
    }

    const QString m_text;
    int m_semitones;
    SbLayout m_source;
    SbLayout m_target;
    void add(Edit&& edit)
    {
        if (m_sink)
            m_sink(std::move(edit));
        else
            m_edits.push_back(std::move(edit));
    }

    std::vector<Edit> m_edits;
    std::function<void(TextEdit&&)> m_sink;
};

} // namespace

Outcome transposeRange(QTextDocument* doc, int start, int end, int semitones)
{
    RangeTransposer transposer(markup::plainText(doc), semitones % 12);
    const Outcome result = transposer.plan(start, end);
    const auto& edits = transposer.edits();
    if (edits.empty())
        return result;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        cursor.setPosition(int(edit->pos + 1));
        const QTextCharFormat format = cursor.charFormat(); // of the first replaced character
        cursor.setPosition(int(edit->pos));
        cursor.setPosition(int(edit->pos + edit->length), QTextCursor::KeepAnchor);
        cursor.insertText(edit->text, format);
    }
    cursor.endEditBlock();
    return result;
}

Outcome planEdits(const QString& text, int start, int end, int semitones,
                  const std::function<void(TextEdit&&)>& sink)
{
    RangeTransposer transposer(text, semitones % 12);
    transposer.setSink(sink);
    return transposer.plan(start, end);
}

Outcome transposeSelection(QTextDocument* doc, int start, int length, int semitones)
{
    Outcome result;
    result.error = selectionError(doc, length);
    if (!result.error.isEmpty()) {
        result.end = start + std::max(length, 0);
        return result;
    }
    return transposeRange(doc, start, start + length, semitones);
}

} // namespace transpose
