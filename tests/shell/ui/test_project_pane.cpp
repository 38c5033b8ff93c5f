// The project pane: tree nodes, renames, Songs and Layouts commands, the chord grid
// caption and the splitter settings.
#include "MainWindowFixture.h"

#include "chords/GridGeometry.h"
#include "chords/ui/ChordLayout.h"
#include "editor/ui/SongTextEdit.h"
#include "support/WaitFor.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QSplitter>
#include <QToolTip>

namespace {

using Answer = UserInteraction::Answer;
// Positions of the group nodes below the project node, used both for node() and groupTexts() and
// as child indexes in the tree.
constexpr int Songs = 0;
constexpr int Layouts = 1;

class Pane : public MainWindowFixture
{
protected:
    ProjectPane* pane() const { return main.projectPane(); }
    // Reads the label the user sees rather than the grid's own caption, so a label that was not
    // refreshed shows up as a failure.
    QString layoutCaption() const
    {
        return pane()->findChild<QLabel*>(QStringLiteral("lblLayout"))->text();
    }
    // A missing node fails the test, but the ASSERT returns only from this helper and the caller
    // runs on.
    void select(int group, const QString& text)
    {
        QTreeWidgetItem* item = node(group, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        tree()->setCurrentItem(item);
    }
};

TEST_F(Pane, LayoutsAddRenameAndDelete)
{
    showWithNewProject();
    const int before = main.CurrentProject->LayoutCount();
    const QString first = main.CurrentProject->Layout(0)->Title;
    EXPECT_EQ(layoutCaption(), pane()->chordGrid()->caption());
    EXPECT_TRUE(layoutCaption().startsWith(first + QStringLiteral(" (")));

    // Add new offers the first free "Layout" + n; a name already used is refused.
    ui.inputs.push_back(QStringLiteral("Folk"));
    trigger("mnuLayoutAddNew");
    EXPECT_EQ(main.CurrentProject->LayoutCount(), before + 1);
    ASSERT_NE(node(Layouts, QStringLiteral("Folk")), nullptr);
    EXPECT_EQ(tree()->currentItem()->text(0), QStringLiteral("Folk"));
    EXPECT_TRUE(main.CurrentProject->Changed);
    EXPECT_EQ(layoutCaption(), QStringLiteral("Folk (C)")) << "selecting shows it in the grid";
    // The new layout's node is now the current one, so the layout commands are enabled and the
    // song commands are not.
    EXPECT_TRUE(enabled("mnuLayoutRename"));
    EXPECT_FALSE(enabled("mnuSongRename"));

    // Differs from "Folk" only in case, which is enough for a clash.
    ui.inputs.push_back(QStringLiteral("FOLK"));
    trigger("mnuLayoutAddNew");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("This layout already exists."));
    EXPECT_EQ(main.CurrentProject->LayoutCount(), before + 1);
    // No value at all is a cancelled name prompt, as opposed to an empty name. The count stays as
    // it was.
    ui.inputs.push_back(std::nullopt);
    trigger("mnuLayoutAddNew");
    EXPECT_EQ(main.CurrentProject->LayoutCount(), before + 1);

    // Renaming re-sorts the node and updates the grid's caption.
    pane()->labelEdited(node(Layouts, QStringLiteral("Folk")), QStringLiteral("Aaa folk"));
    EXPECT_EQ(groupTexts(Layouts).first(), QStringLiteral("Aaa folk"));
    // The node carries a key made of "LAYOUT_" and the title, so a rename has to rewrite the key
    // along with the visible text.
    EXPECT_EQ(tree()->currentItem()->data(0, Qt::UserRole).toString(),
              QStringLiteral("LAYOUT_Aaa folk"));
    EXPECT_EQ(layoutCaption(), QStringLiteral("Aaa folk (C)"));
    // The first layout's title in capitals clashes with that layout when case is ignored, so the
    // rename is refused and the node keeps its name.
    pane()->labelEdited(node(Layouts, QStringLiteral("Aaa folk")), first.toUpper());
    EXPECT_EQ(ui.messages.back().text, QStringLiteral("This layout already exists."));
    EXPECT_NE(node(Layouts, QStringLiteral("Aaa folk")), nullptr);

