/*
 * Finds the bracketed markers in a song's plain text and recolours them in its document. The
 * document is first flattened to a string with one character per position, so an index found in
 * the string serves directly as a cursor position. colorMarkers scans that string into ordered
 * spans, has them reduced to the runs whose colour differs, and only then edits the document.
 */
#include "Markup.h"

#include "base/Translate.h"
#include "chords/Keys.h"
#include "model/BgrColor.h"
#include "model/Win1252.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace markup {

namespace {

bool isInside(const QString& text, qsizetype p, char16_t open, char16_t close)
{
    // The guard also keeps p - 1 from becoming -1, which lastIndexOf takes as the last character
    // of the text.
    if (p <= 0 || p > text.size())
        return false;
    const qsizetype lastOpen = text.lastIndexOf(QChar(open), p - 1);
    if (lastOpen < 0)
        return false;
    const qsizetype lastClose = text.lastIndexOf(QChar(close), p - 1);
    // lastClose is -1 when nothing has closed yet. In "‹Am›", p = 3 compares 0 > -1, inside; p = 4
    // compares 0 > 3, outside.
    return lastOpen > lastClose;
}

struct Run
{
    int start;
    int length;
    const QColor* color;
};

struct Span
{
    int start;
    int end;
    const QColor* color;
};

// The parts of the spans (in order, not overlapping) whose foreground is not already
// their colour. One walk over the fragments serves every span: a paragraph of
// thousands of markers would cost a walk from its start for each of them.
std::vector<Run> runsNeedingColor(const QTextDocument* doc, const std::vector<Span>& spans)
{
    std::vector<Run> runs;
    if (spans.empty())
        return runs;
    // s is the first span not yet finished; it only moves forward, so spans and fragments are
    // walked together.
    std::size_t s = 0;
    for (QTextBlock block = doc->findBlock(spans.front().start);
         block.isValid() && s < spans.size(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd() && s < spans.size(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int fragmentStart = fragment.position();
            const int fragmentEnd = fragmentStart + fragment.length();
            const QBrush brush = fragment.charFormat().foreground();
            // Each span the fragment reaches; the last one may go on into the next.
            for (std::size_t k = s; k < spans.size() && spans[k].start < fragmentEnd; ++k) {
                const Span& span = spans[k];
                const int a = std::max(span.start, fragmentStart);
                const int b = std::min(span.end, fragmentEnd);
                // A brush for an unset foreground still reports a colour, so its style is tested
                // as well.
                if (a < b &&
                    !(brush.style() != Qt::NoBrush && brush.color().rgba() == span.color->rgba())) {
                    // Joins pieces split by a fragment boundary. With a span [8, 12) and fragments
                    // meeting at 10, the run {8, 2} grows to {8, 4}.
                    if (!runs.empty() && runs.back().start + runs.back().length == a &&
                        runs.back().color == span.color)
                        runs.back().length += b - a;
                    else
                        runs.push_back({a, b - a, span.color});
                }
                if (span.end <= fragmentEnd)
                    s = k + 1;
            }
        }
    }
    return runs;
}

} // namespace

namespace {

// Swaps one character for one, including the frame boundary codes U+FDD0 and U+FDD1, so positions
// in the text stay those of the document.
QChar plainChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
        return QLatin1Char('\n');
    return c;
}

} // namespace

QString plainText(const QTextDocument* doc)
{
    QString text = doc->toRawText();
    for (QChar& c : text)
        c = plainChar(c);
    return text;
}

QString plainText(const QTextDocument* doc, int from, int length)
{
    // characterCount() includes the final paragraph separator, hence the - 1. end is taken before
    // from is raised to 0: from -2 with length 5 yields positions 0 to 2.
    const int end = std::min(from + std::max(length, 0), std::max(doc->characterCount() - 1, 0));
    from = std::max(from, 0);
    QString text;
    text.reserve(std::max(end - from, 0));
    for (int p = from; p < end; ++p)
        text += plainChar(doc->characterAt(p));
    return text;
}

