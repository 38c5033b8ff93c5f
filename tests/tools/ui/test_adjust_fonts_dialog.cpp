// The Adjust fonts dialog and its progress window, driven through their controls.
#include "base/UserInteraction.h"
#include "editor/ColorPalette.h"
#include "editor/DocumentFormat.h"
#include "editor/Rtf.h"
#include "editor/ui/frmColor.h"
#include "model/SbProject.h"
#include "support/TestSupport.h"
#include "support/WaitFor.h"
#include "support/Widgets.h"
#include "tools/ui/frmAdjustFonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using testsupport::child;

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Appends to the end without starting a new paragraph, so the offsets of runs simply add up:
// "verse " is 0 to 6 and "chorus" 6 to 12.
void addRun(QTextDocument* doc, const QString& text, const char* family, double size, bool bold)
{
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setFontFamilies({QString::fromLatin1(family)});
    f.setFontPointSize(size);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    c.insertText(text, f);
}

// Gives the tests a project of two songs with the same two runs. The dialog is a local of each
// test, so it is gone before the project, setup and ui held here.
class AdjustFontsDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* title : {"One", "Two"}) {
            QTextDocument doc;
            addRun(&doc, q("verse "), "Times New Roman", 18, false);
            addRun(&doc, q("chorus"), "Arial", 11.5, true); // RTF holds half points
            auto song = std::make_shared<SbSong>();
            song->setTitle(q(title));
            song->setText(rtf::songTextFromDocument(&doc));
            project.AddNewSong(song);
        }
        // Listed out of alphabetical order on purpose of the first test, which expects Arial on
        // top of the box.
        setup.fontNames = {q("Times New Roman"), q("Arial"), q("Courier New")};
        setup.sizes = {q("10"), q("12"), q("14")};
    }
    // The setup is passed to the constructor, so a test must fill in its active window and
    // selection before calling this.
    std::unique_ptr<frmAdjustFonts> open()
    {
        auto d = std::make_unique<frmAdjustFonts>(project, setup, ui);
        d->show();
        return d;
    }
    // Parses the song's stored text afresh at each call, so it shows what has been committed to
    // the project and not what an open window holds.
    std::optional<double> size(int song, int start, int end)
    {
        QTextDocument doc;
        (void)rtf::readSongText(project.Song(song)->Text(), &doc);
        return docformat::fontSize(doc, start, end);
    }

    SbProject project;
    AdjustFontsSetup setup;
    ScriptedInteraction ui;
};

} // namespace

TEST_F(AdjustFontsDialog, OpensWithSearchTickedAndValuesFollowTheirBoxes)
{
    auto d = open();
    EXPECT_EQ(d->windowTitle(), q("Adjust fonts"));
    EXPECT_FALSE(child<QPushButton>(*d, "cmdChangeOne")->isEnabled()); // no song window
    auto* findName = child<QCheckBox>(*d, "chkFindName");
    EXPECT_TRUE(findName->isChecked());
    // The box is ticked but empty, because there is no selection to take a font from.
    EXPECT_TRUE(child<QComboBox>(*d, "cmbFindName")->currentText().isEmpty());
    EXPECT_EQ(child<QComboBox>(*d, "cmbFindName")->itemText(0), q("Arial")); // sorted
    EXPECT_FALSE(child<QCheckBox>(*d, "chkChangeSize")->isChecked());
    EXPECT_FALSE(child<QComboBox>(*d, "cmbChangeSize")->isEnabled());
    EXPECT_EQ(child<QLabel>(*d, "lblFindColor")->text(), q("Click to change"));
    EXPECT_TRUE(child<QLabel>(*d, "lblChangeColor")->text().isEmpty());
    findName->setChecked(false);
    EXPECT_FALSE(child<QComboBox>(*d, "cmbFindName")->isEnabled());
    child<QCheckBox>(*d, "chkChangeColor")->setChecked(true);
    EXPECT_EQ(child<QLabel>(*d, "lblChangeColor")->text(), q("Click to change"));
}