    // Delete removes the layout the grid shows and shows the first one.
    ui.answers.push_back(Answer::No);
    // The first try is answered No and must leave the layout in the book. The same command with
    // Yes then removes it from the book and the tree.
    trigger("mnuLayoutDelete");
    EXPECT_NE(main.CurrentProject->Layout(QStringLiteral("Aaa folk")), nullptr);
    ui.answers.push_back(Answer::Yes);
    trigger("mnuLayoutDelete");
    EXPECT_EQ(ui.messages.back().text,
              QStringLiteral("Are you sure you want to delete the layout 'Aaa folk'?"));
    EXPECT_EQ(main.CurrentProject->Layout(QStringLiteral("Aaa folk")), nullptr);
    EXPECT_EQ(node(Layouts, QStringLiteral("Aaa folk")), nullptr);
    EXPECT_EQ(pane()->shownLayout(), main.CurrentProject->Layout(0));
}

TEST_F(Pane, TheOnlyLayoutCannotBeDeleted)
{
    showWithNewProject();
    // Takes layouts out of the book directly, always at index 1, until only the one at index 0 is
    // left.
    while (main.CurrentProject->LayoutCount() > 1)
        main.CurrentProject->RemoveLayout(main.CurrentProject->Layout(1)->Title);
    // The tree and the grid did not see those removals, so the project is shown again before a
    // node is selected.
    main.ShowProject();
    select(Layouts, main.CurrentProject->Layout(0)->Title);
    // No answer is queued because the refusal has to come instead of the question, as the single
    // message confirms.
    trigger("mnuLayoutDelete");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Your songbook project must contain at least one chord layout."));
    EXPECT_EQ(main.CurrentProject->LayoutCount(), 1);
}

TEST_F(Pane, SongsSortRenameThroughTheEditorAndRefuseClashes)
{
    showWithNewProject();
    frmSong* zulu = addSong(QStringLiteral("Zulu"));
    addSong(QStringLiteral("alpha"));
    addSong(QStringLiteral("Mike"));
    // The order ignores case. By character code the capitals would come first and "alpha" would be
    // last.
    EXPECT_EQ(groupTexts(Songs), (QStringList{QStringLiteral("alpha"), QStringLiteral("Mike"),
                                              QStringLiteral("Zulu")}));

    // Add new offers "Song" + n, comparing without regard to case.
    main.CurrentProject->Song(QStringLiteral("Mike"))->setTitle(QStringLiteral("song1"));
    // The title was changed in the book behind the tree's back, so the tree is filled again.
    // "song1" now blocks "Song1", which leaves "Song2" as the first free name.
    main.ShowProject();
    dialogAnswer = [](QDialog& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("txtSongName"))->text(),
                  QStringLiteral("Song2"));
        d.reject();
    };
    trigger("mnuSongAddNew");
    // Cleared so that a dialog opened later in the test is not answered by these checks.
    dialogAnswer = nullptr;

    // Rename through the tree's own editor: the window caption follows.
    select(Songs, QStringLiteral("Zulu"));
    trigger("mnuSongRename");
    // The tree's line edit exists only while a label is being edited, so finding one shows that
    // the command started the edit.
    auto* editor = tree()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Amazing"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The edit may be committed only when the event loop runs, hence a wait rather than a plain
    // check.
    WAIT_EQ(zulu->windowTitle(), QStringLiteral("Amazing"));
    EXPECT_EQ(zulu->Song->Title(), QStringLiteral("Amazing"));
    EXPECT_EQ(groupTexts(Songs).first(), QStringLiteral("alpha"));
    EXPECT_EQ(groupTexts(Songs)[1], QStringLiteral("Amazing"));

    // A clash ignoring case is refused with the message; empty text silently.
    const size_t before = ui.messages.size();
    // The message count is compared with the one before, so the clash must add exactly one message
    // and the empty name after it none.
    pane()->labelEdited(node(Songs, QStringLiteral("Amazing")), QStringLiteral("ALPHA"));
    ASSERT_EQ(ui.messages.size(), before + 1);
    EXPECT_EQ(ui.messages.back().text, QStringLiteral("This song already exists."));
    pane()->labelEdited(node(Songs, QStringLiteral("Amazing")), QString());
    EXPECT_EQ(ui.messages.size(), before + 1);
    EXPECT_EQ(zulu->Song->Title(), QStringLiteral("Amazing"));

    // The group nodes cannot be edited; the project node renames the project.
    EXPECT_FALSE(tree()->topLevelItem(0)->child(Songs)->flags() & Qt::ItemIsEditable);
    // Item 0 at the top is the project node, so its new label becomes the project's title and also
    // appears in the pane's heading.
    pane()->labelEdited(tree()->topLevelItem(0), QStringLiteral("Hymns"));
    EXPECT_EQ(main.CurrentProject->Title(), QStringLiteral("Hymns"));
    EXPECT_EQ(pane()->findChild<QLabel*>(QStringLiteral("lblProject"))->text(),
              QStringLiteral("Hymns"));
}

