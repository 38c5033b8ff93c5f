#pragma once
#include <QString>

class SbProject;

// The rules a new song's title follows wherever a song is made (new song, import, batch
// tools): kept with the model so that every layer can ask them.

// Empty when title can name a new song of project, else the message to show.
QString checkNewSongTitle(const SbProject& project, const QString& title);

// "Song" followed by the first number from 1 that no song's title uses (any case).
QString defaultSongTitle(const SbProject& project);
