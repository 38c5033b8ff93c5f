#include "Transpose.h"

#include "chords/Keys.h"
#include "chords/Markup.h"
#include "model/SbLayout.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace transpose {

QString noLayoutMarkerMessage()
{
    return QStringLiteral("The song must have a chord layout (key) marker at the beginning of the song.\r\n"
                          "Use the 'Layout marker' option in the 'Insert' menu to add a chord layout.");
}

QString emptySelectionMessage() { return QStringLiteral("You must select text to transpose."); }

QString notNumericMessage() { return QStringLiteral("You must enter a numeric value."); }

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

QString selectionError(const QTextDocument* doc, int start, int length)
{
    Q_UNUSED(start);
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
    return u == markup::ChordClose || u == markup::ChordOpen || u == markup::LayoutOpen || u == u'\n';
}

bool isRootLetter(QChar c) { return c.unicode() >= 'A' && c.unicode() <= 'G'; }
bool isAccidental(QChar c) { return c == QLatin1Char('b') || c == QLatin1Char('#'); }

// Walks the range as the editor's transpose command does, editing the document
// and a copy of its plain text side by side.
class RangeTransposer
{
public:
    RangeTransposer(QTextDocument* doc, int semitones)
        : m_text(doc->toPlainText()), m_cursor(doc), m_semitones(semitones)
    {
    }

    Result run(int start, int end)
    {
        if (const auto marker = markup::layoutMarkerAt(m_text, start))
            setSourceKey(marker->keyField.trimmed());
        else
            setSourceKey(QString());

        Result result;
        m_cursor.beginEditBlock();
        qsizetype p = std::max(start, 0);
        qsizetype e = end;
        while (p < e && p < m_text.size()) {
            qsizetype caret = p;
            if (markup::isInChord(m_text, p)) {
                const qsizetype delta = transposeChord(p, result);
                caret = nameEnd(p);
                e += delta;
            } else if (markup::isInKey(m_text, p)) {
                caret = transposeKeyField(p, result);
            }
            p = markup::spanTo(m_text, caret, markup::ChordOpen, markup::LayoutOpen) + 1;
        }
        m_cursor.endEditBlock();
        result.end = int(e);
        return result;
    }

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

    QTextCharFormat formatAt(qsizetype pos)
    {
        m_cursor.setPosition(int(pos + 1));
        return m_cursor.charFormat();
    }

    void replace(qsizetype from, qsizetype length, const QString& with)
    {
        const QTextCharFormat format = formatAt(from);
        m_cursor.setPosition(int(from));
        m_cursor.setPosition(int(from + length), QTextCursor::KeepAnchor);
        m_cursor.insertText(with, format);
        m_text.replace(from, length, with);
    }

    // Renames every root of the chord name (or the part of it after p); the other
    // characters are left alone, so they keep their format. A chord whose closing
    // marker is missing is lyrics gone astray and is not touched. Returns the
    // change in length.
    qsizetype transposeChord(qsizetype p, Result& result)
    {
        const qsizetype end = nameEnd(p);
        if (end >= m_text.size() || m_text.at(end) != QChar(markup::ChordClose))
            return 0;
        qsizetype delta = 0;
        bool changed = false;
        for (qsizetype i = p; i < end + delta;) {
            if (!isRootLetter(m_text.at(i))) {
                ++i;
                continue;
            }
            qsizetype rootEnd = i + 1;
            while (rootEnd < end + delta && isAccidental(m_text.at(rootEnd)))
                ++rootEnd;
            const QString root = m_text.mid(i, rootEnd - i);
            const QString renamed = m_target.ChordName(m_source.ChordCode(root));
            if (renamed != root) {
                replace(i, root.size(), renamed);
                delta += renamed.size() - root.size();
                changed = true;
            }
            i += renamed.size();
        }
        if (changed)
            ++result.chordsChanged;
        return delta;
    }

    // Moves the key field of the layout marker around p and makes its key the
    // source key from here on. Returns where the forward span continues.
    qsizetype transposeKeyField(qsizetype p, Result& result)
    {
        const qsizetype open = m_text.lastIndexOf(QChar(markup::LayoutOpen), p - 1);
        const qsizetype close = m_text.indexOf(QChar(markup::LayoutClose), open + 1);
        const qsizetype field = open + 1;
        if (close < field + 2 || m_text.mid(field, 2).contains(QLatin1Char('\n')))
            return p; // no whole key field: leave the marker alone
        const QString key = m_text.mid(field, 2).trimmed();
        if (keys::match(key).index < 0)
            return std::max(p, field + 2); // not a key: keep it, and the key in force
        setSourceKey(key);
        const QString moved = keys::keyFieldFromKeyText(m_target.Key());
        const QString old = m_text.mid(field, 2);
        for (int i = 0; i < 2; ++i) {
            if (moved.at(i) != old.at(i))
                replace(field + i, 1, moved.mid(i, 1));
        }
        if (moved != old)
            ++result.keysChanged;
        return std::max(p, field + 2);
    }

    QString m_text;
    QTextCursor m_cursor;
    int m_semitones;
    SbLayout m_source;
    SbLayout m_target;
};

} // namespace

Result transposeRange(QTextDocument* doc, int start, int end, int semitones)
{
    return RangeTransposer(doc, semitones % 12).run(start, end);
}

Result transposeSelection(QTextDocument* doc, int start, int length, int semitones)
{
    Result result;
    result.error = selectionError(doc, start, length);
    if (!result.error.isEmpty()) {
        result.end = start + std::max(length, 0);
        return result;
    }
    return transposeRange(doc, start, start + length, semitones);
}

} // namespace transpose