// The selection covers the whole of "chorus", offsets 0 to 6. The window must outlive the dialog,
// so it is declared first.
TEST_F(AdjustFontsDialog, PresetFromTheActiveWindowsSelection)
{
    QTextDocument window;
    addRun(&window, q("chorus"), "Arial", 12.5, true);
    setup.activeDocument = &window;
    setup.activeSong = project.Song(0);
    setup.selectionStart = 0;
    setup.selectionEnd = 6;
    auto d = open();
    EXPECT_TRUE(child<QPushButton>(*d, "cmdChangeOne")->isEnabled());
    EXPECT_EQ(child<QComboBox>(*d, "cmbFindName")->currentText(), q("Arial"));
    // 13 is not among the sizes in the setup, and the box has to show it all the same.
    EXPECT_EQ(child<QComboBox>(*d, "cmbFindSize")->currentText(), q("13")); // a half rounds up
    EXPECT_EQ(child<QComboBox>(*d, "cmbFindBold")->currentText(), q("On"));
    EXPECT_EQ(child<QComboBox>(*d, "cmbFindItalic")->currentText(), q("Off"));
}

TEST_F(AdjustFontsDialog, AFailedCheckWarnsAndFocusesItsControl)
{
    auto d = open();
    fontadjust::Choices c;
    // The first part ticks the box and the second is its value; "big" is no number, so the search
    // size fails the check.
    c.find.size = {true, q("big")};
    c.change.size = {true, q("14")};
    d->setValues(c);
    child<QPushButton>(*d, "cmdChangeAll")->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, q("You must select a font size to search for."));
    // Focus may arrive after some events have run, so this waits instead of checking at once.
    WAIT_TRUE(child<QComboBox>(*d, "cmbFindSize")->hasFocus());
    // The stored text is as before: the check stops the run before a song is changed.
    EXPECT_EQ(size(0, 0, 6), 18.0);
}

TEST_F(AdjustFontsDialog, ChangeAllSongsThenAgainWithTheDialogStillOpen)
{
    auto d = open();
    fontadjust::Choices c;
    // Ticked values must match together, so the Arial run, which fails on both name and size,
    // keeps its 11.5.
    c.find.name = {true, q("Times New Roman")};
    c.find.size = {true, q("18")};
    c.change.size = {true, q("14")};
    d->setValues(c);
    child<QPushButton>(*d, "cmdChangeAll")->click();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(d->lastRun().songsChanged, 2);
    EXPECT_TRUE(d->isVisible());
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(size(s, 0, 6), 14.0);
        EXPECT_EQ(size(s, 6, 12), 11.5); // the Arial text is left alone
    }
    EXPECT_TRUE(project.Changed);

    // A size of 12 finds the 11.5 text.
    c.find = fontadjust::Column();
    // The name was cleared along with the rest of the column. Had Times New Roman stayed ticked,
    // the Arial text could not match. Sizes are compared rounded, and 11.5 rounds up to 12.
    c.find.size = {true, q("12")};
    c.change.size = {true, q("20")};
    d->setValues(c);
    child<QPushButton>(*d, "cmdChangeAll")->click();
    EXPECT_EQ(size(1, 6, 12), 20.0);
}

TEST_F(AdjustFontsDialog, ChangeThisSongAdjustsTheWindowNotTheCommittedText)
{
    QTextDocument window;
    addRun(&window, q("edited"), "Arial", 12, false);
    setup.activeDocument = &window;
    setup.activeSong = project.Song(1);
    // Finds the open document for a song title, or null for a song without a window, as for "One"
    // here.
    setup.openDocument = [&](const QString& title) {
        return title == q("Two") ? &window : nullptr;
    };
    const QString committed = project.Song(1)->Text();
    auto d = open();
    fontadjust::Choices c;
    // Nothing is ticked on the search side, so the whole text of the window matches.
    c.change.bold = {true, 1};
    d->setValues(c);
    child<QPushButton>(*d, "cmdChangeOne")->click();
    EXPECT_EQ(docformat::bold(window, 0, 6), true);
    // The change stays in the window's document: the song's stored text and the project's Changed
    // flag are as they were.
    EXPECT_EQ(project.Song(1)->Text(), committed);
    EXPECT_EQ(size(0, 0, 6), 18.0); // the other song is not touched
    EXPECT_FALSE(project.Changed);
}

