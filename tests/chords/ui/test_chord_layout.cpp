/*
 * Drives a real ChordLayout widget with mouse, keyboard and focus events and checks the selection,
 * the chord editing box, the signals, the tips and the painting. The fixture shows a grid over a
 * shared SbLayout, so a test can act on the widget and read the result from the layout. Clicks are
 * aimed with the chordgrid functions, and messages to the user end up in the scripted ui object
 * instead of a dialog. Window activation and focus arrive through the event loop, so steps that
 * depend on them wait first.
 */
#include "base/UserInteraction.h"
#include "chords/GridGeometry.h"
#include "chords/ui/ChordLayout.h"
#include "support/WaitFor.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

class Grid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        layout->Title = QStringLiteral("Layout1");
        layout->setKey(QStringLiteral("C"));
        layout->setChord(0, QStringLiteral("C"));
        layout->setChord(1, QStringLiteral("G7"));
        // Button 36 is the leftmost of the first wide row; 35 sits at its right end.
        layout->setChord(36, QStringLiteral("Cm(maj7)"));
        grid.resize(301, 320);
        grid.setLayout(layout);
        grid.show();
        grid.activateWindow();
        // The focus tests need an active window, so a platform that does not activate it fails
        // here and not later in a confusing place.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }
    // Works the metrics out afresh from the current width and font height, so the point stays
    // right after a resize and with whatever font the platform supplies.
    QPoint centre(int index) const
    {
        const auto m =
            chordgrid::metricsFromPixels(grid.contentsRect().width(), grid.fontMetrics().height());
        return chordgrid::pixelRect(chordgrid::buttonRect(index, m)).center();
    }
    void click(int index, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&grid, button, {}, centre(index));
    }
    // Finds the box by its object name, which must stay txtChord.
    QLineEdit* editor() const { return grid.findChild<QLineEdit*>(QStringLiteral("txtChord")); }

    // Declared before grid, which is constructed with it, so it also outlives the grid.
    ScriptedInteraction ui;
    LayoutPtr layout = std::make_shared<SbLayout>();
    ChordLayout grid{ui};
};

TEST_F(Grid, LayoutAndKeyClearTheSelectionAndAnnounceTheCaption)
{
    // The spies start after SetUp, so signals from the first setLayout are not counted.
    QSignalSpy sel(&grid, &ChordLayout::SelChange);
    QSignalSpy caption(&grid, &ChordLayout::CaptionChange);
    click(1);
    EXPECT_EQ(grid.Chord(), QStringLiteral("G7"));

    grid.setKey(QStringLiteral("B flat"));
    EXPECT_EQ(grid.iSelectedButton(), -1);
    EXPECT_EQ(sel.last().at(0).toString(), QString());
    EXPECT_EQ(caption.last().at(0).toString(), QStringLiteral("Layout1 (Bb)"));
    // The layout keeps the chord as a code relative to the key: G7 in C is the fifth, which in B
    // flat is F7.
    EXPECT_EQ(layout->Chord(1), QStringLiteral("F7"));

    // A name outside the list of keys changes nothing and says nothing.
    const auto before = caption.count();
    grid.setKey(QStringLiteral("H"));
    EXPECT_EQ(grid.Key(), QStringLiteral("B flat"));
    EXPECT_EQ(caption.count(), before);

    // A new layout takes the grid's key.
    auto other = std::make_shared<SbLayout>();
    other->Title = QStringLiteral("Other");
    grid.setLayout(other);
    EXPECT_EQ(other->Key(), QStringLiteral("Bb"));
    EXPECT_EQ(caption.last().at(0).toString(), QStringLiteral("Other (Bb)"));
    // Showing a layout in another key is not an edit, so it is not marked as changed.
    EXPECT_FALSE(layout->Changed);
}

TEST_F(Grid, LeftClickSelectsAndDeselects)
{
    QSignalSpy sel(&grid, &ChordLayout::SelChange);
    click(36);
    EXPECT_EQ(grid.iSelectedButton(), 36);
    EXPECT_EQ(sel.last().at(0).toString(), QStringLiteral("Cm(maj7)"));
    click(36);
    EXPECT_EQ(grid.iSelectedButton(), -1);
    EXPECT_EQ(sel.last().at(0).toString(), QString());

    click(0);
    grid.Deselect();
    EXPECT_EQ(grid.iSelectedButton(), -1);
    // One signal each for selecting 36, clicking it off, selecting 0 and Deselect.
    EXPECT_EQ(sel.count(), 4);

    // Outside every drawn button nothing happens.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(5, grid.height() - 2));
    EXPECT_EQ(sel.count(), 4);

    // Selected is quiet.
    grid.setSelected(3);
    EXPECT_EQ(grid.iSelectedButton(), 3);
    EXPECT_EQ(sel.count(), 4);
}

