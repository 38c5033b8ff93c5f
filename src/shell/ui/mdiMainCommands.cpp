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

// Songs > Add new. Until the new-song dialog exists this asks for the title in an
// input box and starts the song with a layout marker for the first layout in C;
// the dialog replaces this body.
void mdiMain::SongAddNew()
{
    if (!fProjectOpen || !CurrentProject)
        return;
    const std::optional<QString> typed =
        m_ui.input(tr("Enter the song title."), tr("New song"), pt::nextSongTitle(*CurrentProject));
    if (!typed || typed->isEmpty())
        return;
    const QString problem = pt::checkNewTitle(*CurrentProject, NodeKind::Song, *typed);
    if (!problem.isEmpty()) {
        m_ui.message(problem, UserInteraction::Icon::Warning);
        return;
    }
    auto song = std::make_shared<SbSong>();
    song->setTitle(*typed);
    const LayoutPtr layout = CurrentProject->Layout(0);
    const QString marker =
        layout ? QStringLiteral("\u00ABC  ") + layout->Title + QStringLiteral("\u00BB") : QString();
    QString rtfText = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 ") +
                      CurrentProject->DefaultSongFont.FontName +
                      QStringLiteral(";}}{\\colortbl ;\\red0\\green0\\blue255;}\\f0\\fs") +
                      QString::number(CurrentProject->DefaultSongFont.Size * 2) +
                      QStringLiteral(" ");
    if (!marker.isEmpty())
        rtfText += QStringLiteral("\\cf1\\'ab") + marker.mid(1, marker.size() - 2) +
                   QStringLiteral("\\'bb\\cf0");
    rtfText += QStringLiteral("\\par }");
    song->setText(rtfText);
    CurrentProject->AddNewSong(song);
    CurrentProject->Changed = true;
    m_pane->addSongNode(*typed);
    UpdateMenus();
    UpdateToolbars();
    OpenSongWindow(*typed);
}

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
// Edit > Undo and the "Undo" button (undo list).
void mdiMain::EditUndo() {}
// Edit > Redo and the "Redo" button (undo list).
void mdiMain::EditRedo() {}
// Refines the Undo and Redo items and buttons from the active window's undo list.
void mdiMain::SetUndoButtons() {}
// Format > Font (font chooser).
void mdiMain::FormatFont() {}
// Format > Left align and the "left" button.
void mdiMain::FormatLeft() {}
// Format > Right align and the "right" button.
void mdiMain::FormatRight() {}
// Format > Center and the "center" button.
void mdiMain::FormatCenter() {}
// Format > Indent and the "indent" button.
void mdiMain::FormatIndent() {}
// Format > Outdent and the "outdent" button.
void mdiMain::FormatOutdent() {}
// The "Bold" button.
void mdiMain::FormatBold() {}
// The "Italic" button.
void mdiMain::FormatItalic() {}
// The "Underline" button.
void mdiMain::FormatUnderline() {}
// A font name chosen in cmbFontName.
void mdiMain::FontNameChosen(const QString&) {}
// A size chosen or typed in cmbSize.
void mdiMain::FontSizeChosen(const QString&) {}
// Insert > Chord (chord insertion rules).
void mdiMain::InsertChord() {}
// Insert > Empty chord.
void mdiMain::InsertEmptyChord() {}
// Insert > Layout marker and the context menu's item (layout marker dialog).
void mdiMain::InsertLayoutMarker() {}
// Insert > Page break and the context menu's item.
void mdiMain::InsertPageBreak() {}
// Tools > Transpose and the context menu's "Transpose selection..." (transpose dialog).
void mdiMain::ToolsTranspose() {}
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
