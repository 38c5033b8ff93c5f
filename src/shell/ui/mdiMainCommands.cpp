// Menu and toolbar commands whose windows are built with their own subsystems.
// One slot per command: each is filled in where its dialog or tool lands.
#include "ProjectPane.h"
#include "base/UserInteraction.h"
#include "chords/Keys.h"
#include "chords/Markup.h"
#include "chords/ui/ChordLayout.h"
#include "editor/Rtf.h"
#include "editor/ui/frmSong.h"
#include "mdiMain.h"
#include "shell/ProjectTree.h"

#include <QTextCursor>
#include <QTextDocument>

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
    // A layout marker for the first layout in C on the first line; the caret
    // starts on the empty line below it.
    QTextDocument doc;
    const SbFont& f = CurrentProject->DefaultSongFont;
    doc.setDefaultFont(QFont(f.FontName, f.Size > 0 ? f.Size : 10));
    QTextCursor cursor(&doc);
    if (const LayoutPtr layout = projecttree::firstLayout(*CurrentProject)) {
        cursor.insertText(QChar(0x00AB) + keys::keyFieldFromKeyText(QStringLiteral("C")) +
                          QLatin1Char(' ') + layout->Title + QChar(0x00BB));
        cursor.insertBlock();
    }
    markup::colorMarkers(&doc);
    song->setText(rtf::songTextFromDocument(&doc));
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
