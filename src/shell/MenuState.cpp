#include "MenuState.h"

#include <initializer_list>

namespace {

void setAll(QHash<QString, bool>& map, std::initializer_list<const char*> names, bool on)
{
    for (const char* n : names)
        map.insert(QLatin1String(n), on);
}

} // namespace

CommandStates computeCommandStates(const MenuInputs& in)
{
    CommandStates s;
    auto& item = s.itemEnabled;
    const bool windows = in.windowsOpen;
    const bool project = in.projectOpen;

    // Song commands act on the active song window or on the selected song node.
    setAll(item,
           {"mnuSongPreview", "mnuSongRename", "mnuSongDelete", "mnuSongsLink", "mnuSongsCapo"},
           in.paneVisible && (windows || in.selected == NodeKind::Song));
    // Layout commands act on the selected layout node only.
    setAll(item, {"mnuLayoutRename", "mnuLayoutDelete", "mnuLayoutLink"},
           in.paneVisible && in.selected == NodeKind::Layout);

    setAll(s.menuVisible,
           {"mnuEdit", "mnuLayoutS", "mnuSongs", "mnuWindow", "mnuInsert", "mnuFormat"}, project);

    setAll(item,
           {"mnuFileSave", "mnuFileSaveAs", "mnuFileBookSetup", "mnuFileCloseProject",
            "mnuToolsBreakLinks", "mnuToolsImport"},
           project);

    // Commands that read songs need at least one; the ChordPro export and the PDF
    // export go with the text export and printing they sit beside.
    setAll(item,
           {"mnuToolsLyrics", "mnuToolsContents", "mnuToolsTextDocument", "mnuToolsExportChordPro",
            "mnuToolsReformatFonts", "mnuFilePrint", "mnuFileExportPdf"},
           project && in.songsExist);

    // Commands that act on the active song window.
    setAll(item,
           {"mnuToolsTranspose", "mnuFormatFont", "mnuFormatLeft", "mnuFormatRight",
            "mnuFormatCenter", "mnuFormatIndent", "mnuFormatOutdent", "mnuInsertChord",
            "mnuInsertEmptyChord", "mnuInsertLayoutMarker", "mnuInsertPageBreak", "mnuEditCopy",
            "mnuEditCut", "mnuEditPaste", "mnuEditRedo", "mnuEditSelectAll", "mnuEditUndo"},
           project && windows);
    item.insert(QStringLiteral("mnuFileCloseSong"), project && windows);

    s.toolbar1Visible = !project;
    s.toolbar2Visible = project;
    s.formatBoxesEnabled = windows;
    s.buttonEnabled.insert(QStringLiteral("Print"), project && in.songsExist);
    setAll(s.buttonEnabled,
           {"Preview", "Cut", "Copy", "Paste", "Undo", "Redo", "Bold", "Italic", "Underline",
            "left", "center", "right", "indent", "outdent"},
           windows);
    return s;
}
