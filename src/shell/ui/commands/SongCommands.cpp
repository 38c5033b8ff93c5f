// Songs menu commands.
#include "base/UserInteraction.h"
#include "editor/NewSong.h"
#include "editor/ui/MarkerEditing.h"
#include "editor/ui/frmNewSong.h"
#include "editor/ui/frmSong.h"
#include "model/ui/LinkCommands.h"
#include "output/ui/PreviewCommand.h"
#include "output/ui/SongCapoCommand.h"
#include "output/ui/frmBookView.h"
#include "shell/ProjectTree.h"
#include "shell/ui/ProjectPane.h"
#include "shell/ui/commands/Commands.h"
#include "shell/ui/mdiMain.h"
#include "tools/ChordProFiles.h"

#include <QTreeWidget>
#include <algorithm>

namespace pt = projecttree;

namespace commands {

void songAddNew(CommandContext& c)
{
    if (!c.project)
        return;
    frmNewSong dialog(*c.project, c.ui, &c.main);
    dialog.setDefaultName(newsong::defaultName(*c.project));
    if (c.runDialog(dialog) != QDialog::Accepted)
        return;
    const newsong::Values values = dialog.values();
    newsong::addSong(*c.project, values);
    c.pane.addSongNode(values.name);
    frmSong* w = c.main.OpenSongWindow(values.name);
    c.main.UpdateCommands();
    // The song names its layout and key from the first character on, so the grid
    // switches to them at once. The marker is part of making the song: it is
    // committed with it, and the window opens unchanged.
    if (w) {
        w->rules().insertLayoutMarker(newsong::markerText(values));
        w->Commit();
    }
}

// Songs > Load from file: songs of another project copied or linked into &c.main one.
void songsLoadFromFile(CommandContext& c)
{
    if (!c.project)
        return;
    const auto added = linkcommands::loadFromFile(&c.main, *c.project, SbProject::LinkKind::Song,
                                                  c.ui, c.runDialog);
    for (const loadfrom::Added& a : added)
        c.pane.addSongNode(a.title, false);
    c.pane.refreshNodeImages();
    c.main.UpdateCommands();
}

// Songs > Import ChordPro (ChordPro import).
void songsImportChordPro(CommandContext& c)
{
    if (!c.project)
        return;
    const std::vector<SongPtr> added = chordpro::runImportCommand(*c.project, c.ui);
    for (const SongPtr& song : added)
        c.pane.addSongNode(song->Title(), false);
    if (!added.empty()) {
        c.main.UpdateCommands();
    }
}

// Songs > Link information: the song selected in the tree when the command comes
// from the tree's menu or no song window is open, else the active window's song.
void songsLinkInformation(CommandContext& c)
{
    if (!c.project)
        return;
    const SongPtr song = c.main.commandTargetSong();
    const auto& songs = c.project->Songs();
    const auto at = std::find(songs.begin(), songs.end(), song);
    if (!song || at == songs.end())
        return;
    const linkcommands::LinkOutcome outcome = linkcommands::showLinkInformation(
        &c.main, *c.project, SbProject::LinkKind::Song, int(at - songs.begin()), c.ui, c.runDialog);
    // After a relink the windows of the song show the linked version, and so do those
    // of songs that followed it to a moved file; nothing else changed the songs, so
    // other outcomes leave the windows and their edits alone.
    if (outcome.relinked) {
        for (frmSong* w : c.main.ChildWindows.windows()) {
            if (w->Song->Title() == outcome.song->Title()) {
                w->Song = outcome.song;
                w->Reset();
            } else if (std::count(outcome.alsoRelinked.begin(), outcome.alsoRelinked.end(),
                                  w->Song) > 0) {
                w->Reset();
            }
        }
    }
    c.pane.refreshNodeImages();
    c.main.UpdateCommands();
}

// Songs > Capo: the song's own capo, shown by song sheets, the preview and exports.
void songsCapo(CommandContext& c)
{
    if (!c.project)
        return;
    if (const SongPtr song = c.main.commandTargetSong())
        songCapoCommand(*c.project, *song, c.ui);
}

void songRename(CommandContext& c)
{
    if (c.pane.selectedKind() == NodeKind::Song)
        c.pane.editSelectedLabel();
}

void songDelete(CommandContext& c)
{
    if (!c.project)
        return;
    const SongPtr song = c.main.commandTargetSong();
    if (!song)
        return;
    const QString title = song->Title();
    if (c.ui.message(QObject::tr("Are you sure you want to delete the song '%1'?").arg(title),
                     UserInteraction::Icon::Warning,
                     UserInteraction::Buttons::YesNo) != UserInteraction::Answer::Yes)
        return;
    for (frmSong* w : c.main.ChildWindows.windows())
        if (w->Song->Title() == title)
            w->closeWithoutQuestion();
    c.project->RemoveSong(title);
    c.pane.removeSongNode(title);
    c.project->Changed = true;
    c.main.UpdateCommands();
}

// Songs > Preview and the "Preview" button (preview window): the song selected in
// the tree when the command came from there, else the active song window's song,
// else the book's first song.
void songPreview(CommandContext& c)
{
    if (!c.project)
        return;
    SongPtr song;
    const bool fromTree = c.pane.fTreePopup || c.pane.tree()->hasFocus();
    if (fromTree && c.pane.selectedKind() == NodeKind::Song)
        song = c.project->Song(pt::titleOfKey(c.pane.selectedKey()));
    if (!song)
        if (frmSong* w = c.main.activeSongWindow())
            song = w->Song;
    if (!song)
        song = c.project->Song(0);
    if (!song)
        return;
    mdiMain& main = c.main;
    showPreviewCommand(
        main.mdiArea(), [&main] { return main.openProject(); }, song, c.ui,
        [&main](const SongPtr& shown) { main.OpenSongWindow(shown->Title()); },
        [&main](QDialog& dialog) { return main.runDialog(dialog); });
}

// Songs > Book view: the whole book, page after page, following the edits.
void songBookView(CommandContext& c)
{
    if (!c.project)
        return;
    mdiMain& main = c.main;
    showBookViewCommand(
        main.mdiArea(), [&main] { return main.openProject(); }, c.ui);
}

} // namespace commands
