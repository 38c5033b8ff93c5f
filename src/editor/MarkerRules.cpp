/*
 * Decides what keys, removals and insertions may do to chord and layout markers, working on plain
 * text and positions without touching a document. Backspace and Delete look at the bracket beside
 * the caret and search its line for the partner, while range removals count brackets. Incoming
 * text has its lone brackets turned into plain characters. No state is kept between calls, so an
 * answer holds just for the text and position passed in.
 */
#include "MarkerRules.h"

#include "chords/Keys.h"
#include "chords/Markup.h"

#include <vector>

namespace markerrules {

using namespace markup;

std::optional<UndoKind> undoKindForKey(KeyKind key, bool ctrlOnly)
{
    // Tested first, so Ctrl+Backspace gives no kind here although Backspace alone does.
    if (ctrlOnly)
        return std::nullopt;
    switch (key) {
    case KeyKind::Navigation:
    case KeyKind::Modifier:
        return std::nullopt;
    case KeyKind::Backspace:
        return UndoKind::Backspace;
    case KeyKind::Delete:
        return UndoKind::Delete;
    case KeyKind::Enter:
    case KeyKind::Space:
        return UndoKind::Always;
    case KeyKind::Character:
        return UndoKind::Typing;
    }
    return std::nullopt;
}

namespace {

// A removeStart of 0 or more is what makes handled() true.
Deletion removal(int start, int end)
{
    Deletion d;
    d.removeStart = start;
    d.removeEnd = end;
    return d;
}

// The whole marker that opens at `open`, or just that bracket when its partner is
// missing (or a line ends first: markers never span lines).
Deletion markerFrom(const QString& text, int open, char16_t close)
{
    // The partner is tested before the stop characters, so it counts as a match even where
    // isMarker covers it. In "‹Am›" with open at 0 it is found at 3 and [0, 4) goes; in "‹Am" with
    // no partner, only [0, 1) goes.
    for (int i = open + 1; i < text.size(); ++i) {
        if (text.at(i) == QChar(close))
            return removal(open, i + 1);
        if (text.at(i) == QLatin1Char('\n') || isMarker(text.at(i)))
            break;
    }
    return removal(open, open + 1);
}

// The whole marker that closes at `close`, or just that bracket.
Deletion markerTo(const QString& text, int close, char16_t open)
{
    // The same search leftwards; the end is close + 1 so that the closing bracket goes too.
    for (int i = close - 1; i >= 0; --i) {
        if (text.at(i) == QChar(open))
            return removal(i, close + 1);
        if (text.at(i) == QLatin1Char('\n') || isMarker(text.at(i)))
            break;
    }
    return removal(close, close + 1);
}

} // namespace

Deletion backspace(const QString& text, int pos)
{
    Deletion d;
    // With no character before the caret, the unhandled result leaves the key to the editor.
    if (pos <= 0 || pos > text.size())
        return d;
    // Refusing comes before the bracket cases, so a caret inside a layout marker does not reach
    // them.
    if (isInKey(text, pos)) {
        d.refuse = true;
        return d;
    }
    const char16_t before = text.at(pos - 1).unicode();
    if (before == ChordOpen)
        return markerFrom(text, pos - 1, ChordClose);
    if (before == ChordClose)
        return markerTo(text, pos - 1, ChordOpen);
    if (before == LayoutClose)
        return markerTo(text, pos - 1, LayoutOpen);
    return d;
}

Deletion forwardDelete(const QString& text, int pos)
{
    Deletion d;
    // At the end of the text there is nothing to delete, and text.at(pos) would be out of range.
    if (pos < 0 || pos >= text.size())
        return d;
    if (isInKey(text, pos)) {
        d.refuse = true;
        return d;
    }
    const char16_t after = text.at(pos).unicode();
    if (after == ChordOpen)
        return markerFrom(text, pos, ChordClose);
    if (after == LayoutOpen)
        return markerFrom(text, pos, LayoutClose);
    if (after == ChordClose)
        return markerTo(text, pos, ChordOpen);
    return d;
}

bool holdsWholeMarkers(const QString& text, int start, int end)
{
    int chords = 0;
    int layouts = 0;
    // The bounds are clamped to the text, and an empty range counts as whole.
    for (int i = std::max(start, 0); i < end && i < text.size(); ++i) {
        switch (text.at(i).unicode()) {
        case ChordOpen:
            ++chords;
            break;
        case ChordClose:
            // Failing at once catches "›‹", whose count would be back at zero by the end.
            if (--chords < 0)
                return false;
            break;
        case LayoutOpen:
            ++layouts;
            break;
        case LayoutClose:
            if (--layouts < 0)
                return false;
            break;
        default:
            break;
        }
    }
    return chords == 0 && layouts == 0;
}

bool mayRemove(const QString& text, int start, int end)
{
    if (start >= end)
        return true;
    // Part of a layout's title holds no brackets, so the count below would let it go; testing both
    // ends refuses it.
    if (isInKey(text, start) || isInKey(text, end))
        return false;
    return holdsWholeMarkers(text, start, end);
}

bool typingTakesDefaultColor(const QString& text, int pos)
{
    return !isInChord(text, pos) && !isInKey(text, pos);
}

bool mayInsertMarkerAt(const QString& text, int pos)
{
    return !isInChord(text, pos) && !isInKey(text, pos);
}

// Works in two passes: the first marks the paired brackets, the second makes the others plain.
// "‹A‹B›" becomes "<A‹B›" with changed at 1, because the second ‹ takes over as the open one.
Sanitized wholeMarkersOnly(const QString& incoming, bool insideChord)
{
    Sanitized out{incoming, 0};
    QString& t = out.text;
    auto plain = [&](qsizetype i) {
        const char16_t u = t.at(i).unicode();
        t[i] = QLatin1Char(u == ChordOpen || u == LayoutOpen ? '<' : '>');
        ++out.changed;
    };
    // Pair each bracket with its partner on the same line; whatever is left over is
    // a lone half.
    std::vector<bool> whole(size_t(t.size()), false);
    qsizetype open = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t u = t.at(i).unicode();
        if (u == ChordOpen || u == LayoutOpen) {
            open = i;
        } else if (u == ChordClose || u == LayoutClose) {
            const char16_t want = u == ChordClose ? ChordOpen : LayoutOpen;
            // A closing bracket of the other kind pairs with nothing and also drops the open one,
            // so "«A›" becomes "<A>".
            if (open >= 0 && t.at(open) == QChar(want)) {
                whole[size_t(open)] = whole[size_t(i)] = true;
            }
            open = -1;
        } else if (u == u'\n') {
            open = -1;
        }
    }
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t u = t.at(i).unicode();
        const bool bracket =
            u == ChordOpen || u == ChordClose || u == LayoutOpen || u == LayoutClose;
        if (bracket && (insideChord || !whole[size_t(i)]))
            plain(i);
    }
    return out;
}

// titleSpans in LayoutMarkerRename looks for the title four characters after the start of the
// marker, so the key field must stay two characters wide before the blank.
QString layoutMarkerText(const QString& keyDisplayName, const QString& layoutTitle)
{
    return QChar(LayoutOpen) +
           keys::keyFieldFromKeyText(keys::keyTextFromDisplayName(keyDisplayName)) +
           QLatin1Char(' ') + layoutTitle + QChar(LayoutClose);
}

} // namespace markerrules
