/*
 * Checks the main window's frame, start toolbar, recent items, stored settings and help window.
 * Each test gets a newly built window and shows it through showWithoutProject(), which waits until
 * start-up is done. Messages are collected in the scripted interaction, where the tests read them
 * back. Settings go through a sandboxed store, which a test can fill before showing the window or
 * read after closing it.
 */
#include "base/HelpTopics.h"
#include "base/Settings.h"
#include "base/UserInteraction.h"
#include "base/ui/frmHelp.h"
#include "shell/ui/mdiMain.h"
#include "support/SettingsSandbox.h"
#include "support/WaitFor.h"

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class MainWindow : public ::testing::Test
{
protected:
    // Shows the window with "open a file" as the start request; the scripted
    // open dialog is cancelled, so the window stays without a project.
    void showWithoutProject()
    {
        // Has to be set before show(), because the start request is carried out while the window
        // starts up.
        main.StartMode = mdiMain::AskForFile;
        main.show();
        WAIT_TRUE(main.activated());
    }
    QList<QAction*> recentItems() const
    {
        return main.findChildren<QAction*>(QStringLiteral("mnuFileRecent"));
    }

    // Member order matters: the sandbox and the interaction are built before the window that uses
    // them and destroyed after it.
    SettingsSandbox sandbox;
    ScriptedInteraction ui;
    // Static because it supplies a constructor argument for a member. It turns off the start-up
    // tip, whose dialog would otherwise come up in every test.
    static Settings quietSettings()
    {
        Settings s;
        s.StartupShowTips = false;
        return s;
    }
    mdiMain main{quietSettings(), ui};
};

TEST_F(MainWindow, FrameAndStartToolbar)
{
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Cantorelle"));
    EXPECT_TRUE(main.windowState() & Qt::WindowMaximized);
    auto* toolbar = main.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_NE(toolbar, nullptr);
    const QList<QAction*> buttons = toolbar->actions();
    // Exactly two are required before the list is indexed.
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->objectName(), QStringLiteral("New"));
    EXPECT_EQ(buttons[0]->toolTip(), QStringLiteral("New project"));
    EXPECT_EQ(buttons[1]->objectName(), QStringLiteral("Open"));
    EXPECT_EQ(buttons[1]->toolTip(), QStringLiteral("Open project"));

    showWithoutProject();
    EXPECT_TRUE(toolbar->isVisible());
    buttons[0]->trigger();
    EXPECT_TRUE(main.fProjectOpen);
    ASSERT_NE(main.CurrentProject, nullptr);
    EXPECT_GE(main.CurrentProject->LayoutCount(), 1);
    EXPECT_FALSE(toolbar->isVisible());
}

TEST_F(MainWindow, RecentItemsFollowTheStore)
{
    {
        // The window object already exists here, so the entry shows up only because the store is
        // read at or after show(). The block releases the store first.
        auto store = OpenSettingsStore();
        store->setValue(QStringLiteral("Recent songbooks/Recent1"),
                        QStringLiteral("/songs/Sunday.sgb"));
    }
    showWithoutProject();
    const QList<QAction*> items = recentItems();
    // Four slots for files and a separator; unused slots exist but stay hidden.
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&1 /songs/Sunday.sgb"));
    EXPECT_TRUE(items[0]->isVisible());
    EXPECT_FALSE(items[1]->isVisible());
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_TRUE(items[4]->isVisible());

    // Choosing a recent entry whose file is gone reports it and keeps the entry.
    items[0]->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Cantorelle could not open the project file.")));
    EXPECT_EQ(main.RecentFiles.FileName(0), QStringLiteral("/songs/Sunday.sgb"));
}

TEST_F(MainWindow, ClosingWritesTheSettings)
{
    showWithoutProject();
    main.AppSettings.HSCX = 1234.0f;
    main.AppSettings.Maximized = true;
    main.close();
    // Read through a newly opened store, so the values must have been written by close().
    const Settings back = LoadSettings(*OpenSettingsStore(), QString());
    EXPECT_FLOAT_EQ(back.HSCX, 1234.0f);
    EXPECT_TRUE(back.Maximized);
}

TEST_F(MainWindow, HelpShowsTheTopicOfTheContextNumber)
{
    showWithoutProject();
    main.ShowHelpTopic(HelpContext::Print);
    auto* help = main.findChild<frmHelp*>(QStringLiteral("frmHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->currentTopicFile().endsWith(QStringLiteral("help/1100.html")));

    // A second request reuses the same window.
    main.ShowHelpTopic(HelpContext::Contents);
    // Searched by type without a name, so a second help window would be counted whatever it is
    // called.
    EXPECT_EQ(main.findChildren<frmHelp*>().size(), 1);
    EXPECT_TRUE(help->currentTopicFile().endsWith(QStringLiteral("help/1000.html")));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(MainWindow, MissingHelpTopicIsReported)
{
    showWithoutProject();
    main.ShowHelpTopic(9999);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("9999")));
    // A missing topic must not leave an empty help window behind.
    EXPECT_EQ(main.findChild<frmHelp*>(), nullptr);
}

} // namespace
