// Which commands the main window enables and shows, for each state it can be in.
#include "shell/MenuState.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct StateCase
{
    const char* name;
    MenuInputs in;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

MenuInputs state(bool project, bool songs, bool windows, NodeKind selected)
{
    MenuInputs in;
    in.projectOpen = project;
    in.paneVisible = project;
    in.songsExist = songs;
    in.windowsOpen = windows;
    in.selected = selected;
    return in;
}

const StateCase kCases[] = {
    {"NoProjectOnlyOptionsInTools",
     state(false, false, false, NodeKind::None),
     {"mnuToolsOptions", "mnuFileNew", "mnuFileOpen", "mnuFileExit", "mnuHelpTips"},
     {"mnuToolsTranspose", "mnuToolsReformatFonts", "mnuToolsContents", "mnuToolsImport",
      "mnuToolsLyrics", "mnuToolsTextDocument", "mnuToolsExportChordPro", "mnuToolsBreakLinks",
      "mnuFileSave", "mnuFileSaveAs", "mnuFileBookSetup", "mnuFilePrint", "mnuFileExportPdf",
      "mnuFileCloseProject", "mnuFileCloseSong"}},
    {"ProjectWithoutSongsOrWindows",
     state(true, false, false, NodeKind::Project),
     {"mnuToolsImport", "mnuToolsBreakLinks", "mnuFileSave", "mnuFileSaveAs", "mnuFileBookSetup",
      "mnuFileCloseProject", "mnuSongAddNew", "mnuLayoutAddNew"},
     {"mnuFilePrint", "mnuFileExportPdf", "mnuToolsContents", "mnuToolsLyrics",
      "mnuToolsTextDocument", "mnuToolsExportChordPro", "mnuToolsReformatFonts",
      "mnuToolsTranspose", "mnuEditCut", "mnuEditSelectAll", "mnuFormatFont", "mnuInsertChord",
      "mnuSongRename", "mnuSongDelete", "mnuLayoutRename", "mnuFileCloseSong"}},
    {"SongsButNoWindows",
     state(true, true, false, NodeKind::Project),
     {"mnuFilePrint", "mnuToolsContents", "mnuToolsLyrics", "mnuToolsTextDocument",
      "mnuToolsReformatFonts"},
     {"mnuToolsTranspose", "mnuEditPaste", "mnuInsertPageBreak", "mnuSongPreview"}},
    {"SongNodeSelected",
     state(true, true, false, NodeKind::Song),
     {"mnuSongPreview", "mnuSongRename", "mnuSongDelete", "mnuSongsLink"},
     {"mnuLayoutRename", "mnuLayoutDelete", "mnuLayoutLink"}},
    {"LayoutNodeWithoutWindows",
     state(true, true, false, NodeKind::Layout),
     {"mnuLayoutRename", "mnuLayoutDelete", "mnuLayoutLink"},
     {"mnuSongPreview", "mnuSongRename", "mnuSongDelete", "mnuSongsLink"}},
    {"WindowOpenKeepsSongCommandsWhateverIsSelected",
     state(true, true, true, NodeKind::Layout),
     {"mnuSongPreview", "mnuSongRename", "mnuSongDelete", "mnuSongsLink", "mnuLayoutRename",
      "mnuToolsTranspose", "mnuEditUndo", "mnuEditRedo", "mnuEditCopy", "mnuFormatOutdent",
      "mnuInsertLayoutMarker", "mnuFileCloseSong"},
     {}},
    {"GroupNodeSelectedWithoutWindows",
     state(true, true, false, NodeKind::SongsGroup),
     {},
     {"mnuSongRename", "mnuLayoutRename"}},
};

class MenuStateTable : public ::testing::TestWithParam<StateCase>
{
};

TEST_P(MenuStateTable, EnablesExactlyTheCommandsThatMakeSense)
{
    const StateCase& c = GetParam();
    const CommandStates s = computeCommandStates(c.in);
    for (const char* n : c.enabled)
        EXPECT_TRUE(s.enabled(QLatin1String(n))) << n;
    for (const char* n : c.disabled)
        EXPECT_FALSE(s.enabled(QLatin1String(n))) << n;
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuStateTable, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MenuState, MenusAndToolbarsFollowTheProject)
{
    const char* projectMenus[] = {"mnuEdit",   "mnuLayoutS", "mnuSongs",
                                  "mnuWindow", "mnuInsert",  "mnuFormat"};
    const CommandStates none = computeCommandStates(state(false, false, false, NodeKind::None));
    const CommandStates open = computeCommandStates(state(true, true, false, NodeKind::Project));
    for (const char* m : projectMenus) {
        EXPECT_FALSE(none.menuVisible.value(QLatin1String(m))) << m;
        EXPECT_TRUE(open.menuVisible.value(QLatin1String(m))) << m;
    }
    EXPECT_TRUE(none.toolbar1Visible);
    EXPECT_FALSE(none.toolbar2Visible);
    EXPECT_FALSE(open.toolbar1Visible);
    EXPECT_TRUE(open.toolbar2Visible);

    // Print needs songs; the window buttons need a window; the rest are always on.
    EXPECT_TRUE(open.button(QStringLiteral("Print")));
    EXPECT_FALSE(open.button(QStringLiteral("Cut")));
    EXPECT_FALSE(open.formatBoxesEnabled);
    for (const char* b : {"newsong", "newlayout", "Save", "Help"})
        EXPECT_TRUE(open.button(QLatin1String(b))) << b;
    const CommandStates window = computeCommandStates(state(true, false, true, NodeKind::None));
    EXPECT_FALSE(window.button(QStringLiteral("Print")));
    for (const char* b : {"Preview", "Cut", "Copy", "Paste", "Undo", "Redo", "Bold", "Italic",
                          "Underline", "left", "center", "right", "indent", "outdent"})
        EXPECT_TRUE(window.button(QLatin1String(b))) << b;
    EXPECT_TRUE(window.formatBoxesEnabled);
}

TEST(MenuState, NodeKindsFromKeys)
{
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("Sbproject")), NodeKind::Project);
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("Sbsongs")), NodeKind::SongsGroup);
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("Sblayouts")), NodeKind::LayoutsGroup);
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("SONG_Sbsongs")), NodeKind::Song);
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("LAYOUT_")), NodeKind::Layout);
    EXPECT_EQ(nodeKindOfKey(QString()), NodeKind::None);
}

} // namespace
