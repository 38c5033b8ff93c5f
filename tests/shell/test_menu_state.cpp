// Which menus and toolbars the main window shows, for each state it can be in (which
// commands it enables: tests/shell/ui/test_command_rows.cpp, over the command rows).
#include "shell/MenuState.h"
#include "support/MenuInputs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A function pointer carries no default arguments, so each call has to pass all four inputs.
const auto state = testsupport::menuInputs;

TEST(MenuState, MenusAndToolbarsFollowTheProject)
{
    const char* projectMenus[] = {"mnuEdit",   "mnuLayoutS", "mnuSongs",
                                  "mnuWindow", "mnuInsert",  "mnuFormat"};
    // The two toolbars swap places: the first shows with no project, the second once one is open.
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
    EXPECT_FALSE(open.formatBoxesEnabled);
    // An open project with its own node selected leaves the format boxes off; here the third input
    // is set, no node is selected, and they come on.
    EXPECT_TRUE(computeCommandStates(state(true, false, true, NodeKind::None)).formatBoxesEnabled);
}

TEST(MenuState, NodeKindsFromKeys)
{
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("Sbproject")), NodeKind::Project);
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("Sbsongs")), NodeKind::SongsGroup);
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("Sblayouts")), NodeKind::LayoutsGroup);
    // The prefix decides, not the rest: a song titled like the songs group's key is still a song.
    // A prefix with an empty title also counts, as the next line shows.
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("SONG_Sbsongs")), NodeKind::Song);
    EXPECT_EQ(nodeKindOfKey(QStringLiteral("LAYOUT_")), NodeKind::Layout);
    EXPECT_EQ(nodeKindOfKey(QString()), NodeKind::None);
}

} // namespace
