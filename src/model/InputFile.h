#pragma once
#include "base/Result.h"

#include <QByteArray>
#include <QString>

class QFile;

// Opening files that come from outside (songbooks, chord sheets, song lists,
// templates) so that no path can hang or exhaust the program: only regular files
// (or links to one) are read, they are opened without blocking (a FIFO swapped in
// after a check cannot stall the open), and each kind of input has a size bound that
// the refusal message states.
namespace inputfile {

// Chord sheets, song sources, layout template sources, lists of song titles.
constexpr qint64 kTextLimit = qint64(8) << 20;
// A project file; the reader also checks every length inside it.
constexpr qint64 kProjectLimit = qint64(1) << 30;
// Files that may hold a whole book (a ChordPro file of many songs): bounded as a
// project file is, since the program writes them from one.
constexpr qint64 kBookLimit = kProjectLimit;

// "a FIFO", "a folder", "a character device", ... for a file mode (st_mode) that is
// not a regular file; empty for a regular file.
QString nonRegularKind(unsigned mode);
// "'PATH' is a FIFO, not a regular file."
QString notRegularMessage(const QString& path, unsigned mode);
// "1 GB", "8 MB", "512 bytes": a size bound for a message.
QString describeSize(qint64 bytes);

// Opens path read-only as file (unbuffered), refusing what is not a regular file and
// a file larger than limit; a failure's message names the path, and `what` names the
// kind of input in the size message ("a project file").
Result<void> open(const QString& path, qint64 limit, const QString& what, QFile& file);

// The whole of a regular file of at most limit bytes.
Result<QByteArray> read(const QString& path, qint64 limit, const QString& what);

} // namespace inputfile
