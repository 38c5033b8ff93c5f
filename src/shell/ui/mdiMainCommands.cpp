// Menu and toolbar commands whose windows are built with their own subsystems.
// One slot per command: each is filled in where its dialog or tool lands.
#include "ProjectPane.h"
#include "base/UserInteraction.h"
#include "editor/ui/frmSong.h"
#include "mdiMain.h"
#include "model/ui/LinkCommands.h"
#include "shell/ProjectTree.h"
#include "tools/ui/frmImportSong.h"

#include <algorithm>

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
void mdiMain::BookSetup() {}
// File > Print (print dialog).
void mdiMain::FilePrint() {}
// File > Export to PDF (PDF export).
void mdiMain::ExportPdf() {}
// Songs > Load from file: songs of another project copied or linked into this one.
void mdiMain::SongsLoadFromFile()
{
    if (!CurrentProject)
        return;
    const auto added = linkcommands::loadFromFile(this, *CurrentProject, SbProject::LinkKind::Song,
                                                  m_ui, runDialog);
    for (const loadfrom::Added& a : added)
        m_pane->addSongNode(a.title, false);
    m_pane->refreshNodeImages();
    UpdateMenus();
    UpdateToolbars();
}
// Songs > Import ChordPro (ChordPro import).
void mdiMain::SongsImportChordPro() {}
// Songs > Link information: the song selected in the tree when the command comes
// from the tree's menu or no song window is open, else the active window's song.
void mdiMain::SongsLinkInformation()
{
    if (!CurrentProject)
        return;
    SongPtr song;
    frmSong* active = activeSongWindow();
    if (ChildWindows.isEmpty() || m_pane->fTreePopup || !active) {
        if (m_pane->selectedKind() == NodeKind::Song)
            song = CurrentProject->Song(pt::titleOfKey(m_pane->selectedKey()));
    } else {
        song = active->Song;
    }
    const auto& songs = CurrentProject->Songs();
    const auto at = std::find(songs.begin(), songs.end(), song);
    if (!song || at == songs.end())
        return;
    const linkcommands::LinkOutcome outcome = linkcommands::showLinkInformation(
        this, *CurrentProject, SbProject::LinkKind::Song, int(at - songs.begin()), m_ui, runDialog);
    // After a relink the windows of the song show the linked version; nothing else
    // changed the song, so other outcomes leave the windows and their edits alone.
    if (outcome.relinked)
        for (frmSong* w : ChildWindows.windows())
            if (w->Song->Title() == outcome.song->Title()) {
                w->Song = outcome.song;
                w->Reset();
            }
    m_pane->refreshNodeImages();
    UpdateMenus();
    UpdateToolbars();
}
// Songs > Preview and the "Preview" button (preview window).
void mdiMain::SongPreview() {}
// Layouts > Load from file: layouts of another project copied or linked into this one.
void mdiMain::LayoutsLoadFromFile()
{
    if (!CurrentProject)
        return;
    const auto added = linkcommands::loadFromFile(this, *CurrentProject,
                                                  SbProject::LinkKind::Layout, m_ui, runDialog);
    for (const loadfrom::Added& a : added)
        m_pane->addLayoutNode(a.title, false);
    m_pane->refreshNodeImages();
    UpdateMenus();
    UpdateToolbars();
}
// Layouts > Link information for the layout shown in the chord grid.
void mdiMain::LayoutsLinkInformation()
{
    if (!CurrentProject)
        return;
    const auto& layouts = CurrentProject->Layouts();
    const auto at = std::find(layouts.begin(), layouts.end(), m_pane->shownLayout());
    if (at == layouts.end())
        return;
    const linkcommands::LinkOutcome outcome =
        linkcommands::showLinkInformation(this, *CurrentProject, SbProject::LinkKind::Layout,
                                          int(at - layouts.begin()), m_ui, runDialog);
    if (outcome.relinked)
        ShowLayout(outcome.layout);
    m_pane->refreshNodeImages();
    UpdateMenus();
    UpdateToolbars();
}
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
// Tools > Import song from word processor.
void mdiMain::ToolsImportSong()
{
    if (!CurrentProject)
        return;
    frmImportSong dialog(*CurrentProject, m_ui, this);
    runDialog(dialog);
    const SongPtr song = dialog.importedSong();
    if (!song)
        return;
    m_pane->addSongNode(song->Title());
    OpenSongWindow(song->Title());
    UpdateMenus();
    UpdateToolbars();
}
// Tools > Save lyrics to text document (text export, lyrics only).
void mdiMain::ToolsSaveLyrics() {}
// Tools > Convert to text document (text export with chords).
void mdiMain::ToolsConvertToText() {}
// Tools > Export to ChordPro (ChordPro export).
void mdiMain::ToolsExportChordPro() {}
// Tools > Break links: every link of the project, after a question.
void mdiMain::ToolsBreakLinks()
{
    if (!CurrentProject || !linkcommands::breakAllLinks(*CurrentProject, m_ui))
        return;
    m_pane->refreshNodeImages();
    UpdateMenus();
    UpdateToolbars();
}
// Tools > Options (options dialog).
void mdiMain::ToolsOptions() {}
// Help > Tip of the day, and at start when StartupShowTips is set (tip dialog).
void mdiMain::HelpTipOfTheDay() {}

// A link Link() cannot resolve after opening a project: the link information dialog
// for it, before the tree exists. Cancel there stops resolving the remaining links.
SbProject::LinkRepair mdiMain::RepairLink(SbProject& project, SbProject::LinkKind kind,
                                          int position)
{
    return linkcommands::linkDialogHandler(this, m_ui, runDialog)(project, kind, position);
}