bool isInChord(const QString& text, qsizetype p)
{
    return isInside(text, p, ChordOpen, ChordClose);
}

bool isInKey(const QString& text, qsizetype p)
{
    return isInside(text, p, LayoutOpen, LayoutClose);
}

std::optional<LayoutMarker> layoutMarkerAt(const QString& text, qsizetype p)
{
    p = std::min(p, text.size());
    if (p <= 0)
        return std::nullopt;
    const qsizetype open = text.lastIndexOf(QChar(LayoutOpen), p - 1);
    if (open < 0)
        return std::nullopt;
    // The closing bracket is sought from the opening one, not from p, so it may lie on either side
    // of p.
    const qsizetype close = text.indexOf(QChar(LayoutClose), open + 1);
    if (close < 0)
        return std::nullopt;
    // For "«Bb Layout1»" the content is "Bb Layout1": left(2) gives "Bb" and mid(3) gives
    // "Layout1". Content of three characters or fewer leaves the title empty.
    const QString content = text.mid(open + 1, close - open - 1);
    LayoutMarker marker;
    marker.open = open;
    marker.close = close;
    marker.keyField = content.left(2);
    marker.keyName = keys::displayNameFromKeyText(content);
    marker.layoutTitle = content.mid(3);
    return marker;
}

qsizetype spanTo(const QString& text, qsizetype from, char16_t a, char16_t b)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == a || u == b)
            return i;
    }
    return text.size();
}

int colorMarkers(QTextDocument* doc, int from, int to)
{
    const QString text = plainText(doc);
    const int length = int(text.size());
    if (to < 0 || to > length)
        to = length;

    // A range that starts inside a marker recolours that marker from its opening.
    qsizetype pos = std::max(from, 0);
    if (isInChord(text, pos))
        pos = text.lastIndexOf(QChar(ChordOpen), pos - 1);
    if (isInKey(text, pos))
        pos = text.lastIndexOf(QChar(LayoutOpen), pos - 1);

    static const QColor red = colorFromBgr(ChordMarkerColor);
    static const QColor blue = colorFromBgr(LayoutMarkerColor);
    std::vector<Span> spans;
    while (pos < length) {
        const qsizetype open = spanTo(text, pos, ChordOpen, LayoutOpen);
        // With no marker left, open equals length and to is at most length, so the loop ends
        // before text.at(open) could read past the end. A marker opening before to is still
        // coloured whole.
        if (open >= to)
            break;
        const bool chord = text.at(open) == QChar(ChordOpen);
        const qsizetype close = text.indexOf(QChar(chord ? ChordClose : LayoutClose), open + 1);
        const qsizetype end = close < 0 ? length : close + 1;
        spans.push_back({int(open), int(end), chord ? &red : &blue});
        // Going on after the closing bracket keeps the spans sorted and apart, as runsNeedingColor
        // requires.
        pos = end;
    }
    // Colouring changes formats only, never positions: the runs found before it stay
    // right while they are coloured.
    int recoloured = 0;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    for (const Run& run : runsNeedingColor(doc, spans)) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        // Only the foreground is set, so the merge leaves font and weight alone.
        format.setForeground(*run.color);
        cursor.mergeCharFormat(format);
        recoloured += run.length;
    }
    cursor.endEditBlock();
    return recoloured;
}

Result<void> checkChordName(const QString& name)
{
    for (const QChar c : name) {
        if (isMarker(c))
            return Failure{trc("Markup", "A chord name cannot contain the marker characters \u2039 "
                                         "\u203A \u00AB \u00BB or \u00B6.")};
    }
    // The marker characters exist in Windows-1252, so an encoding check alone would not refuse
    // them; the loop above does.
    const QString bad = win1252::describeUnencodable(name);
    if (!bad.isEmpty())
        return Failure{
            trc("Markup", "A chord name cannot contain %1: the songbook file cannot hold it.")
                .arg(bad)};
    return {};
}

} // namespace markup
