// Tools menu commands.
#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "editor/ui/MarkerEditing.h"
#include "editor/ui/frmSong.h"
#include "model/ui/LinkCommands.h"
#include "output/ui/frmContents.h"
#include "output/ui/frmTextFile.h"
#include "shell/ui/ProjectPane.h"
#include "shell/ui/commands/Commands.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/mdiMain.h"
#include "tools/ChordProFiles.h"
#include "tools/ui/frmAdjustFonts.h"
#include "tools/ui/frmImportSong.h"

#include <QTextDocument>
#include <QTextEdit>

namespace commands {

void toolsTranspose(CommandContext& c)
{
    if (frmSong* w = c.main.activeSongWindow())
        w->rules().transposeSelection(coverOf(w));
}

// Tools > Adjust Fonts: offers to save first (the changes cannot be undone), then
// the dialog over the main window's font lists and the active window's selection.
void toolsAdjustFonts(CommandContext& c)
{
    if (!c.project)
        return;
    bool unsaved = c.project->Changed;
    for (frmSong* w : c.main.ChildWindows.windows())
        unsaved = unsaved || w->fChanged;
    mdiMain& main = c.main;
    if (!confirmAdjustFonts(unsaved, c.ui, [&main] { return main.SaveProject(); }))
        return;
    AdjustFontsSetup setup;
    setup.fontNames = main.fontNameChoices();
    setup.sizes = main.fontSizeChoices();
    if (frmSong* active = c.main.activeSongWindow()) {
        setup.activeSong = active->Song;
        setup.activeDocument = active->rtfText()->document();
        setup.selectionStart = active->rtfText()->textCursor().selectionStart();
        setup.selectionEnd = active->rtfText()->textCursor().selectionEnd();
    }
    setup.openDocument = [&main](const QString& title) -> QTextDocument* {
        for (frmSong* w : main.ChildWindows.windows())
            if (w->Song->Title() == title)
                return w->rtfText()->document();
        return nullptr;
    };
    frmAdjustFonts dialog(*c.project, std::move(setup), c.ui, &c.main);
    c.runDialog(dialog);
    c.main.UpdateCommands();
}

// Tools > Contents (song order).
void toolsContents(CommandContext& c)
{
    if (!c.project)
        return;
    if (frmContents::run(&c.main, *c.project, c.ui, c.runDialog)) {
        c.pane.ShowProject();
        c.main.UpdateCommands();
    }
}

// Tools > Import song from word processor.
void toolsImportSong(CommandContext& c)
{
    if (!c.project)
        return;
    frmImportSong dialog(*c.project, c.ui, &c.main);
    c.runDialog(dialog);
    const SongPtr song = dialog.importedSong();
    if (!song)
        return;
    c.pane.addSongNode(song->Title());
    c.main.OpenSongWindow(song->Title());
    c.main.UpdateCommands();
}

// Tools > Save lyrics to text document (text export, lyrics only).
void toolsSaveLyrics(CommandContext& c)
{
    if (c.project)
        SaveLyricsToTextDocument(&c.main, *c.project, c.ui, c.main.songWindowIsOpen(), c.runDialog);
}

// Tools > Convert to text document (text export with chords).
void toolsConvertToText(CommandContext& c)
{
    if (c.project)
        ConvertToTextDocument(&c.main, *c.project, c.ui, c.main.songWindowIsOpen(), c.runDialog);
}

// Tools > Export to ChordPro (ChordPro export).
void toolsExportChordPro(CommandContext& c)
{
    if (!c.project)
        return;
    // A song open in a window is exported as it stands there: its working copy is
    // kept current on every edit.
    const auto isOpen = c.main.songWindowIsOpen();
    chordpro::runExportCommand(*c.project, c.ui, [isOpen](const SbSong& song) {
        return isOpen(song) ? chordpro::workingPlainSong(song) : chordpro::committedPlainSong(song);
    });
}

// Tools > Break links: every link of the project, after a question.
void toolsBreakLinks(CommandContext& c)
{
    if (!c.project || !linkcommands::breakAllLinks(*c.project, c.ui))
        return;
    c.pane.refreshNodeImages();
    c.main.UpdateCommands();
}

// Tools > Options.
void toolsOptions(CommandContext& c)
{
    frmOptions dialog(c.main.AppSettings, c.ui, &c.main);
    c.runDialog(dialog);
}

} // namespace commands
