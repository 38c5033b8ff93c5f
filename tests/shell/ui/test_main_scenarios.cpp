// Whole scenarios through the main window: projects, songs, layouts, song windows,
// saving and the save prompt, answered through the scripted user interaction.
#include "MainWindowFixture.h"

#include "editor/ui/SongTextEdit.h"
#include "model/ProjectBuilder.h"
#include "model/ui/frmSave.h"
#include "shell/Autosave.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QToolBar>

namespace {

using Answer = UserInteraction::Answer;

// Adds typed input and a scripted save prompt to the fixture. Answers are queued before the action
// that asks for them: ui.answers for questions, ui.fileNames for file dialogs, dialogAnswer for
// whole dialogs. What the program said is then read from ui.messages and dialogsRun.
class Scenario : public MainWindowFixture
{
protected:
    void typeInto(frmSong* w, const QString& text)
    {
        // Key clicks go through the editor's own input handling, so the change tracking the tests
        // check is set off as it is by a user; setting the text directly would skip that path.
        w->songEditor()->setFocus();
        QTest::keyClicks(w->songEditor(), text);
    }
    // The save prompt answered by pressing one of its buttons.
    void answerSavePrompt(const char* button, std::function<void(frmSave&)> before = {})
    {
        // Both arguments are captured by value because the lambda runs later, when the dialog
        // opens, after this function has returned.
        dialogAnswer = [button, before](QDialog& d) {
            // Casting to a reference throws if some other dialog turns up, so a wrong dialog
            // cannot pass for the save prompt.
            auto& prompt = dynamic_cast<frmSave&>(d);
            if (before)
                before(prompt);
            // The click comes after the callback, because it may end the prompt and the callback
            // still needs it open.
            prompt.findChild<QPushButton*>(QLatin1String(button))->click();
        };
    }
};

TEST_F(Scenario, NewProjectShowsTreeMenusAndToolbars)
{
    showWithoutProject();
    // A menu's own visibility only tells whether it is popped up; whether it appears in the menu
    // bar is a property of its menuAction().
    EXPECT_FALSE(main.menu(QStringLiteral("mnuSongs"))->menuAction()->isVisible());
    EXPECT_TRUE(main.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
    trigger("mnuFileNew");
    ASSERT_TRUE(main.fProjectOpen);
    EXPECT_TRUE(main.projectPane()->isVisible());
    EXPECT_FALSE(main.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
    EXPECT_TRUE(main.findChild<QToolBar*>(QStringLiteral("Toolbar2"))->isVisible());
    EXPECT_TRUE(main.menu(QStringLiteral("mnuSongs"))->menuAction()->isVisible());

    QTreeWidgetItem* root = tree()->topLevelItem(0);
    // The checks below dereference root, so a missing tree root has to end the test here.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("My Songbook"));
    EXPECT_EQ(tree()->currentItem(), root);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Songs"));
    EXPECT_EQ(root->child(0)->childCount(), 0);
    EXPECT_EQ(root->child(1)->text(0), QStringLiteral("Layouts"));
    EXPECT_EQ(root->child(1)->childCount(), main.CurrentProject->LayoutCount());
    // The comparison with LayoutCount() would also hold if both were zero; this rules that out.
    EXPECT_GE(root->child(1)->childCount(), 1);
    EXPECT_FALSE(enabled("mnuFilePrint"));
    EXPECT_TRUE(enabled("mnuToolsImport"));
    EXPECT_FALSE(enabled("mnuSongDelete"));
}

TEST_F(Scenario, SongWindowsOpenOnceAndKeepGrowingNumbers)
{
    showWithNewProject();
    frmSong* first = addSong(QStringLiteral("Amazing"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Amazing"));
    // Windows are filed under "ID" plus a running number that starts at 0, not under their titles.
    EXPECT_EQ(main.ChildWindows.item(QStringLiteral("ID0")), first);
    EXPECT_EQ(groupTexts(0), QStringList{QStringLiteral("Amazing")});
    EXPECT_EQ(tree()->currentItem()->text(0), QStringLiteral("Amazing"));
    EXPECT_FALSE(first->fChanged) << "loading is not a change";
    EXPECT_TRUE(enabled("mnuEditCut"));
    EXPECT_TRUE(enabled("mnuFilePrint"));

    // Opening the same title again brings the window forward.
    EXPECT_EQ(main.OpenSongWindow(QStringLiteral("Amazing")), first);
    EXPECT_EQ(main.ChildWindows.count(), 1);

    frmSong* second = addSong(QStringLiteral("Blessed"));
    EXPECT_EQ(main.ChildWindows.item(QStringLiteral("ID1")), second);
    second->close();
    // A closed window may leave the collection only once events are processed, so the count is
    // waited for instead of read straight after close().
    WAIT_EQ(main.ChildWindows.count(), 1);
    first->close();
    WAIT_TRUE(main.ChildWindows.isEmpty());
    EXPECT_FALSE(enabled("mnuEditCut"));

    // Numbers are never reused within a run.
    main.OpenSongWindow(QStringLiteral("Amazing"));
    // "Amazing" had ID0 and "Blessed" ID1. Both are closed, yet the reopened window gets ID2, so
    // the number does not follow from how many windows are open.
    EXPECT_EQ(main.ChildWindows.keys(), QStringList{QStringLiteral("ID2")});
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Scenario, AMaximizedFirstWindowFillsTheAreaAndCascadeKeepsWindowsReadable)
{
    // Has to be set before the first song window opens, since that window takes its state from it.
    main.AppSettings.Maximized = true;
    showWithNewProject();
    auto* area = main.findChild<QMdiArea*>(QStringLiteral("mdiArea"));
    frmSong* first = addSong(QStringLiteral("Amazing"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isMaximized());
    EXPECT_EQ(first->geometry(), area->viewport()->rect());
    // Opening the window must leave the stored preference as it was.
    EXPECT_TRUE(main.AppSettings.Maximized);

    addSong(QStringLiteral("Blessed"));
    addSong(QStringLiteral("Come"));
    trigger("mnuWindowCascade");
    const QRect room = area->viewport()->rect();
    const QList<QMdiSubWindow*> windows = area->subWindowList();
    // Besides checking the count, this guards the max_element call below, whose result could not
    // be dereferenced for an empty set.
    ASSERT_EQ(windows.size(), 3);
    // A set drops duplicates, so three entries for three windows prove that no two share a left
    // edge.
    QSet<int> lefts;
    for (QMdiSubWindow* w : windows) {
        EXPECT_FALSE(w->isMaximized());
        EXPECT_TRUE(room.contains(w->geometry())) << w->windowTitle().toStdString();
        // Cascading must not shrink windows to fit: in a room 900 wide and 600 high, each has to
        // be at least 600 by 400.
        EXPECT_GE(w->width(), room.width() * 2 / 3) << w->windowTitle().toStdString();
        EXPECT_GE(w->height(), room.height() * 2 / 3) << w->windowTitle().toStdString();
        lefts.insert(w->x());
    }
    EXPECT_EQ(lefts.size(), 3) << "each window one step right of the one before";
    // The active window is the one furthest right, the last step of the cascade, so no other
    // window covers it.
    EXPECT_EQ(area->activeSubWindow()->x(), *std::max_element(lefts.begin(), lefts.end()));
}

TEST_F(Scenario, EditingKeepsTheWorkingCopyAndClosingAsks)
{
    showWithNewProject();
    frmSong* w = addSong(QStringLiteral("Amazing"));
    // Cleared so that the check after answering No shows what closing did to the flag, not what
    // adding the song did.
    main.CurrentProject->Changed = false;
    // Fetched while the window is open: the checks after closing read the song through this
    // pointer, because w is no longer usable then.
    const SongPtr song = w->Song;
    const QString committed = song->Text();
    typeInto(w, QStringLiteral("la la"));
    w->copyrightBox()->setText(QStringLiteral("(c) 2026"));
    EXPECT_TRUE(w->fChanged);
    // A song holds two versions. Typing reaches EditText() and EditCopyright() at once, while
    // Text() keeps the committed words until the change is accepted.
    EXPECT_TRUE(song->EditText().contains(QStringLiteral("la la")));
    EXPECT_EQ(song->EditCopyright(), QStringLiteral("(c) 2026"));
    EXPECT_EQ(song->Text(), committed);

    // Cancel keeps the window and its changes.
    ui.answers.push_back(Answer::Cancel);
    w->close();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("'Amazing' has changed.  Do you want to update these changes in "
                             "your project?"));
    EXPECT_EQ(ui.messages[0].buttons, UserInteraction::Buttons::YesNoCancel);
    // Read at once, without waiting, because a cancelled close must not remove the window at all.
    EXPECT_EQ(main.ChildWindows.count(), 1);
    EXPECT_TRUE(w->fChanged);

    // No leaves the committed text and the project's flag alone.
    ui.answers.push_back(Answer::No);
    w->close();
    WAIT_TRUE(main.ChildWindows.isEmpty());
    EXPECT_EQ(song->Text(), committed);
    EXPECT_FALSE(main.CurrentProject->Changed);

    // Yes commits and marks the project changed; reopening shows the text.
    w = main.OpenSongWindow(QStringLiteral("Amazing"));
    // The reopened window is filled from the committed text, so the words refused with No must not
    // come back.
    EXPECT_FALSE(w->rtfText()->toPlainText().contains(QStringLiteral("la la")));
    typeInto(w, QStringLiteral("hallelujah"));
    ui.answers.push_back(Answer::Yes);
    w->close();
    WAIT_TRUE(main.ChildWindows.isEmpty());
    EXPECT_TRUE(song->Text().contains(QStringLiteral("hallelujah")));
    EXPECT_TRUE(main.CurrentProject->Changed);
    w = main.OpenSongWindow(QStringLiteral("Amazing"));
    EXPECT_TRUE(w->rtfText()->toPlainText().contains(QStringLiteral("hallelujah")));
    // characterCount() includes the final paragraph separator, so the last caret position is one
    // less: a document holding just "hallelujah" counts 11 characters and ends at position 10.
    EXPECT_EQ(w->rtfText()->textCursor().position(), w->rtfText()->document()->characterCount() - 1)
        << "the caret starts at the end";

    // A window only looked at closes without a question.
    const size_t asked = ui.messages.size();
    w->close();
    WAIT_TRUE(main.ChildWindows.isEmpty());
    // The messages from the earlier closes are still in the list, so the size is compared with the
    // one noted before, not with zero.
    EXPECT_EQ(ui.messages.size(), asked);
}

TEST_F(Scenario, SaveAsksForAPathOnceAndReopens)
{
    showWithNewProject();
    frmSong* w = addSong(QStringLiteral("Amazing"));
    typeInto(w, QStringLiteral("sung words"));

    // Cancelling the file dialog saves nothing and says nothing.
    trigger("mnuFileSave");
    // No file name was queued, which the scripted dialog treats as a cancel, so the project must
    // still be without a path.
    EXPECT_TRUE(main.CurrentProject->Path.isEmpty());
    EXPECT_TRUE(ui.messages.empty());
    // With no recent songbook the title is offered in the home folder.
    ASSERT_EQ(ui.fileDialogStarts.size(), 1u);
    EXPECT_EQ(QFileInfo(ui.fileDialogStarts[0]).absolutePath(), QDir::homePath());

    ui.fileNames.push_back(path("book"));
    trigger("mnuFileSave");
    EXPECT_EQ(main.CurrentProject->Path, path("book.sgb")) << "the default extension is added";
    EXPECT_TRUE(QFile::exists(path("book.sgb")));
    // The words were typed before saving and never confirmed on their own; Save moves them from
    // the working copy into the song.
    EXPECT_FALSE(w->fChanged) << "saving commits the open windows";
    EXPECT_EQ(main.RecentFiles.FileName(0), path("book.sgb"));

    // A second project replaces it without a question: nothing is unsaved.
    w->close();
    WAIT_TRUE(main.ChildWindows.isEmpty());
    trigger("mnuFileNew");
    // The save prompt would count as a dialog, so zero shows that New found nothing to ask about.
    EXPECT_EQ(dialogsRun, 0);
    EXPECT_EQ(main.CurrentProject->SongCount(), 0);
    // Its first save is offered beside the book saved before.
    trigger("mnuFileSave");
    EXPECT_EQ(QFileInfo(ui.fileDialogStarts.back()).absolutePath(),
              QFileInfo(path("book.sgb")).absolutePath());
    EXPECT_TRUE(ui.fileDialogStarts.back().endsWith(QStringLiteral(".sgb")));

    // The recent item opens the saved book again, with the song's text.
    main.findChildren<QAction*>(QStringLiteral("mnuFileRecent"))[0]->trigger();
    // Asserted first, because the song looked up next would otherwise be sought in the empty
    // second project.
    ASSERT_EQ(main.CurrentProject->Path, path("book.sgb"));
    w = main.OpenSongWindow(QStringLiteral("Amazing"));
    ASSERT_NE(w, nullptr);
    // The first project has been replaced, so these words can only have come from the file.
    EXPECT_TRUE(w->rtfText()->toPlainText().contains(QStringLiteral("sung words")));
}

TEST_F(Scenario, FailedSaveKeepsThePathAndSaysWhy)
{
    showWithNewProject();
    // The folder is never created, so writing the file has to fail.
    ui.fileNames.push_back(path("missing-folder/book.sgb"));
    trigger("mnuFileSaveAs");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Cantorelle could not save the project file.\n\n")));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    // The project takes over the chosen path although nothing was written there.
    EXPECT_EQ(main.CurrentProject->Path, path("missing-folder/book.sgb"));
    EXPECT_TRUE(main.fProjectOpen);
}

TEST_F(Scenario, SavePromptNoDropsEverythingAndCancelKeepsEverything)
{
    showWithNewProject();
    frmSong* edited = addSong(QStringLiteral("Amazing"));
    typeInto(edited, QStringLiteral("edit"));
    // Opened but not typed into, so it has nothing to save and must not appear in the prompt's
    // list.
    addSong(QStringLiteral("Viewed"));

    // Cancel: the unchanged window is closed already, the edited one stays.
    answerSavePrompt("cmdCancel", [](frmSave& prompt) {
        QListWidget* list = prompt.list();
        // ASSERT only leaves this lambda, not the test. The Cancel button is still pressed
        // afterwards, so the prompt does not stay open after a failure.
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Songbook 'My Songbook'"));
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("     Amazing"));
        EXPECT_TRUE(list->item(1)->isSelected());
        // The songbook entry cannot be deselected.
        list->item(0)->setSelected(false);
        EXPECT_TRUE(list->item(0)->isSelected());
    });
    EXPECT_FALSE(main.CloseProject());
    EXPECT_EQ(dialogsRun, 1);
    EXPECT_TRUE(main.fProjectOpen);
    // Two windows were open. "Viewed" is closed before the prompt is answered, and cancelling does
    // not bring it back.
    WAIT_EQ(main.ChildWindows.count(), 1);
    EXPECT_TRUE(edited->fChanged);

    // Exit cancelled the same way keeps the program running.
    main.close();
    // The answer installed above is still in place, so the prompt raised by closing the main
    // window gets the same list checks and the same Cancel.
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.fProjectOpen);

    // Replaces the cancelling answer; without this the close below would be refused again.
    answerSavePrompt("cmdNo");
    trigger("mnuFileCloseProject");
    EXPECT_FALSE(main.fProjectOpen);
    EXPECT_EQ(main.CurrentProject, nullptr); // closing lets the project go
    EXPECT_EQ(main.openProject(), nullptr);
    WAIT_TRUE(main.ChildWindows.isEmpty());
    EXPECT_TRUE(main.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
    EXPECT_FALSE(main.menu(QStringLiteral("mnuSongs"))->menuAction()->isVisible());
}

TEST_F(Scenario, SavePromptYesKeepsOnlyTheChosenSongsAndAsksForAPath)
{
    showWithNewProject();
    frmSong* keep = addSong(QStringLiteral("Keep"));
    typeInto(keep, QStringLiteral("kept words"));
    frmSong* drop = addSong(QStringLiteral("Drop"));
    typeInto(drop, QStringLiteral("dropped words"));

    // The first Yes meets a cancelled path question: the prompt stays open with
    // every window closed; the second Yes saves.
    int presses = 0;
    // Capturing by reference works here because CloseProject() runs the lambda while this test's
    // locals are still alive.
    dialogAnswer = [&](QDialog& d) {
        auto& prompt = dynamic_cast<frmSave&>(d);
        // Item 0 is the songbook, item 1 "Keep" and item 2 "Drop", so this takes the edits to
        // "Drop" out of the save.
        prompt.list()->item(2)->setSelected(false);
        auto* yes = prompt.findChild<QPushButton*>(QStringLiteral("cmdYes"));
        yes->click();
        ++presses;
        EXPECT_NE(prompt.result(), QDialog::Accepted);
        EXPECT_TRUE(main.ChildWindows.windows().empty());
        // Queued only between the two clicks: the first Yes finds no name and counts as cancelled,
        // the second gets this path.
        ui.fileNames.push_back(path("prompt.sgb"));
        yes->click();
        ++presses;
    };
    EXPECT_TRUE(main.CloseProject());
    // Counts clicks that returned. Two means one run of the lambda got through both, so the prompt
    // was not raised a second time.
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(main.fProjectOpen);

    // Loaded into a separate project, so the checks see what was written and not what the window
    // still holds in memory.
    SbProject back = testsupport::loaded(path("prompt.sgb"));
    EXPECT_TRUE(back.Song(QStringLiteral("Keep"))->Text().contains(QStringLiteral("kept words")));
    // The song "Drop" itself is still in the file; only its unconfirmed words are left out.
    EXPECT_FALSE(
        back.Song(QStringLiteral("Drop"))->Text().contains(QStringLiteral("dropped words")));
    EXPECT_EQ(main.RecentFiles.FileName(0), path("prompt.sgb"));
}

TEST_F(Scenario, SavePromptYesThatFailsSaysWhyAndStaysOpen)
{
    showWithNewProject();
    addSong(QStringLiteral("Amazing"));
    ui.fileNames.push_back(path("missing-folder/book.sgb"));
    // The callback presses Yes, which fails on the missing folder. The helper then presses Cancel,
    // which can only work if the prompt is still open, and so ends it.
    answerSavePrompt("cmdCancel", [](frmSave& prompt) {
        prompt.findChild<QPushButton*>(QStringLiteral("cmdYes"))->click();
        EXPECT_NE(prompt.result(), QDialog::Accepted);
    });
    EXPECT_FALSE(main.CloseProject());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(QStringLiteral("Cantorelle could not save the file.\n\n")))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    EXPECT_TRUE(main.fProjectOpen);
    // An empty name means the list has no first entry: a path that could not be written is not
    // remembered.
    EXPECT_EQ(main.RecentFiles.FileName(0), QString());
}

TEST_F(Scenario, RecentListFollowsOpensAndSaves)
{
    for (const char* name : {"a.sgb", "b.sgb", "c.sgb"})
        testsupport::writeProject(path(name), {QString::fromLatin1(name)});
    showWithoutProject();
    main.OpenProject(path("a.sgb"));
    main.OpenProject(path("b.sgb"));
    ui.fileNames.push_back(path("c.sgb"));
    trigger("mnuFileOpen");
    // The newest comes first, so opening a, b, c gives c, b, a, whether a file came through
    // OpenProject() or the dialog.
    EXPECT_EQ(main.RecentFiles.FileName(0), path("c.sgb"));
    EXPECT_EQ(main.RecentFiles.FileName(1), path("b.sgb"));
    EXPECT_EQ(main.RecentFiles.FileName(2), path("a.sgb"));
    // Reopening the oldest moves it to the front; the menu shows the new order.
    main.findChildren<QAction*>(QStringLiteral("mnuFileRecent"))[2]->trigger();
    EXPECT_EQ(main.CurrentProject->Path, path("a.sgb"));
    const QList<QAction*> items = main.findChildren<QAction*>(QStringLiteral("mnuFileRecent"));
    // Only the chosen entry moves: c, b, a becomes a, c, b. The ends of the texts are compared
    // because each item starts with its number.
    EXPECT_TRUE(items[0]->text().endsWith(QStringLiteral("a.sgb")));
    EXPECT_TRUE(items[1]->text().endsWith(QStringLiteral("c.sgb")));
    EXPECT_TRUE(items[2]->text().endsWith(QStringLiteral("b.sgb")));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dialogsRun, 0) << "nothing was unsaved";
}

TEST_F(Scenario, AFailedOpenLeavesNoProjectAndACancelledOneChangesNothing)
{
    showWithNewProject();
    // An empty file name stands for a cancelled dialog.
    ui.fileNames.push_back(QString());
    trigger("mnuFileOpen");
    EXPECT_TRUE(main.fProjectOpen);
    EXPECT_TRUE(ui.messages.empty());

    // The file exists but cannot be read as a project, so the failure arises while loading and not
    // while looking for the file.
    testsupport::writeFile(path("broken.sgb"), "/Zelvo Software/Cantorelle/\x01");
    main.OpenProject(path("broken.sgb"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Cantorelle could not open the project file.\n\n")));
    // The project that was open before is gone too; a failed open does not fall back to it.
    EXPECT_FALSE(main.fProjectOpen);
    EXPECT_TRUE(main.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
    EXPECT_FALSE(enabled("mnuFileSave"));
}

TEST_F(Scenario, TitlesUsedTwiceInAFileAreBothKept)
{
    {
        // The file is built without the main window, in a block of its own, so this project is
        // gone before the window opens the file.
        SbProject p;
        p.AddNewSong(
            testsupport::makeSong(QStringLiteral("Grace"), QStringLiteral("{\\rtf1 one}")));
        p.AddNewSong(
            testsupport::makeSong(QStringLiteral("grace"), QStringLiteral("{\\rtf1 two}")));
        p.AddNewLayout(testsupport::makeLayout(QStringLiteral("L")));
        p.Path = path("twice.sgb");
        ASSERT_TRUE(p.Save(false, false));
    }
    showWithoutProject();
    main.OpenProject(path("twice.sgb"));
    ASSERT_TRUE(main.fProjectOpen);
    // Titles that differ only in case count as the same. The first keeps its title and the later
    // one gets " (2)", with its own spelling kept. The extra parentheses stop the macro from
    // splitting the list at its comma.
    EXPECT_EQ(groupTexts(0), (QStringList{QStringLiteral("Grace"), QStringLiteral("grace (2)")}));
    // The renames are a report's rows, which scroll however many there are.
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(ui.reports.size(), 1u);
    EXPECT_EQ(
        ui.reports[0].list.rows,
        std::vector<QStringList>{{QStringLiteral("Song 'grace' was renamed to 'grace (2)'.")}});
    frmSong* second = main.OpenSongWindow(QStringLiteral("grace (2)"));
    ASSERT_NE(second, nullptr);
    // The second song must keep its own text under the new title, not take over that of the first.
    EXPECT_EQ(second->rtfText()->toPlainText(), QStringLiteral("two"));
    EXPECT_TRUE(main.CurrentProject->Changed) << "the new title is saved on request";
}

TEST_F(Scenario, WindowMenuTilesAndListsTheWindows)
{
    showWithNewProject();
    // A fixed size gives cascading and tiling the same room on any screen.
    main.resize(1000, 700);
    frmSong* a = addSong(QStringLiteral("A"));
    frmSong* b = addSong(QStringLiteral("B"));
    // New windows cascade, each wholly inside the client area.
    const QRect area = main.mdiArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(a->geometry())) << a->geometry().x() << "," << a->geometry().width();
    EXPECT_TRUE(area.contains(b->geometry())) << b->geometry().x() << "," << b->geometry().width();
    EXPECT_GT(b->geometry().top(), a->geometry().top());
    trigger("mnuWindowVertical");
    // Vertical tiling puts the windows side by side, with equal tops and different left edges;
    // horizontal tiling below stacks them.
    EXPECT_EQ(a->geometry().top(), b->geometry().top());
    EXPECT_NE(a->geometry().left(), b->geometry().left());
    trigger("mnuWindowHorizontal");
    EXPECT_EQ(a->geometry().left(), b->geometry().left());
    // bottom() is the last row inside the window, so strictly less means no overlap: with a height
    // of 300 from row 0, A ends at 299 and B may start at 300.
    EXPECT_LT(a->geometry().bottom(), b->geometry().top());

    QMenu* window = main.menu(QStringLiteral("mnuWindow"));
    // The window list is filled in when the menu is about to show. Emitting the signal does that
    // without popping up the menu.
    Q_EMIT window->aboutToShow();
    QStringList captions;
    for (QAction* item : window->actions())
        captions << item->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("&1 A")));
    EXPECT_TRUE(captions.contains(QStringLiteral("&2 B")));
    window->actions().last()->trigger();
    Q_EMIT window->aboutToShow();
    // Seven entries, two of them for the open windows. Appending on the second signal would give
    // at least nine.
    EXPECT_EQ(window->actions().size(), 4 + 1 + 2) << "the list is rebuilt, not appended";
}

TEST_F(Scenario, AutosaveWritesACopyWithTheWindowsEditsThatLoads)
{
    main.AppSettings.AutosaveDir = dir.path();
    // With a frequency of 2, the first tick is only counted and the second one saves.
    main.AppSettings.AutosaveFreq = 2;
    showWithNewProject();
    frmSong* w = addSong(QStringLiteral("Amazing"));
    ui.fileNames.push_back(path("real.sgb"));
    trigger("mnuFileSave");
    typeInto(w, QStringLiteral("not yet saved"));
    // Set by hand after the save, so that the check below can tell whether autosaving clears the
    // flag.
    main.CurrentProject->Changed = true;
    // The bytes as saved, before the new words, to compare with the file after the autosave.
    const QByteArray real = testsupport::readFile(path("real.sgb"));

    EXPECT_EQ(main.autosaveTimer()->tick().outcome, Autosave::Outcome::Counted);
    // Ticks are called directly, so the test does not depend on real time passing.
    const Autosave::Report r = main.autosaveTimer()->tick();
    ASSERT_EQ(r.outcome, Autosave::Outcome::Saved) << r.message.toStdString();
    EXPECT_EQ(r.path, dir.filePath(Autosave::bookFolderName(path("real.sgb")) +
                                   QStringLiteral("/Autosave copy of real.sgb")));
    SbProject copy = testsupport::loaded(r.path);
    EXPECT_TRUE(
        copy.Song(QStringLiteral("Amazing"))->Text().contains(QStringLiteral("not yet saved")));
    // The real file, the path and the changed flag are untouched.
    EXPECT_EQ(testsupport::readFile(path("real.sgb")), real);
    EXPECT_EQ(main.CurrentProject->Path, path("real.sgb"));
    EXPECT_TRUE(main.CurrentProject->Changed);
    EXPECT_TRUE(w->fChanged);

    // Without a project nothing is counted.
    answerSavePrompt("cmdNo");
    trigger("mnuFileCloseProject");
    EXPECT_EQ(main.autosaveTimer()->tick().outcome, Autosave::Outcome::Idle);
}

TEST_F(Scenario, TipAtStartAndOptionsRunTheirDialogs)
{
    // Has to be set before the window is shown, since the tip appears during start-up.
    main.AppSettings.StartupShowTips = true;
    QStringList shown;
    // Each dialog is noted by its object name and then rejected, so that it ends and the test can
    // go on.
    dialogAnswer = [&](QDialog& d) {
        shown << d.objectName();
        d.reject();
    };
    showWithNewProject();
    ASSERT_EQ(shown, QStringList{QStringLiteral("frmTip")}) << "the tip comes before the project";
    trigger("mnuToolsOptions");
    trigger("mnuHelpTips");
    EXPECT_EQ(shown, (QStringList{QStringLiteral("frmTip"), QStringLiteral("frmOptions"),
                                  QStringLiteral("frmTip")}));
}

} // namespace
