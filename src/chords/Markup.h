#pragma once
#include "base/Result.h"
#include "chords/MarkerChars.h"

#include <QString>
#include <optional>

class QTextDocument;

// The song markup rules that every reader of a song shares: chord markers ‹name›,
// layout markers «Kf Title» (a two-character key field, a space, the layout title)
// and the page break ¶.
//
// Positions count characters of the document's plain text from 0; position p lies
// between the p-th and the (p+1)-th character. Callers that follow the caret pass
// the selection start themselves.
namespace markup {

// The document's text with its positions: paragraph and line breaks as "\n",
// every other character as it is (no-break spaces stay).
QString plainText(const QTextDocument* doc);
// The same text for the length characters from position from only (the part of
// the document that falls inside it); plainText(doc).mid(from, length).
QString plainText(const QTextDocument* doc, int from, int length);

// True when p lies inside a chord marker: among the first p characters the last
// opening ‹ comes after the last closing ›. From just after ‹ to just before ›,
// both included. Positions at or below 0 and beyond the end are never inside.
bool isInChord(const QString& text, qsizetype p);
// The same for layout markers « ».
bool isInKey(const QString& text, qsizetype p);

struct LayoutMarker
{
    qsizetype open = -1;  // position of «
    qsizetype close = -1; // position of »
    QString keyField;     // the two characters after «, e.g. "Bb" or "C "
    QString keyName;      // display name: "B flat", "C"
    QString layoutTitle;  // the content from its fourth character on
};

// The layout marker in force at p: the last « among the first p characters, with a
// » after it. None when that « is never closed, or there is no «.
std::optional<LayoutMarker> layoutMarkerAt(const QString& text, qsizetype p);

// The first position at or after from holding one of the two characters, or the
// length of the text when there is none (the editor's forward span).
qsizetype spanTo(const QString& text, qsizetype from, char16_t a, char16_t b);

// Colours every chord marker red and every layout marker blue, brackets included,
// for the markers that meet [from, to) (to < 0: the end). An opening marker without
// its closing one colours up to the end. Characters that already have the colour
// are not touched, so a document whose markers are coloured does not change.
// Returns the number of characters recoloured.
int colorMarkers(QTextDocument* doc, int from = 0, int to = -1);

// A typed chord name must not hold a marker character (it would break the song's
// markup and the layout's coded form) and must be writable to the project file.
// A refusal carries the message for the user.
Result<void> checkChordName(const QString& name);

} // namespace markup
