// Layouts menu commands.
#include "base/UserInteraction.h"
#include "chords/ui/ChordLayout.h"
#include "editor/ui/frmSong.h"
#include "model/ui/LinkCommands.h"
#include "shell/ProjectTree.h"
#include "shell/ui/ProjectPane.h"
#include "shell/ui/commands/Commands.h"
#include "shell/ui/mdiMain.h"

#include <algorithm>

namespace pt = projecttree;

namespace commands {

// Changes the project's layouts and then brings the project pane in line with them: the project is
// edited first, the tree nodes follow, and then the grid and menus where the command affects them.
// Link information and delete act on the layout shown in the chord grid, whereas rename acts on
// the node selected in the tree.
void layoutAddNew(CommandContext& c)
{
    if (!c.project)
        return;
    const std::optional<QString> typed =
        c.ui.input(QObject::tr("Enter the layout name."), QObject::tr("Cantorelle"),
                   pt::nextLayoutTitle(*c.project));
    // No value and an empty name both end the command silently, before the title check can show a
    // message.
    if (!typed || typed->isEmpty())
        return;
    // Lookups go by title, so a second layout of the same name would be unreachable.
    if (const Result<void> title = pt::checkNewTitle(*c.project, NodeKind::Layout, *typed);
        !title) {
        c.ui.message(title.error(), UserInteraction::Icon::Warning);
        return;
    }
    auto layout = std::make_shared<SbLayout>();
    layout->Title = *typed;
    layout->setKey(QStringLiteral("C"));
    c.project->AddNewLayout(layout);
    c.pane.addLayoutNode(*typed);
    c.project->Changed = true;
}

// Layouts > Load from file: layouts of another project copied or linked into &c.main one.
void layoutsLoadFromFile(CommandContext& c)
{
    if (!c.project)
        return;
    const auto added = linkcommands::loadFromFile(&c.main, *c.project, SbProject::LinkKind::Layout,
                                                  c.ui, c.runDialog);
    // Nodes are added with select false, so the selection does not jump to each loaded layout in
    // turn.
    for (const loadfrom::Added& a : added)
        c.pane.addLayoutNode(a.title, false);
    c.pane.refreshNodeImages();
    c.main.UpdateCommands();
}

// Layouts > Link information for the layout shown in the chord grid.
void layoutsLinkInformation(CommandContext& c)
{
    if (!c.project)
        return;
    const auto& layouts = c.project->Layouts();
    // The shown layout is looked up as an object, not by title, because the link dialog takes its
    // position in the list: the third layout gives 2.
    const auto at = std::find(layouts.begin(), layouts.end(), c.pane.shownLayout());
    if (at == layouts.end())
        return;
    const linkcommands::LinkOutcome outcome =
        linkcommands::showLinkInformation(&c.main, *c.project, SbProject::LinkKind::Layout,
                                          int(at - layouts.begin()), c.ui, c.runDialog);
    // After a relink the grid must be given the layout from the outcome, or it would go on showing
    // the one it had.
    if (outcome.relinked)
        c.main.ShowLayout(outcome.layout);
    c.pane.refreshNodeImages();
    c.main.UpdateCommands();
}

void layoutRename(CommandContext& c)
{
    if (c.pane.selectedKind() == NodeKind::Layout)
        c.pane.editSelectedLabel();
}

void layoutDelete(CommandContext& c)
{
    if (!c.project)
        return;
    // With two layouts one may go; with one the command stops here, so a layout is left for the
    // grid afterwards.
    if (c.project->LayoutCount() <= 1) {
        c.ui.message(QObject::tr("Your songbook project must contain at least one chord layout."),
                     UserInteraction::Icon::Warning);
        return;
    }
    const LayoutPtr layout = c.pane.shownLayout();
    if (!layout)
        return;
    // The title is copied because the removal from the project and from the tree both go by it.
    const QString title = layout->Title;
    if (c.ui.message(QObject::tr("Are you sure you want to delete the layout '%1'?").arg(title),
                     UserInteraction::Icon::Warning,
                     UserInteraction::Buttons::YesNo) != UserInteraction::Answer::Yes)
        return;
    c.project->RemoveLayout(title);
    c.pane.removeLayoutNode(title);
    // The deleted layout was the one in the grid, so the project's first remaining layout takes
    // its place.
    c.main.ShowLayout(projecttree::firstLayout(*c.project));
    c.project->Changed = true;
    c.main.UpdateMenus();
}

// Layouts > Deselect chord.
void layoutDeselectChord(CommandContext& c)
{
    c.pane.chordGrid()->Deselect();
}

} // namespace commands
