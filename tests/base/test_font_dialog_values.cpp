// The font dialog opens on the font a song names even when this system has it only
// under a substitute, and pressing Ok without changes changes nothing.
#include "base/FontDialogValues.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

FontPatch boldHeading(const QString& family)
{
    FontPatch preset;
    preset.name = family;
    preset.size = 24;
    preset.bold = true;
    preset.italic = false;
    preset.underline = true;
    preset.color = 0x0000FFu;
    return preset;
}

TEST(FontDialogValues, AFamilyThatIsNotInstalledOpensOnItsSubstituteAndIsKept)
{
    const QString missing = QStringLiteral("Zelvo Hymnal Serif");
    ASSERT_FALSE(QFontDatabase::hasFamily(missing));
    const FontPatch preset = boldHeading(missing);
    const QFont shown = fontForDialog(preset, QGuiApplication::font());
    EXPECT_TRUE(QFontDatabase::hasFamily(shown.family())) << shown.family().toStdString();
    EXPECT_TRUE(shown.bold());
    EXPECT_TRUE(shown.underline());
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), 24);

    // Ok with nothing changed: the song's own family, style and colour.
    const FontPatch same = fontDialogAnswer(preset, shown, shown);
    EXPECT_EQ(same.name, missing);
    EXPECT_EQ(same.size, 24);
    EXPECT_EQ(same.bold, true);
    EXPECT_EQ(same.underline, true);
    EXPECT_EQ(same.color, 0x0000FFu);

    // A new size only: the family is still the song's.
    QFont bigger = shown;
    bigger.setPointSizeF(30);
    const FontPatch resized = fontDialogAnswer(preset, shown, bigger);
    EXPECT_EQ(resized.name, missing);
    EXPECT_EQ(resized.size, 30);
}

TEST(FontDialogValues, AnInstalledFamilyIsShownAsItIsAndAnotherChosenFamilyIsTaken)
{
    const QStringList families = QFontDatabase::families();
    ASSERT_GE(families.size(), 2);
    const FontPatch preset = boldHeading(families.at(0));
    const QFont shown = fontForDialog(preset, QGuiApplication::font());
    EXPECT_EQ(shown.family(), families.at(0));
    QFont other = shown;
    other.setFamily(families.at(1));
    EXPECT_EQ(fontDialogAnswer(preset, shown, other).name, families.at(1));
}

TEST(FontDialogValues, AMixedValueStaysMixedUnlessTheUserSetsIt)
{
    FontPatch mixed; // a selection over two fonts and sizes, partly bold
    mixed.italic = false;
    const QFont shown = fontForDialog(mixed, QGuiApplication::font());
    const FontPatch untouched = fontDialogAnswer(mixed, shown, shown);
    EXPECT_FALSE(untouched.name);
    EXPECT_FALSE(untouched.size);
    EXPECT_FALSE(untouched.bold);
    EXPECT_EQ(untouched.italic, false);

    QFont bold = shown;
    bold.setBold(true);
    const FontPatch madeBold = fontDialogAnswer(mixed, shown, bold);
    EXPECT_EQ(madeBold.bold, true);
    EXPECT_FALSE(madeBold.name);
    EXPECT_FALSE(madeBold.size);
}

} // namespace