TEST_F(Pane, DeletingASongClosesItsWindowWithoutAsking)
{
    showWithNewProject();
    frmSong* w = addSong(QStringLiteral("Doomed"));
    addSong(QStringLiteral("Kept"));
    // Typing sets the window's changed flag. Without unsaved edits the test could not tell whether
    // closing the window skips the save question.
    QTest::keyClicks(w->songEditor(), QStringLiteral("unsaved"));
    ASSERT_TRUE(w->fChanged);
    // With windows open the command acts on the active window's song.
    main.mdiArea()->setActiveSubWindow(w);
    ui.answers.push_back(Answer::Yes);
    trigger("mnuSongDelete");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Are you sure you want to delete the song 'Doomed'?"));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    // The window may go only after events are handled, so the count is waited for. One window,
    // that of "Kept", remains.
    WAIT_EQ(main.ChildWindows.count(), 1);
    EXPECT_FALSE(main.CurrentProject->SongExists(QStringLiteral("Doomed")));
    EXPECT_EQ(node(Songs, QStringLiteral("Doomed")), nullptr);
    EXPECT_EQ(ui.messages.size(), 1u) << "no question about the unsaved edits";
}

TEST_F(Pane, GridEditsDeselectAndTheCloseButton)
{
    showWithNewProject();
    // Cleared first, so that the flag found set below comes from the grid's signal.
    main.CurrentProject->Changed = false;
    ChordLayout* grid = pane()->chordGrid();
    grid->setSelected(3);
    trigger("mnuLayoutDeselect");
    EXPECT_EQ(grid->iSelectedButton(), -1);
    // Emitted by hand in place of a real edit. What is tested is the pane's reaction, which marks
    // the project as changed.
    Q_EMIT grid->LayoutEdited(grid->Layout());
    EXPECT_TRUE(main.CurrentProject->Changed);

    // The pane's X closes the project through the save prompt's rules.
    dialogAnswer = [](QDialog& d) { d.reject(); };
    // The project has just been marked as changed, so closing brings up a dialog. Rejecting it
    // keeps the project open, accepting it lets the close go through and hides the pane.
    pane()->findChild<QAction*>(QStringLiteral("X"))->trigger();
    EXPECT_TRUE(main.fProjectOpen) << "cancelled";
    dialogAnswer = [](QDialog& d) { d.accept(); };
    pane()->findChild<QAction*>(QStringLiteral("X"))->trigger();
    EXPECT_FALSE(main.fProjectOpen);
    EXPECT_TRUE(pane()->isHidden());
}

TEST_F(Pane, SplittersStartFromTheSettingsAndStoreMoves)
{
    // Both values are in twips and have to be set before the window is shown. At 15 twips to the
    // pixel they give a pane 200 pixels wide and a tree 100 pixels high.
    main.AppSettings.HSCX = 3000;
    main.AppSettings.VSCY = 1500;
    showWithNewProject();
    const int tpp = pane()->twipsPerPixel();
    EXPECT_NEAR(pane()->width(), 3000 / tpp, 2);
    auto* split = pane()->findChild<QSplitter*>(QStringLiteral("paneSplitter"));
    EXPECT_NEAR(split->sizes()[0], 1500 / tpp, 2);
    // The tree and the grid each keep at least 720 twips.
    split->setSizes({0, 2000});
    EXPECT_GE(split->sizes()[0], 720 / tpp);
    // QSplitter does not emit splitterMoved for setSizes, so the test makes the calls that fit the
    // grid and store the position itself. The stored height must now be below the 1500 it started
    // from.
    pane()->giveGridRoom();
    pane()->storeVerticalSplitter();
    EXPECT_LT(main.AppSettings.VSCY, 1500);
}

