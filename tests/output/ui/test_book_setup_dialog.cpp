// The book setup dialog driven as a user would: loading, up-downs in step with
// their boxes, the checks' tab and focus, Apply, Ok and Cancel.
#include "base/UserInteraction.h"
#include "editor/ui/FontChooser.h"
#include "editor/ui/frmColor.h"
#include "model/BookPage.h"
#include "model/SbProject.h"
#include "output/ui/UpDown.h"
#include "output/ui/frmBookSetup.h"
#include "support/Fonts.h"
#include "support/WaitFor.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using testsupport::child;

namespace {

// Drives the book setup dialog through its real widgets and checks what reaches the project. A
// test sets up the shared project first, since the dialog shows the values found when it opens,
// then edits boxes, up-downs and lists by object name and clicks Ok, Apply or Cancel. Results are
// read from the project, from the dialog's result code and from the messages the scripted
// interaction collected. The dialog works on the fixture's own project and interaction, so it is
// declared last and destroyed before them.
struct BookSetupDialog : ::testing::Test
{
    SbProject project;
    ScriptedInteraction ui;
    std::unique_ptr<frmBookSetup> dialog;

    // Replaces any earlier dialog, so widget pointers taken before a second call dangle and must
    // be looked up again. Project values a test wants shown have to be set before this call.
    frmBookSetup& open()
    {
        dialog = std::make_unique<frmBookSetup>(project, ui);
        dialog->show();
        return *dialog;
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(*dialog, name); }
    UpDown* upDown(const char* name) { return child<UpDown>(*dialog, name); }
    void click(const char* name)
    {
        QTest::mouseClick(child<QPushButton>(*dialog, name), Qt::LeftButton);
    }
    // Selecting first makes the keys replace the old text. The characters arrive one at a time, so
    // the dialog also sees the unfinished text: "0.7" passes through "0" and "0.".
    void type(QLineEdit* e, const QString& text)
    {
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};

TEST_F(BookSetupDialog, LoadsTheProjectRoundingMarginsToATenth)
{
    project.sLeftMargin = 0.75f;
    project.iTOCColumns = 3;
    project.tFooterText = QStringLiteral("St. Anne");
    project.fCantorelleText = false;
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Songbook setup"));
    EXPECT_EQ(box("txtMargin(0)")->text(), QStringLiteral("0.8"));
    // The margin up-down counts tenths of an inch: 0.75 is shown as 0.8, which is 8 steps.
    EXPECT_EQ(upDown("udMargin(0)")->value(), 8);
    EXPECT_EQ(box("txtColumns")->text(), "3");
    EXPECT_EQ(upDown("udColumns")->value(), 3);
    EXPECT_EQ(box("txtGlobalText")->text(), QStringLiteral("St. Anne"));
    EXPECT_FALSE(child<QCheckBox>(*dialog, "chkDisplayZelvo")->isChecked());
    // Filling the boxes while loading must not count as an edit, so Apply starts disabled.
    EXPECT_FALSE(child<QPushButton>(*dialog, "cmdApply")->isEnabled());
    EXPECT_EQ(child<QTabWidget>(*dialog, "tabSetup")->currentIndex(), 0);

    // A margin left as shown keeps its stored value; a changed one takes the box's.
    type(box("txtMargin(1)"), QStringLiteral("0.7"));
    click("cmdOk");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(project.sLeftMargin, 0.75f);
    EXPECT_FLOAT_EQ(project.sRightMargin, 0.7f);
    EXPECT_TRUE(project.Changed);
}

TEST_F(BookSetupDialog, BoxesAndUpDownsFollowEachOther)
{
    open();
    // Typing 7 moves the up-down to its end but leaves the text, which Ok refuses.
    type(box("txtMargin(1)"), "7");
    // 7 inches would be 70 tenths, beyond the up-down's end at 40, or 4.0 inches.
    EXPECT_EQ(upDown("udMargin(1)")->value(), 40);
    EXPECT_EQ(box("txtMargin(1)")->text(), "7");
    EXPECT_TRUE(child<QPushButton>(*dialog, "cmdApply")->isEnabled());

    // Stepping writes the box.
    upDown("udMargin(1)")->stepBy(-5);
    // Stepping starts from the up-down's own value, not from the 7 still in the box: 40 - 5 = 35,
    // written as 3.5.
    EXPECT_EQ(box("txtMargin(1)")->text(), QStringLiteral("3.5"));
    // This up-down counts hundredths, so 12 becomes 0.12, while the columns below go one to one.
    upDown("udLineBreak")->setValue(12);
    EXPECT_EQ(box("txtLineBreak")->text(), QStringLiteral("0.12"));
    upDown("udColumns")->setValue(4);
    EXPECT_EQ(box("txtColumns")->text(), "4");
    // Text that is not a number leaves the up-down where it was.
    type(box("txtChordSpace"), "abc");
    EXPECT_EQ(upDown("udChordSpace")->value(), 1);
}

TEST_F(BookSetupDialog, AFailingCheckSelectsItsTabFocusesTheBoxAndWritesNothing)
{
    // Each value lies just past one limit: 0.05 under 0.1, 5 over 4, 0.51 over 0.5. The tab is the
    // index the failed check must bring forward.
    const struct
    {
        const char* box;
        const char* text;
        int tab;
        const char* message;
    } rows[] = {
        {"txtMargin(0)", "0.05", 1, "Page margins cannot be less than 0.1 inches"},
        {"txtColumns", "5", 0, "Table of contents can only have four columns"},
        {"txtLineBreak", "0.51", 1, "Line break cannot be greater than 0.5 inches."},
    };
    for (const auto& r : rows) {
        // Assigning a new value keeps the same project object, so each row starts from the
        // defaults and an unset Changed flag.
        project = SbProject();
        open();
        // Starts on a tab other than the expected one, so the later tab check cannot pass merely
        // because nothing moved.
        child<QTabWidget>(*dialog, "tabSetup")->setCurrentIndex(r.tab == 0 ? 3 : 0);
        box(r.box)->setText(QString::fromLatin1(r.text));
        // A valid edit beside the bad one. If Ok stored boxes before all checks had passed, this
        // heading would reach the project.
        box("txtContentsHeading")->setText(QStringLiteral("Changed heading"));
        // The interaction outlives each row's dialog, so its messages are cleared for the exact
        // count below.
        ui.messages.clear();
        click("cmdOk");
        ASSERT_EQ(ui.messages.size(), 1u) << r.box;
        EXPECT_EQ(ui.messages[0].text, QString::fromLatin1(r.message));
        EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
        EXPECT_EQ(child<QTabWidget>(*dialog, "tabSetup")->currentIndex(), r.tab) << r.box;
        // Focus can depend on window activation, which arrives through the event loop, so it is
        // waited for rather than read at once.
        WAIT_TRUE(box(r.box)->hasFocus());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(project.tTOCHeading, QStringLiteral("My Songbook"));
        EXPECT_FALSE(project.Changed);
    }
}

// The paper: a named size shows its sides read-only; Custom takes typed sides in the
// unit chosen; the margins are checked against the paper; Ok stores it all.
TEST_F(BookSetupDialog, PaperSizeOrientationAndPaginationAreChosenAndStored)
{
    open();
    auto* size = child<QComboBox>(*dialog, "cmbPaperSize");
    auto* unit = child<QComboBox>(*dialog, "cmbPaperUnit");
    auto* orientation = child<QComboBox>(*dialog, "cmbOrientation");
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // it is emitted by hand. The assertion returns from the lambda only: a missing entry is
    // recorded as a failure, but the test carries on.
    auto choose = [](QComboBox* combo, const QString& text) {
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    };
    EXPECT_EQ(size->currentText(), QStringLiteral("Letter"));
    EXPECT_EQ(box("txtPaperWidth")->text(), QStringLiteral("8.5"));
    EXPECT_TRUE(box("txtPaperWidth")->isReadOnly());

    choose(size, QStringLiteral("A4"));
    // 210 mm / 25.4 = 8.268 inches, shown to two decimals.
    EXPECT_EQ(box("txtPaperWidth")->text(), QStringLiteral("8.27"));
    choose(unit, QStringLiteral("mm"));
    EXPECT_EQ(box("txtPaperWidth")->text(), QStringLiteral("210"));
    EXPECT_EQ(box("txtPaperHeight")->text(), QStringLiteral("297"));

    // Custom sides out of bounds, then margins that leave no room on a small sheet.
    choose(size, QStringLiteral("Custom"));
    EXPECT_FALSE(box("txtPaperWidth")->isReadOnly());
    // The limits are 2 and 48 inches given in the chosen unit: 2 x 25.4 = 50.8 and 48 x 25.4 =
    // 1219.2.
    type(box("txtPaperWidth"), QStringLiteral("20"));
    click("cmdOk");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QStringLiteral("The paper's width must be a number between 50.8 and 1219.2 "
                             "millimetres."));
    WAIT_TRUE(box("txtPaperWidth")->hasFocus());
    type(box("txtPaperWidth"), QStringLiteral("100"));
    type(box("txtPaperHeight"), QStringLiteral("80"));
    // Margins stay in inches although the sides are in millimetres. 80 mm is 3.15 inches; less 1.5
    // here and 1 for the opposite margin, 0.65 is left.
    type(box("txtMargin(2)"), QStringLiteral("1.5"));
    click("cmdOk");
    // Messages are not cleared in this test, so the count runs on from the first refusal.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[1].text.startsWith(
        QStringLiteral("The top and bottom margins leave 0.65 inches for the text")))
        << ui.messages[1].text.toStdString();
    EXPECT_FALSE(project.Changed);

    type(box("txtMargin(2)"), QStringLiteral("1"));
    type(box("txtPaperHeight"), QStringLiteral("150"));
    choose(orientation, QStringLiteral("Landscape"));
    QTest::mouseClick(child<QCheckBox>(*dialog, "chkPageNumbers"), Qt::LeftButton);
    click("cmdOk");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const paper::Paper sheet = bookpage::paperOf(project);
    EXPECT_EQ(sheet.size, paper::Size::Custom);
    EXPECT_EQ(sheet.unit, paper::Unit::Millimetres);
    // Sides are stored in 1/1440 inch, rounded to whole units: 100 / 25.4 x 1440 = 5669.3 and 150
    // / 25.4 x 1440 = 8503.9. Landscape is a separate flag and does not swap the two sides.
    EXPECT_FLOAT_EQ(sheet.width, 5669);  // 100 mm
    EXPECT_FLOAT_EQ(sheet.height, 8504); // 150 mm
    EXPECT_TRUE(sheet.landscape);
    EXPECT_TRUE(bookpage::paginationOf(project).pageNumbers);
    // A book from elsewhere keeps stanzas off until the user chooses.
    EXPECT_FALSE(bookpage::paginationOf(project).keepStanzas);

    // Opened again, the dialog shows what was stored.
    open();
    EXPECT_EQ(child<QComboBox>(*dialog, "cmbPaperSize")->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(box("txtPaperWidth")->text(), QStringLiteral("100"));
    EXPECT_EQ(child<QComboBox>(*dialog, "cmbOrientation")->currentIndex(), 1);
    EXPECT_TRUE(child<QCheckBox>(*dialog, "chkPageNumbers")->isChecked());
}

