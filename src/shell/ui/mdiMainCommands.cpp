// Menu and toolbar commands whose windows are built with their own subsystems.
// One slot per command: each is filled in where its dialog or tool lands.
#include "ProjectPane.h"
#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "chords/ui/ChordLayout.h"
#include "editor/Rtf.h"
#include "editor/ui/frmSong.h"
#include "frmOptions.h"
#include "frmTip.h"
#include "mdiMain.h"
#include "model/ui/LinkCommands.h"
#include "output/ui/PdfExport.h"
#include "output/ui/PreviewCommand.h"
#include "output/ui/SongCapoCommand.h"
#include "output/ui/frmBookSetup.h"
#include "output/ui/frmContents.h"
#include "output/ui/frmPrintProgress.h"
#include "output/ui/frmTextFile.h"
#include "shell/ProjectTree.h"
#include "tools/ChordProFiles.h"
#include "tools/ui/frmAdjustFonts.h"
#include "tools/ui/frmImportSong.h"

#include <QComboBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>

namespace pt = projecttree;

// File > Book setup (book setup dialog).
void mdiMain::BookSetup()
{
    if (fProjectOpen && CurrentProject) {
        bookSetupCommand(this, *CurrentProject, m_ui, runDialog);
        UpdateCommands();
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
    UpdateCommands();
}
// Songs > Import ChordPro (ChordPro import).
void mdiMain::SongsImportChordPro()
{
    if (!fProjectOpen || !CurrentProject)
        return;
    const std::vector<SongPtr> added = chordpro::runImportCommand(*CurrentProject, m_ui);
    for (const SongPtr& song : added)
        m_pane->addSongNode(song->Title(), false);
    if (!added.empty()) {
        UpdateCommands();
    }
}
// Songs > Capo (the song's own capo, shown by song sheets, preview and exports).
void mdiMain::SongsCapo()
{
    if (!CurrentProject)
        return;
    if (const SongPtr song = commandTargetSong())
        songCapoCommand(*CurrentProject, *song, m_ui);
}
// Songs > Link information: the song selected in the tree when the command comes
// from the tree's menu or no song window is open, else the active window's song.
void mdiMain::SongsLinkInformation()
{
    if (!CurrentProject)
        return;
    const SongPtr song = commandTargetSong();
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
    UpdateCommands();
}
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
    UpdateCommands();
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
    UpdateCommands();
}
// Layouts > Deselect chord.
void mdiMain::LayoutDeselectChord()
{
    m_pane->chordGrid()->Deselect();
}
// Songs > Add new, the Edit menu's Undo and Redo, the Format and Insert menus,
// the formatting toolbar and Tools > Transpose are in mdiMainEditing.cpp.
// Tools > Adjust Fonts: offers to save first (the changes cannot be undone), then
// the dialog over the main window's font lists and the active window's selection.
void mdiMain::ToolsAdjustFonts()
{
    if (!CurrentProject)
        return;
    bool unsaved = CurrentProject->Changed;
    for (frmSong* w : ChildWindows.windows())
        unsaved = unsaved || w->fChanged;
    if (!confirmAdjustFonts(unsaved, m_ui, [this] { return SaveProject(); }))
        return;
    AdjustFontsSetup setup;
    for (int i = 0; i < cmbFontName->count(); ++i)
        setup.fontNames << cmbFontName->itemText(i);
    for (int i = 0; i < cmbSize->count(); ++i)
        setup.sizes << cmbSize->itemText(i);
    if (frmSong* active = activeSongWindow()) {
        setup.activeSong = active->Song;
        setup.activeDocument = active->rtfText()->document();
        setup.selectionStart = active->rtfText()->textCursor().selectionStart();
        setup.selectionEnd = active->rtfText()->textCursor().selectionEnd();
    }
    setup.openDocument = [this](const QString& title) -> QTextDocument* {
        for (frmSong* w : ChildWindows.windows())
            if (w->Song->Title() == title)
                return w->rtfText()->document();
        return nullptr;
    };
    frmAdjustFonts dialog(*CurrentProject, std::move(setup), m_ui, this);
    runDialog(dialog);
    UpdateCommands();
}
// Tools > Contents (song order).
void mdiMain::ToolsContents()
{
    if (!fProjectOpen || !CurrentProject)
        return;
    if (frmContents::run(this, *CurrentProject, m_ui)) {
        m_pane->ShowProject();
        UpdateCommands();
    }
}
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
    UpdateCommands();
}
// Tools > Save lyrics to text document (text export, lyrics only).
void mdiMain::ToolsSaveLyrics()
{
    if (fProjectOpen && CurrentProject)
        SaveLyricsToTextDocument(this, *CurrentProject, m_ui, songWindowIsOpen());
}
// Tools > Convert to text document (text export with chords).
void mdiMain::ToolsConvertToText()
{
    if (fProjectOpen && CurrentProject)
        ConvertToTextDocument(this, *CurrentProject, m_ui, songWindowIsOpen());
}
// Tools > Export to ChordPro (ChordPro export).
void mdiMain::ToolsExportChordPro()
{
    if (!fProjectOpen || !CurrentProject)
        return;
    // A song open in a window is exported as it stands there: its working copy is
    // kept current on every edit.
    const auto isOpen = songWindowIsOpen();
    chordpro::runExportCommand(*CurrentProject, m_ui, [isOpen](const SbSong& song) {
        if (!isOpen(song))
            return chordpro::committedSongText(song);
        QTextDocument doc;
        rtf::readSongText(song.EditText(), &doc);
        return chordpro::SongText{song.Title(), song.EditCopyright(), markup::plainText(&doc)};
    });
}

// Whether a song is shown in a song window, for the exports that take an open
// window's unsaved text.
std::function<bool(const SbSong&)> mdiMain::songWindowIsOpen() const
{
    std::vector<const SbSong*> open;
    for (frmSong* w : ChildWindows.windows())
        if (w->Song)
            open.push_back(w->Song.get());
    return [open](const SbSong& song) {
        return std::find(open.begin(), open.end(), &song) != open.end();
    };
}
// Tools > Break links: every link of the project, after a question.
void mdiMain::ToolsBreakLinks()
{
    if (!CurrentProject || !linkcommands::breakAllLinks(*CurrentProject, m_ui))
        return;
    m_pane->refreshNodeImages();
    UpdateCommands();
}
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

// A link Link() cannot resolve after opening a project: the link information dialog
// for it, before the tree exists. Cancel there stops resolving the remaining links.
SbProject::LinkRepair mdiMain::RepairLink(SbProject& project, SbProject::LinkKind kind,
                                          int position)
{
    return linkcommands::linkDialogHandler(this, m_ui, runDialog)(project, kind, position);
}
