#pragma once
#include "base/ui/DialogRunner.h"
#include "model/LoadFromProject.h"
#include "model/SbProject.h"

#include <functional>
#include <vector>

class QDialog;
class QWidget;
class UserInteraction;

// The main window's link commands over the link dialogs. Each dialog is shown
// through a runner (QDialog::exec in the program) so that tests can answer it
// without a modal loop.
namespace linkcommands {

using ::DialogRunner;
DialogRunner execRunner();

// The handler SbProject::Link() calls for a link it cannot resolve: the Link
// information dialog in its "no longer valid" form; Cancel stops Link().
SbProject::UnresolvedLinkHandler linkDialogHandler(QWidget* parent, UserInteraction& ui,
                                                   DialogRunner run = execRunner());

// What the Link information dialog did, for the caller to show: switch the tree
// icon, point song windows at the new song.
struct LinkOutcome
{
    bool relinked = false;
    bool broken = false;
    SongPtr song;     // the song after the dialog (Kind::Song)
    LayoutPtr layout; // the layout after the dialog (Kind::Layout)
    // Other songs that followed it to a moved file, with new content.
    std::vector<SongPtr> alsoRelinked;
    bool linked() const;
};

// Songs or Layouts > Link information for the object at position. A layout marks
// the project changed whatever was done; a song marks it changed when it was
// relinked or its link broken, so the change is not lost on closing.
LinkOutcome showLinkInformation(QWidget* parent, SbProject& project, SbProject::LinkKind kind,
                                int position, UserInteraction& ui, DialogRunner run = execRunner());

// Tools > Break links: asks, and on Yes clears every link and marks the project
// changed. True when the links were broken (the tree then takes the plain icons).
bool breakAllLinks(SbProject& project, UserInteraction& ui);

// Songs or Layouts > Load from file: the file dialog, the load, the selection
// dialog. Returns what was added, for the tree; the project is marked changed
// once the selection dialog has closed.
std::vector<loadfrom::Added> loadFromFile(QWidget* parent, SbProject& project,
                                          SbProject::LinkKind kind, UserInteraction& ui,
                                          DialogRunner run = execRunner());

} // namespace linkcommands
