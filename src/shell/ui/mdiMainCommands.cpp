// Menu and toolbar commands whose windows are built with their own subsystems.
// One slot per command: each is filled in where its dialog or tool lands.
#include "ProjectPane.h"
#include "chords/ui/ChordLayout.h"
#include "frmOptions.h"
#include "frmTip.h"
#include "mdiMain.h"

// File > Book setup (book setup dialog).
void mdiMain::BookSetup() {}
// File > Print (print dialog).
void mdiMain::FilePrint() {}
// File > Export to PDF (PDF export).
void mdiMain::ExportPdf() {}
// Songs > Load from file (loading songs from another project).
void mdiMain::SongsLoadFromFile() {}
// Songs > Import ChordPro (ChordPro import).
void mdiMain::SongsImportChordPro() {}
// Songs > Link information (link dialog for the song).
void mdiMain::SongsLinkInformation() {}
// Songs > Preview and the "Preview" button (preview window).
void mdiMain::SongPreview() {}
// Layouts > Load from file (loading layouts from another project).
void mdiMain::LayoutsLoadFromFile() {}
// Layouts > Link information (link dialog for the layout).
void mdiMain::LayoutsLinkInformation() {}
// Layouts > Deselect chord.
void mdiMain::LayoutDeselectChord()
{
    m_pane->chordGrid()->Deselect();
}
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
// Tools > Options.
void mdiMain::ToolsOptions()
{
    frmOptions dialog(AppSettings, m_ui, this);
    runDialog(dialog);
}
// Help > Tip of the day, and at start when StartupShowTips is set.
void mdiMain::HelpTipOfTheDay()
{
    frmTip dialog(AppSettings, this);
    runDialog(dialog);
}

// A link Link() cannot resolve after opening a project (link information dialog).
// Until that dialog exists the remaining links keep their stored copies.
SbProject::LinkRepair mdiMain::RepairLink(SbProject&, SbProject::LinkKind, int)
{
    return SbProject::LinkRepair::Cancel;
}