TEST_F(Grid, EnterStoresTheChordCodedInTheKey)
{
    QSignalSpy edited(&grid, &ChordLayout::LayoutEdited);
    click(5, Qt::RightButton);
    QLineEdit* box = editor();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(grid.iSelectedButton(), 5);
    // The box lies one pixel inside the button on each side, which leaves the outline uncovered.
    EXPECT_EQ(box->geometry(),
              chordgrid::pixelRect(chordgrid::buttonRect(5, chordgrid::metricsFromPixels(
                                                                grid.contentsRect().width(),
                                                                grid.fontMetrics().height())))
                  .adjusted(1, 1, -1, -1));
    WAIT_TRUE(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("G7"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(layout->Changed);
    EXPECT_EQ(edited.count(), 1);

    // G7 was typed while the key was C and stored as its fifth, so in D it reads A7.
    grid.setKey(QStringLiteral("D"));
    EXPECT_EQ(layout->Chord(5), QStringLiteral("A7"));
}

TEST_F(Grid, EscapeKeepsTheChordAndConfirmingAnUnchangedChordIsNoEdit)
{
    // This one spy covers both halves: neither Escape nor Return on an unchanged name may emit
    // LayoutEdited.
    QSignalSpy edited(&grid, &ChordLayout::LayoutEdited);
    click(1, Qt::RightButton);
    QLineEdit* box = editor();
    EXPECT_EQ(box->text(), QStringLiteral("G7"));
    WAIT_TRUE(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("Am"));
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(layout->Chord(1), QStringLiteral("G7"));

    click(1, Qt::RightButton);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_FALSE(layout->Changed);
}

TEST_F(Grid, FocusLossAndAClickOnTheGridCommit)
{
    // Without a parent this is a window of its own, so the box loses focus to another window, not
    // to a sibling.
    QLineEdit elsewhere;
    elsewhere.show();
    click(2, Qt::RightButton);
    QLineEdit* box = editor();
    box->setText(QStringLiteral("F"));
    elsewhere.activateWindow();
    elsewhere.setFocus();
    WAIT_TRUE(!box->isVisible());
    EXPECT_EQ(layout->Chord(2), QStringLiteral("F"));

    grid.activateWindow();
    // The grid must be active again before the box is reopened, or the second half would start
    // while focus is still moving.
    WAIT_TRUE(QApplication::activeWindow() == &grid);
    click(3, Qt::RightButton);
    box->setText(QStringLiteral("Bb"));
    // A press without a release is enough to commit, even though it lands on another button.
    QTest::mousePress(&grid, Qt::LeftButton, {}, centre(20));
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(layout->Chord(3), QStringLiteral("Bb"));
}

TEST_F(Grid, RefusedNamesAreExplained)
{
    // Enter keeps the box open to correct the name.
    click(4, Qt::RightButton);
    QLineEdit* box = editor();
    WAIT_TRUE(box->hasFocus());
    // This character opens a chord marker in a song, so a name may not contain it.
    box->setText(QStringLiteral("G\u2039"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(layout->CodedChord(4).isEmpty());

    // Leaving the box with a refused name leaves the chord as it was.
    box->setText(QStringLiteral("\u4E2D"));
    QTest::mousePress(&grid, Qt::LeftButton, {}, centre(20));
    // Leaving the box explains the refusal as well, but closes the box instead of holding the user
    // in it.
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(layout->CodedChord(4).isEmpty());
    EXPECT_FALSE(layout->Changed);
}

TEST_F(Grid, KeyboardMovesSelectsAndEdits)
{
    QSignalSpy sel(&grid, &ChordLayout::SelChange);
    grid.setFocus();
    WAIT_TRUE(grid.hasFocus());
    // The keyboard position starts at button 0, so one step right reaches 1. Moving does not
    // select; Space does, and Return on the selected button clears it again.
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.iSelectedButton(), 1);
    EXPECT_EQ(sel.last().at(0).toString(), QStringLiteral("G7"));
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.iSelectedButton(), -1);

    // Down from the last narrow row crosses the gap; F2 opens the editor there.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(&grid, Qt::Key_Down);
    // Six steps down lead from 1 to 31 in the last narrow row, and the seventh goes into the wide
    // row. 36 is the leftmost there, so a step left ends on it.
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_F2);
    EXPECT_EQ(grid.iSelectedButton(), 36);
    ASSERT_TRUE(editor()->isVisible());
    EXPECT_EQ(editor()->text(), QStringLiteral("Cm(maj7)"));
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_FALSE(editor()->isVisible());
    // Closing the box must hand focus back, or the arrow keys would stop working.
    WAIT_TRUE(grid.hasFocus());
}

TEST_F(Grid, PaintsCrispAtDoubleScale)
{
    grid.setSelected(36);
    // Twice the pixels with a device pixel ratio of 2 keeps the grid's own coordinates for
    // drawing, while pixelColor counts real pixels. That is why the positions below are doubled.
    QImage image(grid.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    grid.render(&image);
    // The wide button holding "Cm(maj7)" shows ink inside it.
    const QRect r = chordgrid::pixelRect(
        chordgrid::buttonRect(36, chordgrid::metricsFromPixels(grid.contentsRect().width(),
                                                               grid.fontMetrics().height())));
    // Samples the button's own background a little inside its corner, so the test holds for
    // whatever colour a selected button has.
    const QColor face = image.pixelColor(r.left() * 2 + 6, r.top() * 2 + 6);
    bool ink = false;
    // Scans the middle line and stops at the first pixel that differs; the margins keep the
    // outline from passing for ink.
    for (int x = r.left() * 2 + 4; x < r.right() * 2 - 4 && !ink; ++x)
        ink = image.pixelColor(x, r.center().y() * 2) != face;
    EXPECT_TRUE(ink);
}

} // namespace

namespace {

TEST_F(Grid, ANameCutToItsButtonIsGivenWholeAsATip)
{
    // The chord is set on the layout behind the widget's back, so the grid has to be told to
    // repaint.
    layout->setChord(2, QStringLiteral("Cmaj7sus4add9"));
    grid.update();
    auto tipAt = [&](int index) {
        // Sending the event directly avoids waiting for the hover delay.
        QHelpEvent help(QEvent::ToolTip, centre(index), grid.mapToGlobal(centre(index)));
        QCoreApplication::sendEvent(&grid, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // (A tip once shown fades out with a delay: the buttons without one come first.)
    EXPECT_EQ(tipAt(1), QString()) << "G7 fits its button";
    EXPECT_EQ(tipAt(3), QString()) << "an empty button";
    EXPECT_EQ(tipAt(2), QStringLiteral("Cmaj7sus4add9"));
}

TEST_F(Grid, ANameALittleTooWideIsDrawnSmallerInsteadOfCut)
{
    // Buttons nine tenths as wide as "Cmaj7" needs at the grid's font: a smaller
    // font shows it whole, so it needs no tip.
    layout->setChord(2, QStringLiteral("Cmaj7"));
    const double needs = QFontMetricsF(grid.font()).horizontalAdvance(QStringLiteral("Cmaj7"));
    // Five narrow columns share the width, so each gets about nine tenths of the name's width plus
    // 4 pixels. The added 1 matches metricsFromPixels, which measures one pixel less than it is
    // given: 301 becomes 4500 twips, or 300 pixels of 15.
    grid.resize(int(5 * (needs * 0.9 + 4)) + 1, grid.height());
    auto tipAt = [&](int index) {
        QHelpEvent help(QEvent::ToolTip, centre(index), grid.mapToGlobal(centre(index)));
        QCoreApplication::sendEvent(&grid, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(2), QString());
}

} // namespace

namespace {

TEST_F(Grid, NumbersAndNumeralsInTheGridsKeyWithTheChordAsATipAndLettersInserted)
{
    grid.setKey(QStringLiteral("B flat"));
    grid.setNotation(ChordNotation::Roman);
    auto tipAt = [&](int index) {
        QHelpEvent help(QEvent::ToolTip, centre(index), grid.mapToGlobal(centre(index)));
        QCoreApplication::sendEvent(&grid, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The chord set as G7 in C is the fifth, so it shows as V7 and the tip adds the letters it has
    // in B flat.
    EXPECT_EQ(tipAt(1), QStringLiteral("V7 = F7"));
    grid.setNotation(ChordNotation::Nashville);
    EXPECT_EQ(tipAt(0), QStringLiteral("1 = Bb"));
    // A click still picks the chord in letters for the song.
    click(1);
    // The notation changes what the buttons show, not what Chord() returns.
    EXPECT_EQ(grid.Chord(), QStringLiteral("F7"));
}

} // namespace
