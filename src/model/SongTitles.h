#pragma once
#include "base/Result.h"

#include <QString>

class SbProject;

// The rules a title typed for a new or renamed song or layout follows wherever it is
// typed (new song, import, batch tools, the project tree): kept with the model so
// that every layer can ask them.

// What is wrong with a title, checked in this order: empty, already used by another
// object of its kind (ignoring case; a project title is never taken), or holding a
// character the songbook file cannot store. The dialogs word the first two each in
// their own way, so the check says which rule failed and the caller words it.
enum class TitleFault { None, Empty, Taken, Unencodable };
enum class TitledObject { Song, Layout, Project };
struct TitleCheck
{
    TitleFault fault = TitleFault::None;
    QString existing; // Taken: the title in use, as the project spells it
    QString message;  // Unencodable: names the characters the file cannot store;
                      // empty for the other faults
};
TitleCheck checkTitle(const SbProject& project, TitledObject kind, const QString& title);

// Success when title can name a new song of project, else the message to show.
Result<void> checkNewSongTitle(const SbProject& project, const QString& title);

// "Song" followed by the first number from 1 that no song's title uses (any case).
QString defaultSongTitle(const SbProject& project);
