#pragma once
#include "shell/ui/CommandTable.h"

#include <functional>

class frmSong;

// The main window's command handlers, one function per command, by subject. Each
// runs on a CommandContext made by mdiMain::runCommand; the rows of
// shell/ui/CommandTable.cpp name them.
namespace commands {

// File (ProjectCommands.cpp)
void fileNew(CommandContext& c);
void fileOpen(CommandContext& c);
void fileSave(CommandContext& c);
void fileSaveAs(CommandContext& c);
void fileBookSetup(CommandContext& c);
void filePrint(CommandContext& c);
void fileExportPdf(CommandContext& c);
void fileCloseSong(CommandContext& c);
void fileCloseProject(CommandContext& c);
void fileExit(CommandContext& c);

// Edit (EditCommands.cpp)
void editUndo(CommandContext& c);
void editRedo(CommandContext& c);
void editCut(CommandContext& c);
void editCopy(CommandContext& c);
void editPaste(CommandContext& c);
void editSelectAll(CommandContext& c);

// Songs (SongCommands.cpp)
void songAddNew(CommandContext& c);
void songsLoadFromFile(CommandContext& c);
void songsImportChordPro(CommandContext& c);
void songsLinkInformation(CommandContext& c);
void songsCapo(CommandContext& c);
void songRename(CommandContext& c);
void songDelete(CommandContext& c);
void songPreview(CommandContext& c);
void songBookView(CommandContext& c);

// Set lists (SetListCommands.cpp)
void songsSetLists(CommandContext& c);
void setListPreview(CommandContext& c);
void setListPrint(CommandContext& c);
void setListExportPdf(CommandContext& c);
void setListRename(CommandContext& c);
void setListDelete(CommandContext& c);

// Layouts (LayoutCommands.cpp)
void layoutAddNew(CommandContext& c);
void layoutsLoadFromFile(CommandContext& c);
void layoutsLinkInformation(CommandContext& c);
void layoutRename(CommandContext& c);
void layoutDelete(CommandContext& c);
void layoutDeselectChord(CommandContext& c);

// Format and Insert (FormatCommands.cpp)
void formatFont(CommandContext& c);
void formatLeft(CommandContext& c);
void formatRight(CommandContext& c);
void formatCenter(CommandContext& c);
void formatIndent(CommandContext& c);
void formatOutdent(CommandContext& c);
void formatBold(CommandContext& c);
void formatItalic(CommandContext& c);
void formatUnderline(CommandContext& c);
void insertChord(CommandContext& c);
void insertEmptyChord(CommandContext& c);
void insertLayoutMarker(CommandContext& c);
void insertPageBreak(CommandContext& c);
// Hides the window's editor behind its cover while on is true (long edits).
std::function<void(bool)> coverOf(frmSong* w);

// Tools (ToolsCommands.cpp)
void toolsTranspose(CommandContext& c);
void toolsAdjustFonts(CommandContext& c);
void toolsContents(CommandContext& c);
void toolsImportSong(CommandContext& c);
void toolsSaveLyrics(CommandContext& c);
void toolsConvertToText(CommandContext& c);
void toolsExportChordPro(CommandContext& c);
void toolsBreakLinks(CommandContext& c);
void toolsOptions(CommandContext& c);

// Window and Help (WindowCommands.cpp)
void windowTileHorizontally(CommandContext& c);
void windowTileVertically(CommandContext& c);
void windowCascade(CommandContext& c);
void windowArrangeIcons(CommandContext& c);
void helpTopic(CommandContext& c); // the row's help context
void helpTipOfTheDay(CommandContext& c);
void helpAbout(CommandContext& c);

} // namespace commands
