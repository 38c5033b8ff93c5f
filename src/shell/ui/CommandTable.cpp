// The main window's commands, one row each: the menu bar top to bottom, the song
// window's context menu and the two toolbars. Shortcuts the desktop expects were
// added where they clash with none of the table's own: Open Ctrl+O, Save as
// Ctrl+Shift+S, Redo Ctrl+Shift+Z, Select all Ctrl+A.
#include "CommandTable.h"

#include "base/HelpTopics.h"
#include "commands/Commands.h"

namespace commandtable {

// Name of a placeholder row in the File menu, standing between the export and close items. The row
// has neither caption nor action, so it is no command in itself: find() passes over it, and code
// that walks menus() must recognise it by this name before using those fields.
const char* const kRecentItems = "*recent";
// The same kind of placeholder in the editing toolbar, between Redo and Bold. It marks a place in
// the order of the buttons, so moving the row moves whatever is put there.
const char* const kFormatBoxes = "ColorPH";

namespace {

using W = EnabledWhen;
using namespace commands;

// The row for a dividing line, copied into the tables wherever one is wanted. Its name is null as
// well, unlike that of the placeholders, so test the name before comparing or converting it. The
// tables copy it when they are first asked for, which must not happen from another file's global
// initialiser, as this constant might not be constructed yet.
const CommandRow kSeparator{nullptr, nullptr, {}, W::Always, nullptr};

// Turns a key code with its modifiers into a shortcut of a single key press; rows without a
// shortcut use {} instead.
QKeySequence keys(int k)
{
    return QKeySequence(k);
}

// Kept as plain int so that combining a modifier with a Qt::Key yields the int that keys() takes.
// Ctrl+O, for example, is 0x04000000 | 0x4F = 0x0400004F.
constexpr int ctrl = Qt::CTRL;
constexpr int shift = Qt::SHIFT;

} // namespace

// The menus from left to right, each with its object name, caption and rows from top to bottom;
// the order here is the order of the lists. Rows are filled by position, so one that sets a late
// field must spell out those before it: the alignment items pass 0, nullptr, nullptr just to reach
// the true at the end. No key combination occurs twice. Check that when adding one, as Qt triggers
// neither of two active actions that share a shortcut; Ctrl+B is already the page break and Ctrl+Y
// the empty chord.
const std::vector<CommandMenu>& menus()
{
    static const std::vector<CommandMenu> table = {
        {"mnuFile",
         "&File",
         {{"mnuFileNew", "&New...", {}, W::Always, fileNew},
          {"mnuFileOpen", "&Open...", keys(ctrl | Qt::Key_O), W::Always, fileOpen},
          kSeparator,
          {"mnuFileSave", "&Save", keys(ctrl | Qt::Key_S), W::ProjectOpen, fileSave},
          {"mnuFileSaveAs", "Save &as...", keys(ctrl | shift | Qt::Key_S), W::ProjectOpen,
           fileSaveAs},
          kSeparator,
          {"mnuFileBookSetup", "&Book setup...", {}, W::ProjectOpen, fileBookSetup},
          {"mnuFilePrint", "&Print", keys(ctrl | Qt::Key_P), W::SongsExist, filePrint},
          {"mnuFileExportPdf", "&Export to PDF...", {}, W::SongsExist, fileExportPdf},
          kSeparator,
          {kRecentItems, nullptr, {}, W::Always, nullptr},
          // Never shown: it only carries its enabled state.
          {"mnuFileCloseSong", "&Close song", {}, W::SongWindow, fileCloseSong},
          {"mnuFileCloseProject", "Close &project", {}, W::ProjectOpen, fileCloseProject},
          kSeparator,
          {"mnuFileExit", "E&xit", keys(ctrl | Qt::Key_Q), W::Always, fileExit}}},
        {"mnuEdit",
         "&Edit",
         {{"mnuEditUndo", "&Undo", keys(ctrl | Qt::Key_Z), W::SongWindow, editUndo},
          {"mnuEditRedo", "&Redo", keys(ctrl | shift | Qt::Key_Z), W::SongWindow, editRedo},
          kSeparator,
          {"mnuEditCut", "Cu&t", keys(ctrl | Qt::Key_X), W::SongWindow, editCut},
          {"mnuEditCopy", "&Copy", keys(ctrl | Qt::Key_C), W::SongWindow, editCopy},
          kSeparator,
          {"mnuEditPaste", "&Paste", keys(shift | Qt::Key_Insert), W::SongWindow, editPaste},
          kSeparator,
          {"mnuEditSelectAll", "&Select all", keys(ctrl | Qt::Key_A), W::SongWindow,
           editSelectAll}}},
        {"mnuSongs",
         "&Songs",
         {{"mnuSongAddNew", "Add &new", keys(ctrl | Qt::Key_N), W::Always, songAddNew},
          {"mnuSongsLoad", "Load from &file...", {}, W::Always, songsLoadFromFile},
          {"mnuSongsImportChordPro", "&Import ChordPro...", {}, W::Always, songsImportChordPro},
          kSeparator,
          {"mnuSongsLink", "&Link information...", {}, W::SongTarget, songsLinkInformation},
          {"mnuSongsCapo", "&Capo...", {}, W::SongTarget, songsCapo},
          {"mnuSongRename", "&Rename", {}, W::SongTarget, songRename},
          {"mnuSongDelete", "&Delete...", {}, W::SongTarget, songDelete},
          kSeparator,
          {"mnuSongPreview", "&Preview", {}, W::SongTarget, songPreview},
          {"mnuSongBookView",
           "&Book view",
           {},
           W::SongsExist,
           songBookView,
           HelpContext::BookView}}},
        {"mnuLayoutS",
         "&Layouts",
         {{"mnuLayoutAddNew", "Add &new", {}, W::Always, layoutAddNew},
          {"mnuLayoutLoad", "Load from &file...", {}, W::Always, layoutsLoadFromFile},
          kSeparator,
          {"mnuLayoutLink", "&Link information...", {}, W::LayoutNode, layoutsLinkInformation},
          {"mnuLayoutRename", "&Rename", {}, W::LayoutNode, layoutRename},
          {"mnuLayoutDelete", "&Delete...", {}, W::LayoutNode, layoutDelete},
          kSeparator,
          {"mnuLayoutDeselect", "Deselect &chord", keys(ctrl | Qt::Key_D), W::Always,
           layoutDeselectChord}}},
        {"mnuFormat",
         "&Format",
         {{"mnuFormatFont", "&Font...", {}, W::SongWindow, formatFont},
          kSeparator,
          {"mnuFormatLeft",
           "&Left align",
           {},
           W::SongWindow,
           formatLeft,
           0,
           nullptr,
           nullptr,
           true},
          {"mnuFormatRight",
           "&Right align",
           {},
           W::SongWindow,
           formatRight,
           0,
           nullptr,
           nullptr,
           true},
          {"mnuFormatCenter",
           "&Center",
           {},
           W::SongWindow,
           formatCenter,
           0,
           nullptr,
           nullptr,
           true},
          kSeparator,
          {"mnuFormatIndent", "&Indent", {}, W::SongWindow, formatIndent},
          {"mnuFormatOutdent", "&Outdent", {}, W::SongWindow, formatOutdent}}},
        {"mnuInsert",
         "&Insert",
         {{"mnuInsertChord", "&Chord", keys(ctrl | Qt::Key_Insert), W::SongWindow, insertChord},
          {"mnuInsertEmptyChord", "Empt&y chord", keys(ctrl | Qt::Key_Y), W::SongWindow,
           insertEmptyChord},
          kSeparator,
          {"mnuInsertLayoutMarker", "&Layout marker...", keys(ctrl | Qt::Key_L), W::SongWindow,
           insertLayoutMarker},
          {"mnuInsertPageBreak", "&Page break", keys(ctrl | Qt::Key_B), W::SongWindow,
           insertPageBreak}}},
        {"mnuTools",
         "&Tools",
         {{"mnuToolsTranspose", "&Transpose...", {}, W::SongWindow, toolsTranspose},
          {"mnuToolsReformatFonts", "Adjust &Fonts...", {}, W::SongsExist, toolsAdjustFonts},
          {"mnuToolsContents", "&Contents...", {}, W::SongsExist, toolsContents},
          kSeparator,
          {"mnuToolsImport",
           "&Import song from word processor...",
           {},
           W::ProjectOpen,
           toolsImportSong},
          {"mnuToolsLyrics",
           "&Save lyrics to text document...",
           {},
           W::SongsExist,
           toolsSaveLyrics},
          {"mnuToolsTextDocument",
           "Con&vert to text document...",
           {},
           W::SongsExist,
           toolsConvertToText},
          {"mnuToolsExportChordPro",
           "&Export to ChordPro...",
           {},
           W::SongsExist,
           toolsExportChordPro},
          kSeparator,
          {"mnuToolsBreakLinks", "Break &links...", {}, W::ProjectOpen, toolsBreakLinks},
          kSeparator,
          {"mnuToolsOptions", "&Options...", {}, W::Always, toolsOptions}}},
        {"mnuWindow",
         "&Window",
         {{"mnuWindowHorizontal", "Tile &horizontally", {}, W::Always, windowTileHorizontally},
          {"mnuWindowVertical", "Tile &vertically", {}, W::Always, windowTileVertically},
          {"mnuWindowCascade", "&Cascade", {}, W::Always, windowCascade},
          {"mnuWindowArrange", "&Arrange icons", {}, W::Always, windowArrangeIcons}}},
        {"mnuHelp",
         "&Help",
         {{"mnuHelpContents", "&Contents...", keys(Qt::Key_F1), W::Always, helpTopic,
           HelpContext::Contents},
          {"mnuHelpTips", "&Tip of the day...", {}, W::Always, helpTipOfTheDay},
          kSeparator,
          {"mnuHelpAbout", "&About Cantorelle...", {}, W::Always, helpAbout}}},
    };
    return table;
}

// The rows have names of their own, so that find() and the hints can tell them from the menu bar's
// items, but they point at the same functions. Their shortcuts are left empty because the Edit and
// Insert rows already hold the keys, and a second action with the same key would make it
// ambiguous.
const std::vector<CommandRow>& popup()
{
    // The same commands as the Edit, Insert and Tools items, under their own captions.
    static const std::vector<CommandRow> table = {
        {"mnuPopupCut", "Cut", {}, W::SongWindow, editCut},
        {"mnuPopupCopy", "Copy", {}, W::SongWindow, editCopy},
        kSeparator,
        {"mnuPopupPaste", "Paste", {}, W::SongWindow, editPaste},
        kSeparator,
        {"mnuPopupLayoutMarker", "Insert layout marker...", {}, W::SongWindow, insertLayoutMarker},
        {"mnuPopupPageBreak", "Insert page break", {}, W::SongWindow, insertPageBreak},
        kSeparator,
        {"mnuPopupTranspose", "Transpose selection...", {}, W::SongWindow, toolsTranspose},
    };
    return table;
}

// Just the two commands for getting a project, both enabled at all times. These rows run to the
// last field, the tip, because the short captions "New" and "Open" do not say what is created or
// opened; the false before it only fills the place of the flag that Bold and the alignment buttons
// set.
const std::vector<CommandRow>& startToolbar()
{
    static const std::vector<CommandRow> table = {
        {"New", "New", {}, W::Always, fileNew, 0, "document-new", "new", false, "New project"},
        {"Open",
         "Open",
         {},
         W::Always,
         fileOpen,
         0,
         "document-open",
         "open-project",
         false,
         "Open project"},
    };
    return table;
}

// The buttons from left to right. They call the same functions as the menu items but state their
// own conditions: Cut is tied to W::WindowOpen here and to W::SongWindow in the Edit menu, and
// Save to W::Always here and W::ProjectOpen in the File menu. A condition changed in one table
// therefore does not follow in the other. Bold, Italic and Underline have no menu item in these
// tables, so this is the only place that offers them.
const std::vector<CommandRow>& editingToolbar()
{
    static const std::vector<CommandRow> table = {
        {"newsong", "Add new song", {}, W::Always, songAddNew, 0, "document-new", "newsong"},
        {"newlayout", "Add new layout", {}, W::Always, layoutAddNew, 0, "", "newlayout"},
        {"Save", "Save project", {}, W::Always, fileSave, 0, "document-save", "save"},
        {"Preview",
         "Preview song",
         {},
         W::WindowOpen,
         songPreview,
         0,
         "document-print-preview",
         "preview"},
        {"Print", "Print", {}, W::SongsExist, filePrint, 0, "document-print", "print"},
        {"Cut", "Cut", {}, W::WindowOpen, editCut, 0, "edit-cut", "cut"},
        {"Copy", "Copy", {}, W::WindowOpen, editCopy, 0, "edit-copy", "copy"},
        {"Paste", "Paste", {}, W::WindowOpen, editPaste, 0, "edit-paste", "paste"},
        {"Undo", "Undo", {}, W::WindowOpen, editUndo, 0, "edit-undo", "undo"},
        {"Redo", "Redo", {}, W::WindowOpen, editRedo, 0, "edit-redo", "redo"},
        {kFormatBoxes, nullptr, {}, W::Always, nullptr},
        {"Bold", "Bold", {}, W::WindowOpen, formatBold, 0, "format-text-bold", "bold", true},
        {"Italic",
         "Italic",
         {},
         W::WindowOpen,
         formatItalic,
         0,
         "format-text-italic",
         "italic",
         true},
        {"Underline",
         "Underline",
         {},
         W::WindowOpen,
         formatUnderline,
         0,
         "format-text-underline",
         "underline",
         true},
        {"left",
         "Left align",
         {},
         W::WindowOpen,
         formatLeft,
         0,
         "format-justify-left",
         "left",
         true},
        {"center",
         "Center",
         {},
         W::WindowOpen,
         formatCenter,
         0,
         "format-justify-center",
         "center",
         true},
        {"right",
         "Right align",
         {},
         W::WindowOpen,
         formatRight,
         0,
         "format-justify-right",
         "right",
         true},
        {"indent", "Indent", {}, W::WindowOpen, formatIndent, 0, "format-indent-more", "indent"},
        {"outdent",
         "Outdent",
         {},
         W::WindowOpen,
         formatOutdent,
         0,
         "format-indent-less",
         "outdent"},
        {"Help", "Help", {}, W::Always, helpTopic, HelpContext::Contents, "help-contents", "help"},
    };
    return table;
}

// Looks for a command by its exact, case-sensitive name and returns null when there is none. The
// names of the menus themselves are not searched, so "mnuEdit" finds nothing while "mnuEditCut"
// finds its row. The pointer leads into a constant table that lasts until the program ends; the
// caller may keep it and must not delete it. The first match wins, in the order menu bar, context
// menu, start toolbar, editing toolbar, so a name used twice would hide the later row.
const CommandRow* find(const QString& name)
{
    // Searches one list. The test for a null name skips separators and comes first, so that no
    // null name is compared; the test for a null caption skips the two placeholders, which do have
    // names.
    const auto in = [&name](const std::vector<CommandRow>& rows) -> const CommandRow* {
        for (const CommandRow& row : rows)
            if (row.name && row.caption && name == QLatin1String(row.name))
                return &row;
        return nullptr;
    };
    // Both loops bind to the tables by reference. This matters because the address of a row is
    // returned: a copy of the rows would be gone by then and leave the pointer dangling.
    for (const CommandMenu& m : menus())
        if (const CommandRow* row = in(m.rows))
            return row;
    // The list holds pointers because the tables have different sources but one type, and listing
    // them by value would copy them. All three are built as soon as a name is not found in the
    // menus, even if the first of them has it.
    for (const auto* rows : {&popup(), &startToolbar(), &editingToolbar()})
        if (const CommandRow* row = in(*rows))
            return row;
    return nullptr;
}

} // namespace commandtable
