// The main window's command rows: which commands each state enables, unique access
// keys in every menu, every modal window through the main window's runner, and one
// guard for every way a command is started.
#include "MainWindowFixture.h"
#include "editor/ui/SongTextEdit.h"
#include "output/ui/frmPreview.h"
#include "shell/Autosave.h"
#include "shell/MenuState.h"
#include "shell/ui/CommandTable.h"
#include "support/AccessKeys.h"
#include "support/MenuInputs.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <new>
#include <set>
#include <stdexcept>

namespace {

// One state of the main window with the commands that must be on and off in it. A command in
// neither list is not looked at for that state.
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

// The arguments are, in order: a project is open, it has songs, a song window is open, and the
// kind of node selected in the project tree.
const auto state = testsupport::menuInputs;

// Whether the command row of that name is enabled in that state.
bool enabledIn(const char* name, const MenuInputs& in)
{
    const CommandRow* row = commandtable::find(QLatin1String(name));
    if (!row) {
        // A misspelt name has to fail here. The false returned below would otherwise satisfy the
        // rows that expect a command to be disabled.
        ADD_FAILURE() << "no command row " << name;
        return false;
    }
    // The row holds just a condition; the answer comes from applying it to the inputs, so no
    // window is needed for this table.
    return isEnabled(row->enabled, in);
}

// The cases work in pairs that differ in one input. With a layout node selected and no window,
// mnuSongRename is off; with the same node and a window open it is on, because the open song is
// then what it acts on. The set lists group allows mnuSetListEdit but not mnuSetListRename, which
// needs a single set list selected.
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
     {"mnuSongPreview", "mnuSongRename", "mnuSongDelete", "mnuSongsLink", "mnuSongsCapo"},
     {"mnuLayoutRename", "mnuLayoutDelete", "mnuLayoutLink"}},
    {"LayoutNodeWithoutWindows",
     state(true, true, false, NodeKind::Layout),
     {"mnuLayoutRename", "mnuLayoutDelete", "mnuLayoutLink"},
     {"mnuSongPreview", "mnuSongRename", "mnuSongDelete", "mnuSongsLink", "mnuSongsCapo"}},
    {"WindowOpenKeepsSongCommandsWhateverIsSelected",
     state(true, true, true, NodeKind::Layout),
     {"mnuSongPreview", "mnuSongRename", "mnuSongDelete", "mnuSongsLink", "mnuLayoutRename",
      "mnuToolsTranspose", "mnuEditUndo", "mnuEditRedo", "mnuEditCopy", "mnuFormatOutdent",
      "mnuInsertLayoutMarker", "mnuFileCloseSong"},
     {}},
    {"SetListNodeSelected",
     state(true, true, true, NodeKind::SetList),
     {"mnuSetListPreview", "mnuSetListPrint", "mnuSetListExportPdf", "mnuSetListRename",
      "mnuSetListDelete", "mnuSetListEdit", "mnuSongsSetLists"},
     {"mnuLayoutRename"}},
    {"SetListsGroupSelected",
     state(true, false, false, NodeKind::SetListsGroup),
     {"mnuSetListEdit", "mnuSongsSetLists"},
     {"mnuSetListPreview", "mnuSetListPrint", "mnuSetListExportPdf", "mnuSetListRename",
      "mnuSetListDelete", "mnuSongRename"}},
    {"GroupNodeSelectedWithoutWindows",
     state(true, true, false, NodeKind::SongsGroup),
     {},
     {"mnuSongRename", "mnuLayoutRename"}},
};

class MenuStateTable : public ::testing::TestWithParam<StateCase>
{
};

// Asks the command table directly, without building a main window, so a failure points to the
// row's condition and not to the way menus are refreshed.
TEST_P(MenuStateTable, EnablesExactlyTheCommandsThatMakeSense)
{
    const StateCase& c = GetParam();
    for (const char* n : c.enabled)
        EXPECT_TRUE(enabledIn(n, c.in)) << n;
    for (const char* n : c.disabled)
        EXPECT_FALSE(enabledIn(n, c.in)) << n;
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuStateTable, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CommandRows, ToolbarButtonsFollowTheProjectAndTheWindows)
{
    const MenuInputs open = state(true, true, false, NodeKind::Project);
    // Print needs songs; the window buttons need a window; the rest are always on.
    EXPECT_TRUE(enabledIn("Print", open));
    EXPECT_FALSE(enabledIn("Cut", open));
    for (const char* b : {"newsong", "newlayout", "Save", "Help"})
        EXPECT_TRUE(enabledIn(b, open)) << b;
    // The opposite mix to the one above: a window but no songs. Print must go off and the editing
    // buttons on, which shows that the two conditions do not depend on each other.
    const MenuInputs window = state(true, false, true, NodeKind::None);
    EXPECT_FALSE(enabledIn("Print", window));
    for (const char* b : {"Preview", "Cut", "Copy", "Paste", "Undo", "Redo", "Bold", "Italic",
                          "Underline", "left", "center", "right", "indent", "outdent"})
        EXPECT_TRUE(enabledIn(b, window)) << b;
}