TEST_F(BookSetupDialog, ApplyThenCancelKeepsTheAppliedValues)
{
    open();
    box("txtLineBreak")->setText(QStringLiteral("0.45"));
    click("cmdApply");
    EXPECT_FALSE(child<QPushButton>(*dialog, "cmdApply")->isEnabled());
    // A click on a disabled button does nothing, so the stored value also shows that the edit had
    // enabled Apply.
    EXPECT_FLOAT_EQ(project.sLineBreak, 0.45f);
    // An edit made after Apply, which Cancel must drop without undoing the 0.45 already stored.
    box("txtLineBreak")->setText(QStringLiteral("0.2"));
    click("cmdCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FLOAT_EQ(project.sLineBreak, 0.45f);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(BookSetupDialog, AFontPickedInAChooserIsWrittenByOk)
{
    project.ChordFont.Description = QStringLiteral("Chord font");
    open();
    auto* chord = child<FontChooser>(*dialog, "FCChord");
    EXPECT_EQ(chord->FontName(), project.ChordFont.FontName);
    // The scripted answer must be queued before chooseFont runs, because the chooser asks for it
    // during that call.
    ui.fonts.push_back(
        testsupport::dialogFont(QStringLiteral("Courier New"), 16, true, false, false));
    chord->chooseFont();
    EXPECT_TRUE(child<QPushButton>(*dialog, "cmdApply")->isEnabled());
    click("cmdOk");
    EXPECT_EQ(project.ChordFont.FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(project.ChordFont.Size, 16);
    EXPECT_TRUE(project.ChordFont.Bold);
    // The picked font brings a name, size and style only; the project's description has to survive
    // the write.
    EXPECT_EQ(project.ChordFont.Description, QStringLiteral("Chord font"));
}

TEST_F(BookSetupDialog, TheChordFontShowsItsColourAndTheColourButtonChangesIt)
{
    project.ChordFont.FontName = QStringLiteral("Liberation Sans");
    project.ChordFont.Size = 14;
    project.ChordFont.Bold = true;
    // Red is in the low byte here, the reverse of QRgb, where the same number would be blue.
    project.ChordFont.Color = 0x0000FF; // red
    open();
    // The chord chooser is on the second tab, and its sample only becomes visible once that tab is
    // current.
    child<QTabWidget>(*dialog, "tabSetup")->setCurrentIndex(1);
    auto* chord = child<FontChooser>(*dialog, "FCChord");
    auto* sample = chord->findChild<QLabel*>(QStringLiteral("lblFont"));
    WAIT_TRUE(sample->isVisible());
    // Collects the strong colours in the sample. Greys, black, white and pale antialiased edges
    // fail the saturation or brightness test: red half blended with white has a saturation near
    // 127. Hues are rounded down to steps of 30, so 14 becomes 0, and redrawn at full strength to
    // compare equal to a pure colour.
    const auto inkColours = [&] {
        const QImage shot = sample->grab().toImage();
        std::set<QRgb> ink;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.saturation() > 200 && c.value() > 150)
                    ink.insert(QColor::fromHsv(c.hue() / 30 * 30, 255, 255).rgb());
            }
        return ink;
    };
    EXPECT_TRUE(inkColours().count(QColor(Qt::red).rgb())) << "the sample is not drawn in red";

    // Black chords for photocopies: the palette below the Colour button.
    QTest::mouseClick(chord->findChild<QPushButton*>(QStringLiteral("cmdColor")), Qt::LeftButton);
    auto* palette = chord->findChild<frmColor*>();
    ASSERT_TRUE(palette);
    WAIT_TRUE(palette->isVisible());
    // Emitting the signal stands in for a click on the palette's black cell.
    Q_EMIT palette->ColorChosen(0);
    EXPECT_EQ(chord->Color(), 0u);
    // Black has no saturation, so an empty set shows that the sample was redrawn without the red.
    EXPECT_TRUE(inkColours().empty());
    EXPECT_TRUE(child<QPushButton>(*dialog, "cmdApply")->isEnabled());
    click("cmdOk");
    EXPECT_EQ(project.ChordFont.Color, 0u);
}

} // namespace
