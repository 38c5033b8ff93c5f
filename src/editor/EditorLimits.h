#pragma once
#include <QString>
#include <QStringView>

// What the song editor takes on: text laid out in a window costs time that must
// stay in proportion to its length.
namespace editorlimits {

// The editor breaks lines at word boundaries; a run of characters with no space in
// it longer than this would make that quadratic (every line measures the whole rest
// of the run), so a text holding one is broken anywhere instead.
constexpr qsizetype kLongestWord = 1000;

// The longest run of characters with no space or line end in it.
qsizetype longestWord(QStringView text);

// The editor lays out a whole paragraph again after every change in it, in time
// growing with its length: typing in a paragraph of a megabyte takes about a second
// a key. A song holding a longer paragraph than this is shown without editing, and
// a paste or drop that would make one is refused.
constexpr qsizetype kLongestParagraph = 100000;

// The length of the longest paragraph (or line) of text.
qsizetype longestParagraph(QStringView text);
// The length of the longest paragraph after inserting text in place of the
// characters from..to of a paragraph whose head (before from) is headLength long
// and whose tail (after to) is tailLength long.
qsizetype longestParagraphAfterInsert(qsizetype headLength, QStringView text, qsizetype tailLength);
// The message when an insertion would make a paragraph of length characters.
QString paragraphRefusal(qsizetype length);
// What a song window says when it shows a song it cannot edit.
QString readOnlyNotice(const QString& title, qsizetype length);

// A paste or drop of size characters (or RTF bytes) is bounded like a song file;
// the message when it is larger, else empty.
QString pasteRefusal(qsizetype size);

} // namespace editorlimits
