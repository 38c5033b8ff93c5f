/*
 * Checks the rules behind the options and the tips without opening a window. Typed minutes become
 * a bounded whole number, the option values go from a Settings record and back into it, and the
 * tip texts and the step from one tip to the next are compared with fixed expectations.
 */
#include "shell/Options.h"
#include "shell/Tips.h"

#include <gtest/gtest.h>

namespace {

// Only the number at the front counts, so "1e3" gives 1, and text without one gives 0. Halves go
// to the even neighbour: 7.5 becomes 8 but 6.5 becomes 6. Results stop at the 16-bit limits, 32767
// and -32768.
TEST(OptionsMinutes, LeadingNumberRoundedHalvesToEven)
{
    const struct
    {
        const char* text;
        int minutes;
    } cases[] = {
        {"5", 5},         {"7.5", 8},  {"6.5", 6},       {"abc", 0},         {"", 0},
        {"  12 min", 12}, {"3abc", 3}, {"-2.5", -2},     {"+4", 4},          {".5", 0},
        {"1.51", 2},      {".", 0},    {"99999", 32767}, {"-99999", -32768}, {"1e3", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(options::minutesFromText(QString::fromUtf8(c.text)), c.minutes) << c.text;
}

TEST(OptionsValues, RoundTripThroughTheRecord)
{
    Settings settings;
    settings.HSCX = 1234;
    OptionsValues values = options::fromSettings(settings);
    EXPECT_EQ(values.minutesText, QStringLiteral("5"));
    values = {false, QStringLiteral("/tmp/a b"), QStringLiteral("7.5"), false};
    options::applyTo(values, settings);
    EXPECT_FALSE(settings.Autosave);
    EXPECT_EQ(settings.AutosaveDir, QStringLiteral("/tmp/a b"));
    EXPECT_EQ(settings.AutosaveFreq, 8);
    EXPECT_FALSE(settings.StartupShowTips);
    EXPECT_EQ(settings.HSCX, 1234); // the settings the dialog does not show stay
}

TEST(Tips, ThirtyTextsInOrder)
{
    const QStringList& texts = tips::tipTexts();
    // Must be fatal, since the lines below index into the list.
    ASSERT_EQ(texts.size(), 30);
    EXPECT_EQ(texts.first(),
              QStringLiteral("You can find a full tutorial for Cantorelle in the Windows Start "
                             "Menu.  Just look under Programs/Zelvo Software/Tutorials and Help "
                             "Files."));
    EXPECT_EQ(texts.at(11), QStringLiteral("To deselect a chord in the chord grid, click on it a "
                                           "second time, or press <Ctrl-D>"));
    EXPECT_EQ(texts.last(), QStringLiteral("The chord grid has rows of wide buttons so you can "
                                           "enter long chord names, such as Cm(maj7), or Ebm6/Bb"));
    for (const QString& t : texts)
        EXPECT_EQ(t, t.trimmed());
}

// Tips are numbered from 1, so 30 of 30 wraps to 1. A current number outside the range, or a count
// of 0, also leads to 1.
TEST(Tips, NextTipWrapsToOne)
{
    const int cases[][3] = {
        // current, count, next
        {100, 30, 1}, {1, 30, 2}, {29, 30, 30}, {30, 30, 1}, {0, 30, 1}, {-7, 30, 1}, {5, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tips::nextTip(c[0], c[1]), c[2]) << c[0] << " of " << c[1];
}

} // namespace