TEST_F(Pane, SplittersStoredOnALargerScreenKeepTheGridAndTheSongWindowsInView)
{
    main.AppSettings.HSCX = 60000; // 4000 pixels
    main.AppSettings.VSCY = 30000; // 2000 pixels
    showWithNewProject();
    auto* area = main.findChild<QMdiArea*>(QStringLiteral("mdiArea"));
    // The pane may not take the full 4000 pixels asked for: at least a quarter of the window's
    // width stays with the song windows.
    EXPECT_GE(area->width(), main.width() / 4);
    ChordLayout* grid = pane()->chordGrid();
    WAIT_TRUE(grid->isVisible());
    // Every button of the grid lies inside the pane.
    const QRect inPane(grid->mapTo(pane(), QPoint(0, 0)), grid->sizeHint());
    EXPECT_TRUE(pane()->rect().contains(inPane))
        << inPane.bottom() << " below the pane's " << pane()->height();

    // The pane grows again: the tree takes back the height chosen, as far as it goes.
    auto* split = pane()->findChild<QSplitter*>(QStringLiteral("paneSplitter"));
    // Read before the resize, because the check is that the tree gains height from the 200 extra
    // pixels.
    const int before = split->sizes()[0];
    main.resize(main.width(), main.height() + 200);
    WAIT_TRUE(split->sizes()[0] > before);
}

} // namespace

