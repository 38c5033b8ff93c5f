// The editor's commands through the main window's menus and toolbar.
#include "chords/Markup.h"
#include "editor/DocumentFormat.h"
#include "editor/ui/MarkerEditing.h"
#include "editor/ui/SongTextEdit.h"
#include "shell/ui/MainWindowFixture.h"
#include "support/WaitFor.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QToolBar>

namespace {

// Adds songs through the real dialog and reads back what the window, the project pane and the
// layout caption show. The helpers use layout 0, so a test calls showWithNewProject before any of
// them.
class SongWindowEditing : public MainWindowFixture
{
protected:
    // Songs > Add new through the dialog, with a name, the first layout and a key.
    frmSong* newSong(const QString& name, const QString& key)
    {
        // The answer must be in place before the menu command is triggered, since the dialog runs
        // inside that call and newSong reads the active window right after it.
        dialogAnswer = [&](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("txtSongName"))->setText(name);
            auto* keys = d.findChild<QComboBox*>(QStringLiteral("cmbKey"));
            // The key has to be spelled as the list shows it, such as "B flat" and not "Bb":
            // findText gives -1 for an unknown text, which would leave no key selected.
            keys->setCurrentIndex(keys->findText(key));
            d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        };
        trigger("mnuSongAddNew");
        // The lambda refers to this call's name and key, so it must not stay behind for a later
        // dialog once they are gone.
        dialogAnswer = nullptr;
        return main.activeSongWindow();
    }
    QString text(frmSong* w) const { return markup::plainText(w->songEditor()->document()); }
    QString layoutTitle() const { return main.CurrentProject->Layout(0)->Title; }
    QString layoutCaption() const
    {
        return main.projectPane()->findChild<QLabel*>(QStringLiteral("lblLayout"))->text();
    }
};

TEST_F(SongWindowEditing, NewSongStartsWithItsMarkerAndTheGridFollows)
{
    showWithNewProject();
    ASSERT_GT(main.CurrentProject->LayoutCount(), 0);
    frmSong* w = newSong(QStringLiteral("First"), QStringLiteral("B flat"));
    ASSERT_NE(w, nullptr);
    // The marker writes the key in its short form. Bb is followed by one space, while the
    // one-letter keys in the tests below are followed by two, so the title starts at the same
    // place.
    const QString marker = QStringLiteral("\u00ABBb ") + layoutTitle() + QStringLiteral("\u00BB");
    EXPECT_EQ(text(w), marker);
    EXPECT_EQ(docformat::color(*w->songEditor()->document(), 0, int(marker.size())), 0xFF0000u);
    // The marker belongs to the song's starting text: the project counts as changed, but the
    // window does not and there is nothing to undo.
    EXPECT_FALSE(w->fChanged);
    EXPECT_TRUE(main.CurrentProject->Changed);
    EXPECT_EQ(main.projectPane()->shownLayout()->Key(), QStringLiteral("Bb"));
    EXPECT_FALSE(enabled("mnuEditUndo"));
}

TEST_F(SongWindowEditing, UndoCommandsFollowTheHistory)
{
    showWithNewProject();
    frmSong* w = newSong(QStringLiteral("Words"), QStringLiteral("C"));
    QTest::keyClicks(w->songEditor(), QStringLiteral("hello"));
    EXPECT_TRUE(enabled("mnuEditUndo"));
    EXPECT_TRUE(main.findChild<QToolBar*>(QStringLiteral("Toolbar2"))->isVisible());
    trigger("mnuEditUndo");
    // The 5 is not the length of "hello" but what the marker adds to the title: two brackets, the
    // letter C and two spaces. One undo takes back the whole typed word.
    EXPECT_EQ(text(w).size(), layoutTitle().size() + 5);
    EXPECT_FALSE(enabled("mnuEditUndo"));
    EXPECT_TRUE(enabled("mnuEditRedo"));
    trigger("mnuEditRedo");
    EXPECT_TRUE(text(w).endsWith(QStringLiteral("hello")));

    // Another window has a history of its own; closing it gives the first one's back.
    frmSong* other = newSong(QStringLiteral("Other"), QStringLiteral("C"));
    EXPECT_FALSE(enabled("mnuEditUndo"));
    other->close();
    // The first window does not become active within close(), so its undo state can only be
    // checked after this wait.
    WAIT_EQ(main.activeSongWindow(), w);
    EXPECT_TRUE(enabled("mnuEditUndo"));
    // An explicit refresh must arrive at the same state as the switch of windows did.
    main.UpdateMenus();
    EXPECT_TRUE(enabled("mnuEditUndo"));
    EXPECT_FALSE(enabled("mnuEditRedo"));
}

