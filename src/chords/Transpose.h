#pragma once
#include <QString>
#include <functional>

class QTextDocument;

// Moving the chords of part of a song by a number of semitones. Each chord is
// coded in the key in force where it stands and named again in that key moved by
// the amount; the key field of every layout marker in the range moves with it.
namespace transpose {

// The texts the transpose command shows.
QString noLayoutMarkerMessage(); // the song does not begin with «
QString emptySelectionMessage();
QString notNumericMessage();

// What a typed amount means: nothing (the user gave up), not a number, or a value.
struct Amount
{
    enum class Kind { Empty, NotNumeric, Value };
    Kind kind = Kind::Empty;
    int semitones = 0; // rounded, halves to even, reduced into -11..11
};
Amount parseAmount(const QString& typed);

// The checks made before the amount is asked for, in their order: the song must
// begin with a layout marker, and the selection must not be empty. Empty when a
// selection of that length can be transposed.
QString selectionError(const QTextDocument* doc, int length);

struct Outcome
{
    QString error; // a message from above; nothing was changed
    int end = 0;   // the end of the range after the change
    int chordsChanged = 0;
    int keysChanged = 0;
};

// One replacement in a song's plain text: length characters at pos become text.
struct TextEdit
{
    qsizetype pos;
    qsizetype length;
    QString text;
};
// The edits transposeRange would make to a document whose plain text (as
// markup::plainText gives it) is text, given to sink one at a time in the order of
// the text, without a document: for those who apply them to the song's stored form.
Outcome planEdits(const QString& text, int start, int end, int semitones,
                  const std::function<void(TextEdit&&)>& sink);

// Transposes the chords and layout markers of [start, end) in place, keeping each
// character's format; one edit block. The source key is the layout marker in force
// at start. No checks are made: see selectionError.
Outcome transposeRange(QTextDocument* doc, int start, int end, int semitones);

// The checks, then transposeRange.
Outcome transposeSelection(QTextDocument* doc, int start, int length, int semitones);

} // namespace transpose
