#pragma once
#include <QString>
#include <QStringList>

class QMimeData;

// Files dropped on the main window: a songbook dropped anywhere opens (after the
// save prompt, as File > Open), song files dropped on the project tree are
// imported into the open book. Anything else is refused, so the pointer shows
// that it cannot be dropped there.
namespace droppedfiles {

enum class Kind { Book, ChordPro, Text, Other };
// By the name's extension, in any case: ".sgb"; ".cho", ".chopro", ".chordpro",
// ".crd", ".pro"; ".txt".
Kind kindOf(const QString& path);

// The local files a drag carries, in order; empty when it carries anything that is
// not a local file (a web address, text).
QStringList localFiles(const QMimeData* data);

// The book a drop on the window opens: the one file when it is a songbook; empty
// for several files or any other kind.
QString bookToOpen(const QStringList& files);
// Whether a drop on the project tree imports these files: every one a ChordPro or
// text file.
bool areSongFiles(const QStringList& files);

// Whether a text file reads as ChordPro: a line that is a {directive}, or a chord
// in square brackets. Anything else is taken for chord lines over lyric lines.
bool looksLikeChordPro(const QString& text);

} // namespace droppedfiles
