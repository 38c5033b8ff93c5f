#pragma once
#include "base/Result.h"
#include "model/SbLayout.h"
#include "shell/NodeKeys.h"

#include <QString>
#include <QStringList>
#include <vector>

class SbProject;

// The project tree's rules without the tree widget: node keys and texts, images,
// order, default names for new songs and layouts, and the rename rules.
namespace projecttree {

struct Node
{
    QString key;
    QString text;
    QString image; // "song", "linksong", "layout", "linklayout" or "setlist"
};

// The order of the children of both groups: by text, ignoring case, with the
// case-sensitive order breaking ties so that the order is total.
bool textLess(const QString& a, const QString& b);

// One node per song or layout, already sorted.
std::vector<Node> songNodes(const SbProject& project);
std::vector<Node> layoutNodes(const SbProject& project);
std::vector<Node> setListNodes(const SbProject& project);

// "Song" + the first n from 1 with no song of that title ignoring case;
// "Layout" + the first n with no layout of exactly that title.
QString nextSongTitle(const SbProject& project);
QString nextLayoutTitle(const SbProject& project);

enum class RenameOutcome {
    Refused,   // silently: empty text, or a group node
    Unchanged, // the same text as before
    Rejected,  // with message
    Accepted
};
struct RenameCheck
{
    RenameOutcome outcome = RenameOutcome::Refused;
    QString message;
};

// Checks typed as the new text of a node of kind holding current.
RenameCheck checkRename(const SbProject& project, NodeKind kind, const QString& current,
                        const QString& typed);
// Applies an accepted rename to the project and marks it changed.
void applyRename(SbProject& project, NodeKind kind, const QString& current, const QString& typed);

// The project's first layout, or null for a file that holds none (SbProject's
// positional lookup would throw).
LayoutPtr firstLayout(const SbProject& project);

// A title for a new song or layout typed by the user: success when it may be used.
Result<void> checkNewTitle(const SbProject& project, NodeKind kind, const QString& title);

// Files written elsewhere may hold two songs or two layouts of the same title
// (ignoring case), which the tree and every lookup by title cannot tell apart. The
// later ones get " (2)", " (3)", ... so that none is lost; returns a line per rename
// ("Song 'A' was renamed to 'A (2)'.") and marks the project changed when it renames.
QStringList makeTitlesUnique(SbProject& project);

} // namespace projecttree
