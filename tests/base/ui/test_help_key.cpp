// F1 shows the help of the window the user is in: a dialog's Help button, a
// window's own help action, else the main window's help contents.
#include "base/ui/HelpKey.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Puts the filter on the whole application for the length of one test, so it sees key events
// before the widget they are sent to. GoogleTest builds a new fixture, and with it a new filter,
// for each test.
struct HelpKey : ::testing::Test
{
    HelpKeyFilter filter;
    HelpKey() { qApp->installEventFilter(&filter); }
    ~HelpKey() override { qApp->removeEventFilter(&filter); }

    // The window has to be active before the key is sent, since focus and shortcuts depend on it.
    // A failed ASSERT_TRUE leaves only this function; the calling test runs on.
    static void pressF1(QWidget* w)
    {
        w->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F1);
    }
};

TEST_F(HelpKey, PressesTheDialogsHelpButtonOnlyWhenItCanBePressed)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLineEdit(&dialog);
    auto* help = new QPushButton(QStringLiteral("Help"), &dialog);
    help->setObjectName(QStringLiteral("cmdHelp"));
    layout->addWidget(text);
    layout->addWidget(help);
    dialog.show();
    QSignalSpy clicked(help, &QPushButton::clicked);

    pressF1(text);
    EXPECT_EQ(clicked.count(), 1);
    // F1 with a modifier is a different key, so the count stays at 1.
    QTest::keyClick(text, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(clicked.count(), 1);
    help->setEnabled(false);
    pressF1(text);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(HelpKey, AWindowsOwnHelpGoesAheadOfTheMainWindowsF1)
{
    QMainWindow main;
    auto* contents = new QAction(QStringLiteral("Contents"), &main);
    contents->setShortcut(Qt::Key_F1);
    // A parent alone does not make a shortcut work: the action must also be added to a widget.
    main.addAction(contents);
    auto* central = new QWidget(&main);
    auto* layout = new QVBoxLayout(central);
    auto* outside = new QLineEdit(central);
    auto* preview = new QWidget(central);
    auto* inside = new QLineEdit(preview);
    (new QVBoxLayout(preview))->addWidget(inside);
    layout->addWidget(outside);
    layout->addWidget(preview);
    main.setCentralWidget(central);
    auto* previewHelp = new QAction(QStringLiteral("Help"), preview);
    setHelpKey(preview, previewHelp);
    main.show();
    QSignalSpy contentsShown(contents, &QAction::triggered);
    QSignalSpy previewShown(previewHelp, &QAction::triggered);

    // The key goes to a child of preview, so the help set on an enclosing widget has to cover what
    // is inside it.
    pressF1(inside);
    EXPECT_EQ(previewShown.count(), 1);
    EXPECT_EQ(contentsShown.count(), 0);
    pressF1(outside);
    EXPECT_EQ(previewShown.count(), 1);
    EXPECT_EQ(contentsShown.count(), 1);

    // Once the window's help is gone, F1 in it is the main window's again.
    delete previewHelp;
    // The deleted action must no longer be used: the press reaches contents and raises its count
    // from 1 to 2.
    pressF1(inside);
    EXPECT_EQ(contentsShown.count(), 2);
}

} // namespace