TEST(CommandRows, EveryRowHasAUniqueNameAndAHandler)
{
    // Shared by all the calls below, so a name used in a menu may not return in a popup or a
    // toolbar. Strings are stored, so equal names clash even when their pointers differ.
    std::set<std::string> names;
    const auto check = [&names](const std::vector<CommandRow>& rows) {
        for (const CommandRow& row : rows) {
            if (!row.name || !row.caption)
                continue; // a separator or a placeholder
            // insert() reports false in second when the name was already there.
            EXPECT_TRUE(names.insert(row.name).second) << "two rows named " << row.name;
            EXPECT_NE(row.handler, nullptr) << row.name;
        }
    };
    for (const CommandMenu& m : commandtable::menus())
        check(m.rows);
    check(commandtable::popup());
    check(commandtable::setListPopup());
    check(commandtable::startToolbar());
    check(commandtable::editingToolbar());
}

class Commands : public MainWindowFixture
{
protected:
    // Looks for the opening words that runCommand() puts before the text of an exception, wherever
    // the message stands in the list. Other messages are ignored.
    static bool hasUnexpectedError(const ScriptedInteraction& ui)
    {
        for (const auto& m : ui.messages)
            if (m.text.startsWith(QStringLiteral("An unexpected error occurred")))
                return true;
        return false;
    }
};

TEST_F(Commands, AccessKeysAreUniqueInEveryMenuButWhereTheCaptionsFixThem)
{
    // Song titles and recent files add entries with access keys of their own, so the menus are
    // filled before the keys are compared.
    showWithFullMenus(QStringLiteral("One"), QStringLiteral("Two"));
    // Both captions are fixed by the menu's own design; "&File" and "&Format" take
    // turns through MenuAccessKeys.
    const QStringList allowed{QStringLiteral("&File / &Format"),
                              QStringLiteral("&Print / Close &project")};
    // The two context menus are passed beside the menu bar so that their keys are compared too.
    // The lists must be equal, so a clash that disappears also fails and has to be taken out of
    // the allowed ones.
    EXPECT_EQ(testsupport::menuAccessKeyClashes(*main.menuBar(),
                                                {main.menu(QStringLiteral("mnuEditPopup")),
                                                 main.menu(QStringLiteral("mnuSetListPopup"))}),
              allowed);
}

TEST_F(Commands, EveryModalWindowOfACommandRunsThroughTheMainWindowsRunner)
{
    showWithNewProject();
    addSong(QStringLiteral("One"));
    QStringList shown;
    // Records the class of each dialog that reaches the runner. A window started in another way
    // would be missing from the list compared below.
    dialogAnswer = [&shown](QDialog& d) {
        shown << QString::fromLatin1(d.metaObject()->className());
    };

    trigger("mnuToolsContents");
    // The file name is queued first because the trigger runs the command to its end, including the
    // question for a file.
    ui.fileNames.push_back(path("lyrics.txt"));
    trigger("mnuToolsLyrics");
    ui.fileNames.push_back(path("chords.txt"));
    trigger("mnuToolsTextDocument");
    // Sends the failure signal by hand, so the path from a failed autosave to its dialog is tested
    // without waiting for the timer or breaking a file. It accounts for the frmOptions at the end
    // of the list.
    Q_EMIT main.autosaveTimer()->failed(QStringLiteral("The autosave copy could not be written."));
    EXPECT_EQ(shown, (QStringList{"frmContents", "frmTextFile", "frmTextFile", "frmOptions"}));

    // The preview's Print runs its dialogs through the same runner.
    trigger("mnuSongPreview");
    frmPreview* preview = main.findChild<frmPreview*>();
    ASSERT_NE(preview, nullptr);
    // An empty function would throw when called below, so this is checked first.
    ASSERT_TRUE(preview->runDialog);
    QDialog probe;
    probe.setObjectName(QStringLiteral("probe"));
    // The fixture's counter goes up only if the preview's runner leads to the same scripted one.
    // An unrelated dialog is enough to show that, with no need to print.
    const int before = dialogsRun;
    preview->runDialog(probe);
    EXPECT_EQ(dialogsRun, before + 1);
}