TEST_F(Pane, TheDeleteKeyInTheTreeDeletesTheSelectedNode)
{
    showWithNewProject();
    addSong(QStringLiteral("Doomed"));
    addSong(QStringLiteral("Kept")); // the active window
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // The selected node and the active window name different songs on purpose. The key has to act
    // on the node, whereas the menu command with windows open acts on the active window's song.
    select(Songs, QStringLiteral("Doomed"));
    tree()->setFocus();
    ui.answers.push_back(Answer::Yes);
    QTest::keyClick(tree(), Qt::Key_Delete);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("Are you sure you want to delete the song 'Doomed'?"));
    EXPECT_FALSE(main.CurrentProject->SongExists(QStringLiteral("Doomed")));
    EXPECT_TRUE(main.CurrentProject->SongExists(QStringLiteral("Kept")));

    // A group node is nothing to delete.
    tree()->setCurrentItem(tree()->topLevelItem(0)->child(Songs));
    // No answer is queued, and the message count stays at 1, so the key does not even ask here.
    QTest::keyClick(tree(), Qt::Key_Delete);
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(Pane, ATitleCutByTheNarrowPaneIsGivenWholeAsATip)
{
    showWithNewProject();
    const QString longTitle = QStringLiteral("O Come, All Ye Faithful, Joyful and Triumphant");
    addSong(QStringLiteral("Joy"));
    addSong(longTitle);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Sends the tooltip event straight to the tree's viewport, at the middle of the node's row,
    // and returns the tip's text or an empty string if none is shown. Sending is synchronous, so
    // the result can be read at once.
    auto tipOver = [&](const QString& title) {
        const QPoint at = tree()->visualItemRect(node(Songs, title)).center();
        QHelpEvent help(QEvent::ToolTip, at, tree()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(tree()->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // (A tip once shown fades out with a delay: the title without one comes first.)
    EXPECT_EQ(tipOver(QStringLiteral("Joy")), QString());
    EXPECT_EQ(tipOver(longTitle), longTitle);

    // The grid's heading too: drawn with an ellipsis, its text and tip whole.
    ui.inputs.push_back(QStringLiteral("Sevenths, ninths and suspensions for guitar"));
    trigger("mnuLayoutAddNew");
    auto* heading = pane()->findChild<QLabel*>(QStringLiteral("lblLayout"));
    const QString whole = QStringLiteral("Sevenths, ninths and suspensions for guitar (C)");
    ASSERT_EQ(heading->text(), whole);
    // A precondition: if the heading fitted its label, the tip would not be making up for anything
    // cut off.
    ASSERT_LT(heading->width(), heading->fontMetrics().horizontalAdvance(whole));
    // The label is a plain widget without a viewport, so the event goes to the label itself.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), heading->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(heading, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), whole);
}

TEST_F(Pane, TheGridHeadingReadsTheSameAfterShowingAndAfterARename)
{
    showWithNewProject();
    ui.inputs.push_back(QStringLiteral("Folk"));
    trigger("mnuLayoutAddNew");
    // The heading shortens the key, so "B flat" appears as "Bb".
    pane()->chordGrid()->setKey(QStringLiteral("B flat"));
    EXPECT_EQ(layoutCaption(), QStringLiteral("Folk (Bb)"));
    ui.answers.push_back(Answer::No);
    pane()->labelEdited(node(Layouts, QStringLiteral("Folk")), QStringLiteral("Dance"));
    EXPECT_EQ(layoutCaption(), QStringLiteral("Dance (Bb)"));
    // Goes to another layout and back, so the heading is built again from the selection rather
    // than by the rename. The key must still be Bb.
    select(Layouts, main.CurrentProject->Layout(0)->Title);
    select(Layouts, QStringLiteral("Dance"));
    EXPECT_EQ(layoutCaption(), QStringLiteral("Dance (Bb)"));
}

TEST_F(Pane, RenamingALayoutOffersToRenameItsMarkersInTheSongs)
{
    showWithNewProject();
    ui.inputs.push_back(QStringLiteral("Folk"));
    trigger("mnuLayoutAddNew");
    // Songs with markers «C  Folk» («, two characters of key, a blank, the title).
    auto song = [](const char* title, const char* words) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(QLatin1String(title));
        s->setText(QStringLiteral("{\\rtf1\\ansi %1\\par}").arg(QLatin1String(words)));
        return s;
    };
    SbProject& book = *main.CurrentProject;
    // "C" is padded to two characters and followed by the blank, hence two spaces before the
    // title. "Closed" has two markers for Folk and one for another layout, which must survive the
    // rename.
    book.AddNewSong(song("Closed", "\\'abC  Folk\\'bb One \\'abG  Other\\'bb \\'abD  Folk\\'bb"));
    book.AddNewSong(song("Open", "\\'abC  Folk\\'bb Two"));
    book.AddNewSong(song("Plain", "no markers"));
    main.ShowProject();
    // Only this song gets a window. The typed words make its editor differ from the text in the
    // book, so the rename has to reach both without losing them.
    frmSong* open = main.OpenSongWindow(QStringLiteral("Open"));
    ASSERT_NE(open, nullptr);
    open->songEditor()->moveCursor(QTextCursor::End);
    open->songEditor()->setFocus();
    QTest::keyClicks(open->songEditor(), QStringLiteral(" typed"));
    ASSERT_TRUE(open->fChanged);
    const QString plain = book.Song(QStringLiteral("Plain"))->Text();
    book.Changed = false;

    // No keeps every marker as it was.
    ui.messages.clear();
    // The question counts songs, not markers: "Closed" counts once for its two, "Open" once, and
    // "Plain" not at all, which makes 2.
    ui.answers = {Answer::No};
    pane()->labelEdited(node(Layouts, QStringLiteral("Folk")), QStringLiteral("Dance"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("2 songs of this songbook have layout markers for 'Folk'.  Do you "
                             "want them to name 'Dance' too?\nIf you choose No, the chord grid "
                             "no longer follows those markers."));
    EXPECT_EQ(ui.messages[0].buttons, UserInteraction::Buttons::YesNo);
    EXPECT_TRUE(book.Song(QStringLiteral("Closed"))->Text().contains(QStringLiteral("Folk")));

    // Yes renames them all at once: the committed text, and the open window's text
    // as one step of its undo list.
    ui.messages.clear();
    // The No above left the markers naming Folk, so none names Dance and this rename asks nothing.
    // It also brings the layout's title back in line with the markers for the Yes case.
    pane()->labelEdited(node(Layouts, QStringLiteral("Dance")), QStringLiteral("Folk"));
    EXPECT_TRUE(ui.messages.empty()) << "no song names 'Dance'";
    ui.answers = {Answer::Yes};
    pane()->labelEdited(node(Layouts, QStringLiteral("Folk")), QStringLiteral("Jig"));
    ASSERT_EQ(ui.messages.size(), 1u);
    const QString closed = book.Song(QStringLiteral("Closed"))->Text();
    EXPECT_FALSE(closed.contains(QStringLiteral("Folk")));
    EXPECT_EQ(closed.count(QStringLiteral("Jig")), 2);
    EXPECT_TRUE(closed.contains(QStringLiteral("Other")));
    EXPECT_EQ(book.Song(QStringLiteral("Plain"))->Text(), plain);
    // Taken from the editor and not from the book: the marker is renamed there and the unsaved "
    // typed" is still in place.
    const QString shown = open->songEditor()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("\u00ABC  Jig\u00BB Two typed")))
        << shown.toStdString();
    EXPECT_TRUE(book.Changed);
    open->activateWindow();
    // A single undo brings back Folk and keeps " typed", so the rename is a step of its own, apart
    // from the typing before it.
    trigger("mnuEditUndo");
    EXPECT_TRUE(open->songEditor()->toPlainText().contains(
        QStringLiteral("\u00ABC  Folk\u00BB Two typed")));
}

TEST_F(Pane, AfterSaveAGridEditIsNoLongerUnsaved)
{
    showWithNewProject();
    ChordLayout* grid = pane()->chordGrid();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Works out the button positions with the grid's own geometry functions, so the click finds
    // button 2 whatever the font and the pane's size.
    const auto m =
        chordgrid::metricsFromPixels(grid->contentsRect().width(), grid->fontMetrics().height());
    QTest::mouseClick(grid, Qt::RightButton, {},
                      chordgrid::pixelRect(chordgrid::buttonRect(2, m)).center());
    auto* box = grid->findChild<QLineEdit*>(QStringLiteral("txtChord"));
    ASSERT_NE(box, nullptr);
    // The keys below are meant for the chord box, so typing waits until it has the focus.
    WAIT_TRUE(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("F#m7"));
    QTest::keyClick(box, Qt::Key_Return);
    // The layout has its own changed flag besides the project's. Saving has to clear this one too,
    // or closing would still find unsaved work.
    ASSERT_TRUE(grid->Layout()->Changed);

    ui.fileNames.push_back(path("book.sgb"));
    trigger("mnuFileSave");
    EXPECT_FALSE(grid->Layout()->Changed);
    // Closing asks nothing: no dialog is expected.
    trigger("mnuFileCloseProject");
    EXPECT_FALSE(main.fProjectOpen);
    EXPECT_EQ(dialogsRun, 0);
}

TEST_F(Pane, ClosingWhileANameIsTypedInTheTreeUsesTheTypedName)
{
    showWithNewProject();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    tree()->setCurrentItem(tree()->topLevelItem(0));
    // Starts the edit on the project node, whose label is the project's title.
    pane()->editSelectedLabel();
    QLineEdit* editor = nullptr;
    // The condition assigns editor each time it is tried, so the pointer is set once the wait
    // succeeds.
    WAIT_TRUE((editor = tree()->findChild<QLineEdit*>()) != nullptr && editor->isVisible());
    editor->selectAll();
    // Return is not pressed, so the new name is still only in the tree's editor when the program
    // is told to exit.
    QTest::keyClicks(editor, QStringLiteral("Typed Book"));

    QString listed;
    // The list entry is copied out while the dialog exists and compared after it has closed.
    // Cancel then stops the exit, so the main window stays visible.
    dialogAnswer = [&listed](QDialog& d) {
        listed = d.findChild<QListWidget*>(QStringLiteral("lstFiles"))->item(0)->text();
        d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    };
    // The pending name has to be committed before the save dialog is filled, or the list would
    // show the old title.
    trigger("mnuFileExit"); // Ctrl+Q
    EXPECT_EQ(listed, QStringLiteral("Songbook 'Typed Book'"));
    EXPECT_EQ(main.CurrentProject->Title(), QStringLiteral("Typed Book"));
    EXPECT_TRUE(main.isVisible());
}