TEST_F(AdjustFontsDialog, ColourSwatchesThroughThePalette)
{
    auto d = open();
    auto* swatch = child<QLabel>(*d, "lblFindColor");
    QTest::mouseClick(swatch, Qt::LeftButton);
    // The click returns with the palette still open, so the test can go on to work with it as a
    // child of the dialog.
    frmColor* palette = d->findChild<frmColor*>();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->UseControl);
    EXPECT_EQ(palette->ActiveColorControl, swatch);
    // What a click on a square of the palette does to the swatch.
    frmColor::setControlColor(swatch, 0x808080);
    EXPECT_EQ(d->values().find.color.color, 0x808080u);
    // Inverting mid grey gives 0x7F7F7F, which could hardly be read on 0x808080, so the text is
    // expected to be white. Pure green below does get its inverse, magenta.
    EXPECT_EQ(swatch->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    frmColor::setControlColor(swatch, 0x00FF00);
    EXPECT_EQ(d->values().find.color.color, 0x00FF00u);
    EXPECT_EQ(swatch->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    palette->close();
    // Closing must also delete the palette, which may take a turn of the event loop.
    WAIT_TRUE(d->findChildren<frmColor*>().isEmpty());

    // A disabled swatch opens nothing.
    QTest::mouseClick(child<QLabel>(*d, "lblChangeColor"), Qt::LeftButton);
    EXPECT_TRUE(d->findChildren<frmColor*>().isEmpty());
}

// Covers the way without a mouse: focus the swatch, open with Space, move with the arrows and
// choose with Return.
TEST_F(AdjustFontsDialog, AColourIsChosenFromTheKeyboardAlone)
{
    auto d = open();
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    auto* swatch = child<QLabel>(*d, "lblFindColor");
    EXPECT_EQ(swatch->focusPolicy(), Qt::StrongFocus);
    swatch->setFocus();
    QTest::keyClick(swatch, Qt::Key_Space);
    frmColor* palette = d->findChild<frmColor*>();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->hoveredSquare(), 0);
    // Right twice and down once: the second row's third square.
    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Down);
    // Squares are numbered row by row, so one row down and two to the right is Columns + 2. The
    // colour list is indexed the same way.
    EXPECT_EQ(palette->hoveredSquare(), colorpalette::Columns + 2);
    QTest::keyClick(palette, Qt::Key_Return);
    EXPECT_EQ(d->values().find.color.color,
              colorpalette::colors()[size_t(colorpalette::Columns + 2)]);
    WAIT_TRUE(d->findChildren<frmColor*>().isEmpty());
}

// The save function is passed in and tells by its result whether saving worked. Without unsaved
// changes there is neither a question nor a save.
TEST(AdjustFontsQuestion, SaveFirstWhenThereAreUnsavedChanges)
{
    ScriptedInteraction ui;
    int saves = 0;
    auto save = [&] {
        ++saves;
        return true;
    };
    EXPECT_TRUE(confirmAdjustFonts(false, ui, save));
    EXPECT_TRUE(ui.messages.empty());
    // Used up in this order by the three calls below: Cancel stops, No goes on without saving, Yes
    // saves and goes on.
    ui.answers = {UserInteraction::Answer::Cancel, UserInteraction::Answer::No,
                  UserInteraction::Answer::Yes};
    EXPECT_FALSE(confirmAdjustFonts(true, ui, save));
    EXPECT_EQ(ui.messages[0].text, q("Warning: You cannot undo changes made with this tool.\nDo "
                                     "you want to save your project before continuing?"));
    EXPECT_EQ(ui.messages[0].buttons, UserInteraction::Buttons::YesNoCancel);
    EXPECT_TRUE(confirmAdjustFonts(true, ui, save));
    // Checked after both Cancel and No, so neither has saved.
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(confirmAdjustFonts(true, ui, save));
    EXPECT_EQ(saves, 1);
    ui.answers = {UserInteraction::Answer::Yes};
    // Yes is not enough by itself: when the save fails the tool must not go on, since its changes
    // can't be undone.
    EXPECT_FALSE(confirmAdjustFonts(true, ui, [] { return false; })); // the save failed
}
