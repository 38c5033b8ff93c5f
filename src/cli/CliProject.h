#pragma once
#include "model/FileLock.h"

#include <QString>
#include <optional>

class QTextDocument;
class SbProject;

// Opening and saving songbooks from the batch tool's verbs, with messages on stderr.
namespace cliproject {

// Keeps the book at path to this run from before it is read to the end of its save:
// another program's save of it waits, and this run waits for one under way, so
// that no change is lost between the read and the write. On failure prints why.
std::optional<FileLock> lockBook(const QString& path);

// Loads path into project; on failure prints the reason and returns false.
bool load(SbProject& project, const QString& path);
// Loads path when the file exists, else makes the default new songbook for it.
bool loadOrCreate(SbProject& project, const QString& path);
// Adds a song holding the document's text at the end of project.
void appendSong(SbProject& project, const QString& title, const QTextDocument* doc,
                const QString& copyright);
// Saves project to path without touching linked files; prints the reason on failure.
bool save(SbProject& project, const QString& path);

// For a verb that makes every song of a book on worker threads and keeps them (ChordPro
// import and export): each thread allocates from a heap of its own, which the C library
// grows by what one request lacks, a system call for nearly every song that stops every
// thread to flush its mappings. Growing 16 MB at a time makes that rare (pages are still
// taken only when used), and blocks up to 32 MB from the heaps keep the huge-page
// advice the ChordPro code gives them.
void growHeapsInLargeSteps();

} // namespace cliproject
