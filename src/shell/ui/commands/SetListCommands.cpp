// Set list commands: the set list dialog (Songs > Set lists... and the tree's
// context menu) and the preview, print, export, rename and delete of the set list
// selected in the tree.
#include "base/UserInteraction.h"
#include "model/SbProject.h"
#include "output/ui/PdfExport.h"
#include "output/ui/PreviewCommand.h"
#include "output/ui/frmPrintProgress.h"
#include "output/ui/frmSetLists.h"
#include "shell/ui/ProjectPane.h"
#include "shell/ui/commands/Commands.h"
#include "shell/ui/mdiMain.h"

namespace commands {

namespace {

// The set list selected in the tree, or null.
const SetList* selectedSetList(CommandContext& c)
{
    if (!c.project)
        return nullptr;
    const int at = setlist::find(c.project->SetLists(), c.pane.selectedSetList());
    return at < 0 ? nullptr : &c.project->SetLists()[size_t(at)];
}

void preview(CommandContext& c, const SetList& list)
{
    mdiMain& main = c.main;
    showSetListPreviewCommand(
        main.mdiArea(), [&main] { return main.openProject(); }, list, c.ui,
        [&main](const SongPtr& shown) { main.OpenSongWindow(shown->Title()); },
        [&main](QDialog& dialog) { return main.runDialog(dialog); });
}

void print(CommandContext& c, const SetList& list)
{
    runSetListPrintCommand(&c.main, *c.project, list, c.ui, c.runDialog);
}

// A set list without songs has nothing to show: said rather than doing nothing.
bool hasSongs(CommandContext& c, const SetList& list)
{
    if (!list.entries.empty())
        return true;
    c.ui.message(QObject::tr("The set list '%1' has no songs.").arg(list.name),
                 UserInteraction::Icon::Information);
    return false;
}

} // namespace

void songsSetLists(CommandContext& c)
{
    if (!c.project)
        return;
    const frmSetLists::Outcome outcome =
        frmSetLists::run(&c.main, *c.project, c.ui, c.pane.selectedSetList(), c.runDialog);
    if (!outcome.accepted)
        return;
    c.pane.showSetLists(outcome.setList);
    c.main.UpdateCommands();
    const int at = setlist::find(c.project->SetLists(), outcome.setList);
    if (at < 0)
        return;
    // A copy: the preview and the print run keep it while the book may change.
    const SetList list = c.project->SetLists()[size_t(at)];
    switch (outcome.action) {
    case frmSetLists::Action::Preview:
        if (hasSongs(c, list))
            preview(c, list);
        break;
    case frmSetLists::Action::Print:
        if (hasSongs(c, list))
            print(c, list);
        break;
    case frmSetLists::Action::ExportPdf:
        exportSetListPdfCommand(&c.main, *c.project, list, c.ui);
        break;
    case frmSetLists::Action::None:
        break;
    }
}

void setListPreview(CommandContext& c)
{
    if (const SetList* list = selectedSetList(c); list && hasSongs(c, *list))
        preview(c, SetList(*list));
}

void setListPrint(CommandContext& c)
{
    if (const SetList* list = selectedSetList(c); list && hasSongs(c, *list))
        print(c, SetList(*list));
}

void setListExportPdf(CommandContext& c)
{
    if (const SetList* list = selectedSetList(c))
        exportSetListPdfCommand(&c.main, *c.project, SetList(*list), c.ui);
}

void setListRename(CommandContext& c)
{
    if (selectedSetList(c))
        c.pane.editSelectedLabel();
}

void setListDelete(CommandContext& c)
{
    const SetList* list = selectedSetList(c);
    if (!list)
        return;
    const QString name = list->name;
    if (c.ui.message(QObject::tr("Are you sure you want to delete the set list '%1'?").arg(name),
                     UserInteraction::Icon::Warning,
                     UserInteraction::Buttons::YesNo) != UserInteraction::Answer::Yes)
        return;
    std::vector<SetList> lists = c.project->SetLists();
    lists.erase(lists.begin() + setlist::find(lists, name));
    c.project->setSetLists(std::move(lists));
    c.project->Changed = true;
    c.pane.showSetLists();
    c.main.UpdateCommands();
}

} // namespace commands
