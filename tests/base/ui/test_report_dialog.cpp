// The long report: however many rows, the window keeps a normal size, the list
// scrolls and the buttons stay inside the window; each button gives its answer.
#include "base/UserInteraction.h"
#include "base/ui/frmReport.h"
#include "support/WaitFor.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The first initializer holds the two column titles; the rows start empty and get two cells each,
// the first being "Song 'Píseň 0'" for i = 0.
ReportList manyRows(int count)
{
    ReportList list{{QStringLiteral("Where"), QStringLiteral("Character")}, {}};
    for (int i = 0; i < count; ++i)
        list.rows.push_back({QStringLiteral("Song 'Píseň %1'").arg(i),
                             QStringLiteral("the character '\u0159' (U+0159)")});
    return list;
}

TEST(ReportDialog, KeepsANormalSizeWithItsButtonsInView)
{
    frmReport dialog(QStringLiteral("A Windows-1252 text document cannot hold these characters:"),
                     manyRows(5000), QStringLiteral("Save as UTF-8?"),
                     UserInteraction::Icon::Question, UserInteraction::Buttons::YesNoCancel);
    dialog.show();
    // Sizes, button positions and the scroll bar's visibility are only settled once the window is
    // on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(dialog.height(), screen.height());
    // The fixed limit holds on large screens too, where the check against the screen alone would
    // let the window grow with its rows.
    EXPECT_LE(dialog.height(), 600);
    EXPECT_EQ(dialog.listBox()->topLevelItemCount(), 5000);
    EXPECT_EQ(dialog.listBox()->columnCount(), 2);
    EXPECT_TRUE(dialog.listBox()->verticalScrollBar()->isVisible());
    const QList<QAbstractButton*> buttons = dialog.buttonBox()->buttons();
    ASSERT_EQ(buttons.size(), 3);
    for (QAbstractButton* b : buttons) {
        // A widget's position is relative to its parent, so it is mapped to the dialog before it
        // is compared with the dialog's rectangle.
        const QRect inWindow(b->mapTo(&dialog, QPoint(0, 0)), b->size());
        EXPECT_TRUE(dialog.rect().contains(inWindow)) << b->text().toStdString();
    }
}

TEST(ReportDialog, EachButtonGivesItsAnswerAndTheCloseBoxAMessageBoxs)
{
    using B = QDialogButtonBox::StandardButton;
    using A = UserInteraction::Answer;
    const std::pair<B, A> presses[] = {{B::Yes, A::Yes}, {B::No, A::No}, {B::Cancel, A::Cancel}};
    for (const auto& [button, answer] : presses) {
        frmReport dialog(QStringLiteral("text"), manyRows(3), QString(),
                         UserInteraction::Icon::Question, UserInteraction::Buttons::YesNoCancel);
        // The click is queued before ask() is called, because ask() returns only with the answer.
        // The zero timer fires when events are next processed. The button is copied into the
        // capture by name, as C++17 does not let a lambda capture a structured binding directly.
        QTimer::singleShot(0, &dialog,
                           [&dialog, b = button] { dialog.buttonBox()->button(b)->click(); });
        EXPECT_EQ(dialog.ask(), answer);
    }
    frmReport closed(QStringLiteral("text"), manyRows(3), QString(),
                     UserInteraction::Icon::Question, UserInteraction::Buttons::YesNo);
    // Closes the dialog without pressing a button. With no Cancel among the buttons, the answer
    // has to be No.
    QTimer::singleShot(0, &closed, [&closed] { closed.reject(); });
    EXPECT_EQ(closed.ask(), A::No);
}

} // namespace
