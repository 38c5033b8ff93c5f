/*
 * Drives the colour palette popup and the font chooser with synthetic mouse and key events and
 * scripted dialog answers, then compares what they show, store and signal. The palette reads the
 * pointer position through a callback, which is set before popUp so that staying open does not
 * depend on where the real pointer rests. A QPointer that turns null shows that the palette was
 * destroyed, not just hidden. The font test passes one font in, opens the dialog twice and reads
 * the result back.
 */
#include "base/UserInteraction.h"
#include "editor/ColorPalette.h"
#include "editor/ui/FontChooser.h"
#include "editor/ui/frmColor.h"
#include "model/BgrColor.h"
#include "support/Fonts.h"
#include "support/WaitFor.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ColorPalette, GeometryAndColours)
{
    EXPECT_EQ(colorpalette::squareRect(0), QRect(8, 8, 16, 16));
    // Squares are 16 wide with gaps of 4, so they repeat every 20, eight to a row: 9 is row 1,
    // column 1, and 8 + 20 = 28 both ways.
    EXPECT_EQ(colorpalette::squareRect(9), QRect(28, 28, 16, 16));
    EXPECT_EQ(colorpalette::squareAt(QPoint(29, 29)), 9);
    EXPECT_EQ(colorpalette::squareAt(QPoint(25, 10)), -1); // the gap between squares
    // Colours are held with red in the lowest byte, so red is 0x0000FF and blue 0xFF0000, the
    // reverse of HTML notation.
    EXPECT_EQ(colorpalette::colors()[9], 0x0000FFu);       // #FF0000, red
    EXPECT_EQ(colorpalette::colors()[14], 0xFF0000u);      // #0000FF, blue
    EXPECT_EQ(colorpalette::colors()[24], 0u);             // black
    const QRect pal(100, 100, 172, 92);
    // The second argument stretches the area that keeps the palette open upwards, here from the
    // palette's top at 100 to 80. So y 85 still counts and y 70 does not, while x 300 lies beyond
    // the right edge.
    EXPECT_TRUE(colorpalette::keepsOpen(pal, 80, QPoint(150, 85)));  // over the swatch above
    EXPECT_FALSE(colorpalette::keepsOpen(pal, 80, QPoint(150, 70))); // above the swatch
    EXPECT_FALSE(colorpalette::keepsOpen(pal, 80, QPoint(300, 150)));
}

TEST(ColorPalette, ClickColoursTheSwatchAndRaisesTheColour)
{
    QLabel swatch;
    QPointer<frmColor> palette = new frmColor;
    palette->ActiveColorControl = &swatch;
    palette->pointerPosition = [&] { return palette->geometry().center(); };
    QSignalSpy chosen(palette.data(), &frmColor::ColorChosen);
    palette->popUp(QPoint(50, 50));
    const QPoint centre = colorpalette::squareRect(9).center();
    QTest::mouseMove(palette, centre);
    EXPECT_EQ(palette->hoveredSquare(), 9);
    QTest::mouseClick(palette, Qt::LeftButton, {}, centre);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<uint32_t>(), 0x0000FFu);
    EXPECT_EQ(swatch.palette().color(QPalette::Window), QColor(255, 0, 0));
    WAIT_TRUE(palette.isNull()); // closed and gone
}

TEST(ColorPalette, SecondModeColoursOnlyTheControl)
{
    QLabel square;
    QPointer<frmColor> palette = new frmColor;
    palette->ActiveColorControl = &square;
    palette->UseControl = true;
    palette->pointerPosition = [&] { return palette->geometry().center(); };
    QSignalSpy chosen(palette.data(), &frmColor::ColorChosen);
    palette->popUp(QPoint(50, 50));
    QTest::mouseClick(palette, Qt::LeftButton, {}, colorpalette::squareRect(28).center());
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(square.palette().color(QPalette::Window), QColor(0, 128, 0));
}

TEST(ColorPalette, EscapeAndThePointerLeavingCloseIt)
{
    QPointer<frmColor> palette = new frmColor;
    palette->pointerPosition = [&] { return palette->geometry().center(); };
    palette->popUp(QPoint(50, 50));
    QTest::keyClick(palette, Qt::Key_Escape);
    WAIT_TRUE(palette.isNull());

    palette = new frmColor;
    QPoint pointer(60, 60);
    int looks = 0;
    palette->pointerPosition = [&] {
        ++looks;
        return pointer;
    };
    palette->popUp(QPoint(50, 50));
    // A second look can only come if the first one left the palette open, so the assertion below
    // tests a finished check and not merely the moment after opening.
    WAIT_TRUE(looks >= 2);
    ASSERT_FALSE(palette.isNull()); // the pointer is over it
    pointer = QPoint(600, 600);
    WAIT_TRUE_MS(palette.isNull(), 1000);
}

TEST(FontChooser, ShowsTheFontAndTakesTheDialogsAnswer)
{
    ScriptedInteraction ui;
    FontChooser chooser;
    chooser.setInteraction(&ui);
    SbFont font;
    font.FontName = QStringLiteral("Times New Roman");
    font.Size = 18;
    font.Bold = true;
    font.Color = 0x0000FF;
    font.Description = QStringLiteral("Song font");
    chooser.SetFont(font);
    auto* sample = chooser.findChild<QLabel*>(QStringLiteral("lblFont"));
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->text(), QStringLiteral("18 pt. Times New Roman"));
    EXPECT_EQ(sample->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(sample->font().bold());
    EXPECT_EQ(chooser.findChild<QLabel*>(QStringLiteral("lblFontDescription"))->text(),
              QStringLiteral("Song font"));

    QSignalSpy changed(&chooser, &FontChooser::FontChanged);
    auto* button = chooser.findChild<QPushButton*>(QStringLiteral("cmdFont"));
    button->click(); // cancelled: nothing changes, nothing raised
    // No font has been queued in ui.fonts yet, which the scripted dialog answers as a cancel. The
    // preset is recorded all the same, so the size of 18 passed in can be checked.
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(ui.fontPresets.size(), 1u);
    EXPECT_EQ(ui.fontPresets[0].size, 18.0);

    ui.fonts.push_back(
        testsupport::dialogFont(QStringLiteral("Arial"), 11.6, false, true, false, 0x0000FF));
    button->click();
    EXPECT_EQ(changed.count(), 1);
    SbFont out;
    chooser.GetFont(out);
    EXPECT_EQ(out.FontName, QStringLiteral("Arial"));
    // The dialog's fractional 11.6 is rounded to the whole size 12, and the sample text below
    // shows the rounded value too.
    EXPECT_EQ(out.Size, 12);
    EXPECT_TRUE(out.Italic);
    EXPECT_FALSE(out.Bold);
    EXPECT_EQ(out.Description, QString()); // GetFont leaves the description alone
    EXPECT_EQ(sample->text(), QStringLiteral("12 pt. Arial"));
}

} // namespace
