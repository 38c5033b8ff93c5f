// The help window opened from a dialog: Escape closes it and the keyboard goes
// back to the dialog, which stays open. (QTRY_VERIFY would not fail a GoogleTest
// test: it waits through QTest::qWaitFor instead.)
#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "base/ui/frmHelp.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(HelpWindow, EscapeClosesItAndTheKeyboardReturnsToTheDialog)
{
    QDialog dialog;
    dialog.setModal(true);
    auto* text = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(text);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    text->setFocus();

    ScriptedInteraction ui;
    ASSERT_TRUE(ShowHelpTopic(text, HelpContext::Print, ui));
    QPointer<frmHelp> help = dialog.findChild<frmHelp*>();
    ASSERT_FALSE(help.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isActiveWindow(); }));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->window(), help.data());

    // Escape with a modifier is not the close key.
    QTest::keyClick(focus, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(help->isVisible());

    QTest::keyClick(focus, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return help.isNull(); }));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
    EXPECT_EQ(QApplication::focusWidget(), text);
}

} // namespace