TEST_F(Commands, AHandlerThatThrowsShowsTheMessageAndTheProgramGoesOn)
{
    showWithNewProject();
    // The caption has an access key mark and dots, and the message must show the plain "Boom", so
    // the test covers the clean-up of the caption as well.
    static const CommandRow boom{"test", "&Boom...", {}, EnabledWhen::Always, [](CommandContext&) {
                                     throw std::runtime_error("boom");
                                 }};
    main.runCommand(boom);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("An unexpected error occurred while running the command \"Boom\".\n"
                             "boom"));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Critical);
    // For std::bad_alloc the message ends in a fixed sentence instead of the exception's own text,
    // which differs between standard libraries.
    static const CommandRow outOfMemory{
        "test", "Boom", {}, EnabledWhen::Always, [](CommandContext&) { throw std::bad_alloc(); }};
    main.runCommand(outOfMemory);
    // Messages add up over the test, so the second failure is at index 1.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[1].text.endsWith(QStringLiteral("There is not enough memory.")));
    // The window goes on working.
    EXPECT_TRUE(main.fProjectOpen);
    // Adding a song runs a real command with its dialog, which shows that the two exceptions left
    // nothing blocked.
    EXPECT_NE(addSong(QStringLiteral("After")), nullptr);
}

// Each way a command starts: a modal window that fails to run (as when memory runs
// out) ends in the message, and the next command works.
TEST_F(Commands, EveryEntryPointRunsGuarded)
{
    showWithNewProject();
    frmSong* song = addSong(QStringLiteral("One")); // the project now has changes
    ASSERT_NE(song, nullptr);
    main.RecentFiles.AddRecent(path("missing.sgb"));
    // Lyrics after the song's layout marker, where a new marker may go.
    song->songEditor()->moveCursor(QTextCursor::End);
    // Goes to a new line and types there, so the text cursor ends up behind the marker and not on
    // it.
    QTest::keyClick(song->songEditor(), Qt::Key_Return);
    QTest::keyClicks(song->songEditor(), QStringLiteral("la la"));
    // Set after the song is added, and thrown from within the running dialog, so the exception
    // passes through the command's handler on its way out. An entry that opens no dialog would
    // never reach it and would fail the message check below.
    dialogAnswer = [](QDialog&) { throw std::bad_alloc(); };

    QAction* recent = nullptr;
    // The recent entries share one object name, so the index property picks out the first, which
    // holds the path just added.
    for (QAction* a : main.menu(QStringLiteral("mnuFile"))->actions())
        if (a->objectName() == QLatin1String("mnuFileRecent") && a->property("index") == 0)
            recent = a;
    // value(0) gives a null pointer for an empty tool bar, which the checks below report.
    QAction* paneClose =
        main.projectPane()->findChild<QToolBar*>(QStringLiteral("Toolbar3"))->actions().value(0);
    ASSERT_NE(recent, nullptr);
    ASSERT_NE(paneClose, nullptr);
    const std::pair<const char*, QAction*> entries[] = {
        {"menu", main.action(QStringLiteral("mnuHelpAbout"))},
        {"start toolbar",
         main.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions().value(0)},
        {"editing toolbar", main.button(QStringLiteral("newsong"))},
        {"context menu", main.action(QStringLiteral("mnuPopupLayoutMarker"))},
        {"recent list", recent},
        {"project tree", paneClose},
    };
    for (const auto& [where, action] : entries) {
        SCOPED_TRACE(where);
        ASSERT_NE(action, nullptr);
        // Emptied for each entry, so a message left by the one before cannot make this one pass.
        ui.messages.clear();
        // The layout marker command depends on where the cursor stands, so each entry starts from
        // the same place.
        song->songEditor()->moveCursor(QTextCursor::End);
        action->trigger();
        EXPECT_TRUE(hasUnexpectedError(ui));
        // A command that fails half way must not have closed the project, and the next entries
        // need it open.
        EXPECT_TRUE(main.fProjectOpen);
    }
    // addSong() puts back the answer it found, so the throwing one is removed first and cannot
    // return after the song is added.
    dialogAnswer = {};
    EXPECT_NE(addSong(QStringLiteral("After")), nullptr);
}

} // namespace
