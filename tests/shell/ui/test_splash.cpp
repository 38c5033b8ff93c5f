/*
 * Drives the start-up dialog with simulated clicks and keys and checks what it asks of the main
 * window. The fixture redirects the settings store, builds a main window with scripted answers and
 * then shows the dialog on it. A test first stores its recent files, if it needs some, then calls
 * open(), picks a choice and confirms it. Confirming only records the request in StartMode and
 * StartFile; waitForStart() then runs the event loop until the main window has acted on it.
 * Results such as CurrentProject and the scripted messages are therefore read after that wait.
 */
#include "base/Settings.h"
#include "base/UserInteraction.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdiMain.h"
#include "support/SettingsSandbox.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using testsupport::child;

namespace {

const QString kSection = QStringLiteral("Recent songbooks/Recent");

// A main window and its start-up dialog over a private settings store, with
// scripted answers to every question.
class Splash : public ::testing::Test
{
protected:
    // Call this before open(), so that the entries are in the store when the dialog fills its
    // list.
    void storeRecent(const QStringList& entries)
    {
        auto s = OpenSettingsStore();
        // Keys count from 1 while the list counts from 0: two entries are stored as Recent1 and
        // Recent2 in the group "Recent songbooks".
        for (int i = 0; i < entries.size(); ++i)
            s->setValue(kSection + QString::number(i + 1), entries[i]);
    }
    frmSplash& open(const QString& commandLine = QString())
    {
        // No tip dialog at start: it would wait for an answer.
        Settings settings;
        settings.StartupShowTips = false;
        main = std::make_unique<mdiMain>(settings, ui);
        // Set before the dialog is built, because the command line decides which controls it gets.
        main->Startup.CommandLine = commandLine;
        splash = std::make_unique<frmSplash>(*main);
        splash->show();
        return *splash;
    }
    void clickOk() { QTest::mouseClick(child<QToolButton>(*splash, "cmdOk"), Qt::LeftButton); }
    // The main window acts on the start request once it has become active.
    bool waitForStart()
    {
        // qWaitFor keeps processing events while it polls, and gives false if the window is still
        // not activated after 3 seconds.
        return QTest::qWaitFor([&] { return main->activated(); }, 3000);
    }

    // The order matters: the sandbox is built first, so the store is redirected before anything
    // opens it. Destruction runs backwards, so the dialog goes before the main window it refers
    // to.
    SettingsSandbox sandbox;
    ScriptedInteraction ui;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<frmSplash> splash;
};

TEST_F(Splash, FirstRunOffersOnlyANewOrExistingProject)
{
    open();
    EXPECT_FALSE(splash->isShortForm());
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("Cantorelle"));
    EXPECT_EQ(child<QLabel>(*splash, "lblVersion")->text(), QStringLiteral("version 2.1.6"));
    EXPECT_FALSE(child<QRadioButton>(*splash, "optRecent")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(*splash, "cmbRecent")->isVisible());
    EXPECT_TRUE(child<QRadioButton>(*splash, "optNew")->isChecked());

