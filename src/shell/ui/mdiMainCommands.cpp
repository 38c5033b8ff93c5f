// Menu and toolbar commands whose windows are built with their own subsystems.
// One slot per command: each is filled in where its dialog or tool lands.
#include "ProjectPane.h"
#include "base/UserInteraction.h"
#include "editor/ui/frmSong.h"
#include "mdiMain.h"
#include "output/ui/PdfExport.h"
#include "output/ui/PreviewCommand.h"
#include "output/ui/frmBookSetup.h"
#include "output/ui/frmPrintProgress.h"
#include "shell/ProjectTree.h"

#include <QTreeWidget>

namespace pt = projecttree;

// File > Book setup (book setup dialog).
void mdiMain::BookSetup()
{
    if (fProjectOpen && CurrentProject) {
        bookSetupCommand(this, *CurrentProject, m_ui, runDialog);
        UpdateMenus();
        UpdateToolbars();
    }
}
// File > Print (print dialog). Song windows' edits are printed as they stand: the
// job reads each song's working copy.
void mdiMain::FilePrint()
{
    if (fProjectOpen && CurrentProject)
        runPrintCommand(this, *CurrentProject, m_ui, runDialog);
}
// File > Export to PDF (PDF export).
void mdiMain::ExportPdf()
{
    if (fProjectOpen && CurrentProject)
        exportBookPdfCommand(this, *CurrentProject, m_ui);
}
// Songs > Load from file (loading songs from another project).
void mdiMain::SongsLoadFromFile() {}
// Songs > Import ChordPro (ChordPro import).
void mdiMain::SongsImportChordPro() {}
// Songs > Link information (link dialog for the song).
void mdiMain::SongsLinkInformation() {}
// Songs > Preview and the "Preview" button (preview window): the song selected in
// the tree when the command came from there, else the active song window's song,
// else the book's first song.
void mdiMain::SongPreview()
{
    if (!fProjectOpen || !CurrentProject)
        return;
    SongPtr song;
    const bool fromTree = m_pane->fTreePopup || m_pane->tree()->hasFocus();
    if (fromTree && m_pane->selectedKind() == NodeKind::Song)
        song = CurrentProject->Song(pt::titleOfKey(m_pane->selectedKey()));
    if (!song)
        if (frmSong* w = activeSongWindow())
            song = w->Song;
    if (!song)
        song = CurrentProject->Song(0);
    if (!song)
        return;
    showPreviewCommand(
        m_mdiArea, [this] { return fProjectOpen ? CurrentProject.get() : nullptr; }, song, m_ui,
        [this](const SongPtr& shown) { OpenSongWindow(shown->Title()); });
}
// Layouts > Load from file (loading layouts from another project).
void mdiMain::LayoutsLoadFromFile() {}
// Layouts > Link information (link dialog for the layout).
void mdiMain::LayoutsLinkInformation() {}
// Layouts > Deselect chord (the chord grid's Deselect).
void mdiMain::LayoutDeselectChord() {}
// Songs > Add new, the Edit menu's Undo and Redo, the Format and Insert menus,
// the formatting toolbar and Tools > Transpose are in mdiMainEditing.cpp.
// Tools > Adjust Fonts (font adjustment).
void mdiMain::ToolsAdjustFonts() {}
// Tools > Contents (song order).
void mdiMain::ToolsContents() {}
// Tools > Import song from word processor (import dialog).
void mdiMain::ToolsImportSong() {}
// Tools > Save lyrics to text document (text export, lyrics only).
void mdiMain::ToolsSaveLyrics() {}
// Tools > Convert to text document (text export with chords).
void mdiMain::ToolsConvertToText() {}
// Tools > Export to ChordPro (ChordPro export).
void mdiMain::ToolsExportChordPro() {}
// Tools > Break links (link tools).
void mdiMain::ToolsBreakLinks() {}
// Tools > Options (options dialog).
void mdiMain::ToolsOptions() {}
// Help > Tip of the day, and at start when StartupShowTips is set (tip dialog).
void mdiMain::HelpTipOfTheDay() {}

// A link Link() cannot resolve after opening a project (link information dialog).
// Until that dialog exists the remaining links keep their stored copies.
SbProject::LinkRepair mdiMain::RepairLink(SbProject&, SbProject::LinkKind, int)
{
    return SbProject::LinkRepair::Cancel;
}
