#pragma once
#include <QString>

class SbProject;

// Opening and saving songbooks from the batch tool's verbs, with messages on stderr.
namespace cliproject {

// Loads path into project; on failure prints the reason and returns false.
bool load(SbProject& project, const QString& path);
// Loads path when the file exists, else makes the default new songbook for it.
bool loadOrCreate(SbProject& project, const QString& path);
// Saves project to path without touching linked files; prints the reason on failure.
bool save(SbProject& project, const QString& path);

} // namespace cliproject
