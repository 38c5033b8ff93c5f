#pragma once
#include "SbProject.h"

#include <QString>
#include <QStringList>
#include <vector>

class UserInteraction;

// Songs > Load from file and Layouts > Load from file: songs or layouts of another
// project file copied into the open project, as independent objects or as links.
namespace loadfrom {

using Kind = SbProject::LinkKind;

// The warning when the chosen file does not load.
QString openFailedMessage(const QString& path, const QString& fileError);

// The titles the selection dialog lists, sorted.
QStringList listTitles(const SbProject& other, Kind kind);

struct Added
{
    QString title; // its title in the open project
    bool linked;   // it has a link (the tree shows the linked icon)
};

// Adds the chosen titles of other (in the order given) to project. A title already
// used in project is asked about through ui until a free one is typed; Cancel or an
// empty answer skips that entry. asLinks links each added object to its title in
// other; an object that is itself linked there cannot be linked and is skipped with
// a warning, and nothing can be linked from the open project's own file. Without
// asLinks an object keeps the link it had in other.
std::vector<Added> addChosen(SbProject& project, const SbProject& other, Kind kind,
                             const QStringList& chosen, bool asLinks, UserInteraction& ui);

} // namespace loadfrom
