#pragma once
#include <QString>

class QTextDocument;
class SbProject;

// Opening and saving songbooks from the batch tool's verbs, with messages on stderr.
namespace cliproject {

// Loads path into project; on failure prints the reason and returns false.
bool load(SbProject& project, const QString& path);
// Loads path when the file exists, else makes the default new songbook for it.
bool loadOrCreate(SbProject& project, const QString& path);
// Adds a song holding the document's text at the end of project.
void appendSong(SbProject& project, const QString& title, const QTextDocument* doc,
                const QString& copyright);
// Saves project to path without touching linked files; prints the reason on failure.
bool save(SbProject& project, const QString& path);

} // namespace cliproject
