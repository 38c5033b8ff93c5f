// Alt with a letter that two menus share (File and Format both take F) opens the
// same menu on every press and never types into the song editor.
#include "editor/ui/SongTextEdit.h"
#include "shell/ui/MenuAccessKeys.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The editor is the central widget and holds the focus, so a letter the access keys fail to catch
// would land in its text.
struct AccessKeys : ::testing::Test
{
    QMainWindow main;
    SongTextEdit* editor = new SongTextEdit;
    QMenu* file = main.menuBar()->addMenu(QStringLiteral("&File"));
    QMenu* edit = main.menuBar()->addMenu(QStringLiteral("&Edit"));
    QMenu* format = main.menuBar()->addMenu(QStringLiteral("F&ormat"));

    AccessKeys()
    {
        file->addAction(QStringLiteral("&New..."));
        edit->addAction(QStringLiteral("&Undo"));
        // Retitled before MenuAccessKeys is built, so from then on File and Format both carry the
        // access key F.
        format->setTitle(QStringLiteral("&Format"));
        format->addAction(QStringLiteral("&Font..."));
        main.setCentralWidget(editor);
        new MenuAccessKeys(main.menuBar());
        main.show();
        main.activateWindow();
        // Focus and key events need an active window, so the wait comes before setFocus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        editor->setFocus();
        editor->setPlainText(QStringLiteral("Amazing grace"));
        // With the whole text selected, one stray letter would replace it: "Amazing grace" would
        // become "f", which the text checks catch.
        editor->selectAll();
    }

    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static bool opens(QMenu* menu)
    {
        return QTest::qWaitFor([menu] { return openMenu() == menu; }, 2000);
    }
    static void closeMenus()
    {
        // Closing a popup can leave another one active, so the loop asks again until none is left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
};

TEST_F(AccessKeys, ASharedLetterOpensTheFirstMenuEveryTimeAndMovesOnWhenPressedAgain)
{
    // Taking turns between the two menus would pass round 0 and fail round 1, hence several
    // rounds.
    for (int round = 0; round < 3; ++round) {
        QTest::keyClick(editor, Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(opens(file)) << "round " << round;
        closeMenus();
    }
    QTest::keyClick(editor, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(opens(file));
    // This press goes to the open File menu and without Alt. File's one item takes N, so F is free
    // to move on to Format.
    QTest::keyClick(file, Qt::Key_F);
    EXPECT_TRUE(opens(format));
    closeMenus();
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Amazing grace"));
}

TEST_F(AccessKeys, AnAltLetterNoMenuTakesIsNotTyped)
{
    QTest::keyClick(editor, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Amazing grace"));
    // A plain K does replace the selection, which shows that the editor was taking keys and that
    // the check above means something.
    QTest::keyClick(editor, Qt::Key_K);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("k"));
}

} // namespace