    // No recent files are stored here, so OK confirms the preselected new project. The next four
    // checks need no event loop: the click itself records the request and swaps the windows.
    clickOk();
    EXPECT_TRUE(main->Startup.fStarted);
    EXPECT_EQ(main->StartMode, mdiMain::NewEmpty);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(main->isVisible());
    ASSERT_TRUE(waitForStart());
    ASSERT_NE(main->CurrentProject, nullptr);
    EXPECT_TRUE(main->fProjectOpen);
    // Toolbar1 is hidden once a project is open; the test of a missing file below finds it visible
    // when none opened.
    EXPECT_FALSE(main->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
}

TEST_F(Splash, RecentListShowsFileNamesAndOpensTheStoredPath)
{
    // Two different folders, so the names shown in the list do not reveal the paths that must be
    // opened.
    storeRecent(
        {QStringLiteral("/songs/first/Christmas.sgb"), QStringLiteral("/songs/second/Sunday.sgb")});
    open();
    auto* list = child<QComboBox>(*splash, "cmbRecent");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Christmas.sgb"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("Sunday.sgb"));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(child<QRadioButton>(*splash, "optRecent")->isChecked());

    // Picks the entry that is not preselected: index 1 has to lead back to the second stored path,
    // not the first.
    list->setCurrentIndex(1);
    clickOk();
    EXPECT_EQ(main->StartMode, mdiMain::OpenStartFile);
    EXPECT_EQ(main->StartFile, QStringLiteral("/songs/second/Sunday.sgb"));

    // The file does not exist: the failure is reported and no project opens.
    ASSERT_TRUE(waitForStart());
    // An assertion rather than an expectation, since the next lines index messages[0].
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Cantorelle could not open the project file.\n\n")));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    EXPECT_EQ(main->CurrentProject, nullptr);
    EXPECT_TRUE(main->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
}

TEST_F(Splash, ChoicesShowAndHideTheRecentList)
{
    // One stored entry is enough to enable optRecent; with an empty list the click on it below
    // would have no effect.
    storeRecent({QStringLiteral("/a.sgb")});
    open();
    auto* list = child<QComboBox>(*splash, "cmbRecent");
    QTest::mouseClick(child<QRadioButton>(*splash, "optExisting"), Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
    QTest::mouseClick(child<QRadioButton>(*splash, "optRecent"), Qt::LeftButton);
    EXPECT_TRUE(list->isVisible());
    QTest::mouseClick(child<QRadioButton>(*splash, "optNew"), Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(Splash, LoadExistingAsksForAFile)
{
    open();
    QTest::mouseClick(child<QRadioButton>(*splash, "optExisting"), Qt::LeftButton);
    clickOk();
    EXPECT_EQ(main->StartMode, mdiMain::AskForFile);
    ASSERT_TRUE(waitForStart());
    // The scripted open dialog was cancelled: nothing opens and nothing is said.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(main->CurrentProject, nullptr);
}

TEST_F(Splash, DoubleClickOnAChoiceIsOk)
{
    storeRecent({QStringLiteral("/a.sgb")});
    open();
    // With a recent file stored, optRecent is the initial choice, so NewEmpty shows that the
    // double click selected optNew as well as confirming it.
    QTest::mouseDClick(child<QRadioButton>(*splash, "optNew"), Qt::LeftButton);
    EXPECT_TRUE(main->Startup.fStarted);
    EXPECT_EQ(main->StartMode, mdiMain::NewEmpty);
    EXPECT_FALSE(splash->isVisible());
}

TEST_F(Splash, EnterIsOk)
{
    storeRecent({QStringLiteral("/x/a.sgb")});
    open();
    // The key goes to the dialog itself and no choice was touched, so the preselected first recent
    // file is the one requested.
    QTest::keyClick(splash.get(), Qt::Key_Return);
    EXPECT_EQ(main->StartMode, mdiMain::OpenStartFile);
    EXPECT_EQ(main->StartFile, QStringLiteral("/x/a.sgb"));
}

TEST_F(Splash, CommandLineGivesTheShortFormAndOpensThatFile)
{
    storeRecent({QStringLiteral("/a.sgb")});
    // The quotes keep a path with a space together and must be gone from StartFile. The command
    // line also wins over the stored recent file.
    open(QStringLiteral("\"/tmp/My Songs.sgb\""));
    EXPECT_TRUE(splash->isShortForm());
    // A null result means that the short form does not create these controls at all, rather than
    // hiding them.
    EXPECT_EQ(splash->findChild<QRadioButton*>(QStringLiteral("optRecent")), nullptr);
    EXPECT_EQ(splash->findChild<QComboBox*>(QStringLiteral("cmbRecent")), nullptr);
    clickOk();
    EXPECT_EQ(main->StartMode, mdiMain::OpenStartFile);
    EXPECT_EQ(main->StartFile, QStringLiteral("/tmp/My Songs.sgb"));
}

TEST_F(Splash, CloseBoxShowsNoMainWindow)
{
    open();
    splash->close();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(main->Startup.fStarted);
}

TEST_F(Splash, AboutBoxIsShortAndKeepsTheStartRequest)
{
    storeRecent({QStringLiteral("/a.sgb")});
    open();
    QTest::mouseClick(child<QRadioButton>(*splash, "optExisting"), Qt::LeftButton);
    clickOk();
    ASSERT_TRUE(waitForStart());

    // Stays false unless the timer below really meets the about box, so a dialog that never
    // appears fails the test.
    bool sawShortForm = false;
    // ShowAbout() blocks in a modal loop, so the timer is queued first and fires inside that loop,
    // where the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<frmSplash*>(QApplication::activeModalWidget());
        ASSERT_NE(about, nullptr);
        sawShortForm = about->isShortForm() && !about->findChild<QRadioButton*>();
        // Closes the box, which lets ShowAbout() return.
        QTest::mouseClick(about->findChild<QToolButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    });
    main->ShowAbout();
    EXPECT_TRUE(sawShortForm);
    EXPECT_EQ(main->StartMode, mdiMain::AskForFile);
    EXPECT_EQ(main->StartFile, QString());
}

} // namespace