TEST_F(SongWindowEditing, TransposeAndMarkerCommands)
{
    showWithNewProject();
    frmSong* w = newSong(QStringLiteral("Keys"), QStringLiteral("C"));
    QTest::keyClick(w->songEditor(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClicks(w->songEditor(), QStringLiteral("Am"));
    // Typing goes between the brackets that Ctrl+Y inserts, so End moves the caret past the
    // closing one before the key marker is added.
    QTest::keyClick(w->songEditor(), Qt::Key_End);
    dialogAnswer = [](QDialog& d) {
        auto* keys = d.findChild<QComboBox*>(QStringLiteral("cmbKey"));
        keys->setCurrentIndex(keys->findText(QStringLiteral("F")));
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
    };
    const int dialogsBefore = dialogsRun;
    QTest::keyClick(w->songEditor(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(dialogsRun, dialogsBefore + 1);
    QTest::keyClick(w->songEditor(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClicks(w->songEditor(), QStringLiteral("Bb"));
    // The grid takes its key from the marker before the caret, by now the second one, in F.
    EXPECT_EQ(main.projectPane()->shownLayout()->Key(), QStringLiteral("F"));

    trigger("mnuEditSelectAll");
    ui.inputs = {QStringLiteral("2")};
    trigger("mnuToolsTranspose");
    const QString t = layoutTitle();
    // Up two semitones, C and Am become D and Bm, and F and Bb become G and C. The chords and both
    // key markers move together, and the single undo below brings all four back.
    EXPECT_EQ(
        text(w),
        QStringLiteral("\u00ABD  %1\u00BB\u2039Bm\u203A\u00ABG  %1\u00BB\u2039C\u203A").arg(t));
    // The caret is back at the start: the grid follows the first marker's new key
    // at once, so a chord clicked now comes from D.
    EXPECT_EQ(main.projectPane()->shownLayout()->Key(), QStringLiteral("D"));
    EXPECT_EQ(layoutCaption(), QStringLiteral("%1 (D)").arg(t));

    trigger("mnuEditUndo");
    EXPECT_EQ(
        text(w),
        QStringLiteral("\u00ABC  %1\u00BB\u2039Am\u203A\u00ABF  %1\u00BB\u2039Bb\u203A").arg(t));
}

TEST_F(SongWindowEditing, ToolbarMirrorsTheCaretAndFormats)
{
    showWithNewProject();
    frmSong* w = newSong(QStringLiteral("Bold"), QStringLiteral("C"));
    QTest::keyClicks(w->songEditor(), QStringLiteral("ab"));
    QAction* bold = main.findChild<QAction*>(QStringLiteral("Bold"));
    ASSERT_NE(bold, nullptr);
    w->SelectAll();
    bold->trigger(); // checks it and makes the selection bold
    EXPECT_EQ(docformat::bold(*w->songEditor()->document(), 0, int(text(w).size())), true);
    // End drops the selection, so the button's state now has to come from the caret alone.
    QTest::keyClick(w->songEditor(), Qt::Key_End);
    EXPECT_TRUE(bold->isChecked());

    // The colour swatch shows the colour at the caret.
    auto* swatch = main.findChild<QFrame*>(QStringLiteral("fraColor"));
    // The caret stands after the typed "ab", so the swatch shows the black of plain text and not
    // the marker's colour.
    EXPECT_EQ(swatch->grab().toImage().pixelColor(11, 11), QColor(Qt::black));

    trigger("mnuFormatCenter");
    EXPECT_TRUE(main.action(QStringLiteral("mnuFormatCenter"))->isChecked());
    EXPECT_FALSE(main.action(QStringLiteral("mnuFormatLeft"))->isChecked());
    QTest::keyClick(w->songEditor(), Qt::Key_Return);
    // A new paragraph takes over the centring of the one before it. Setting it to left makes the
    // two differ, so that moving up can show the button following the caret.
    trigger("mnuFormatLeft");
    QTest::keyClick(w->songEditor(), Qt::Key_Up);
    EXPECT_TRUE(main.action(QStringLiteral("mnuFormatCenter"))->isChecked());
}

} // namespace
