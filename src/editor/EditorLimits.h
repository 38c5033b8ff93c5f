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

// A paste or drop of size characters (or RTF bytes) is bounded like a song file;
// the message when it is larger, else empty.
QString pasteRefusal(qsizetype size);

} // namespace editorlimits
