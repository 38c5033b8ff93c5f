// Book setup's checks, the up-downs' steps and the values shown and written.
#include "model/SbProject.h"
#include "output/BookSetup.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives the table test below its starting point: the values shown for a default-constructed
// project, which the "defaults" row requires to pass the check. A row then alters only what it is
// about, so a reported field comes from that row's change.
BookSetupValues good()
{
    SbProject p;
    return bookSetupValues(p);
}

TEST(BookSetupCheck, FirstFailureWithItsTabAndMessage)
{
    struct Row
    {
        const char* name;
        // Edits the row's own copy of the values in place. The lambdas that use text() hold it by
        // reference, so text must be declared before the table and live as long as it.
        std::function<void(BookSetupValues&)> change;
        BookSetupField field;
        // Compared only when the check fails; in the passing rows the 0 is a filler.
        int tab;
        const char* message;
    };
    using V = BookSetupValues;
    // Decodes UTF-8 because some rows hold characters such as €, Ω and 中, which a Latin-1
    // conversion would break into several wrong ones.
    const auto text = [](const char* s) { return QString::fromUtf8(s); };
    // Some rows break two rules at once to pin the order of the checks: a bad margin is reported
    // before bad columns, and bad columns before a bad line break, even though the columns stand
    // on another tab.
    const Row rows[] = {
        {"defaults", [](V&) {}, BookSetupField::None, 0, ""},
        {"bounds are inclusive",
         [&](V& v) {
             // The order is left, right, top, bottom. Left and right cannot both be 4 here: the
             // default page is 8.5 inches wide, so 0.5 inches would remain and the one-inch rule
             // would fail.
             v.margins = {text("0.1"), text("4"), text("0.1"), text("4")};
             v.columns = text("4"), v.lineBreak = text("0.5"), v.chordSpace = text("1");
         },
         BookSetupField::None, 0, ""},
        {"lower bounds too",
         [&](V& v) {
             v.columns = text("1"), v.lineBreak = text("0.01"), v.chordSpace = text("0.1");
         },
         BookSetupField::None, 0, ""},
        {"left margin 0.05", [&](V& v) { v.margins[0] = text("0.05"); }, BookSetupField::Margin0, 1,
         "Page margins cannot be less than 0.1 inches"},
        {"bottom margin 4.5", [&](V& v) { v.margins[3] = text("4.5"); }, BookSetupField::Margin3, 1,
         "Page margins cannot be greater than 4 inches"},
        {"top margin not a number", [&](V& v) { v.margins[2] = text("1,5"); },
         BookSetupField::Margin2, 1,
         "Page margins must be numeric values between 0.1 and 4 inches."},
        {"margins before columns", [&](V& v) { v.margins[1] = text(""), v.columns = text("9"); },
         BookSetupField::Margin1, 1,
         "Page margins must be numeric values between 0.1 and 4 inches."},
        {"margins that leave an inch for the text",
         [&](V& v) { v.margins[0] = text("3.8"), v.margins[1] = text("3.7"); },
         BookSetupField::None, 0, ""},
        {"margins that leave less than an inch",
         [&](V& v) { v.margins[0] = text("4"), v.margins[1] = text("3.6"); },
         BookSetupField::Margin0, 1,
         "The left and right margins leave 0.90 inches for the text; they must leave at least "
         "1 inch."},
        {"stored margins left as shown are checked as stored",
         [&](V& v) {
             // Shown and typed text agree, so the margin counts as unchanged and its stored 4.04
             // is used: 8.5 - 4.04 - 3.5 = 0.96, which fails. Computed from the text "4" it would
             // be exactly 1 inch and pass. The expected message also shows that the 4 inch limit
             // does not reject the stored 4.04.
             v.storedMargins[0] = 4.04f, v.shownMargins[0] = v.margins[0] = text("4");
             v.margins[1] = text("3.5");
         },
         BookSetupField::Margin0, 1,
         "The left and right margins leave 0.96 inches for the text; they must leave at least "
         "1 inch."},
        {"columns 2.5", [&](V& v) { v.columns = text("2.5"); }, BookSetupField::Columns, 0,
         "Number of columns must be an integer value between 1 and 4."},
        {"columns 5", [&](V& v) { v.columns = text("5"); }, BookSetupField::Columns, 0,
         "Table of contents can only have four columns"},
        {"columns 0", [&](V& v) { v.columns = text("0"); }, BookSetupField::Columns, 0,
         "Table of contents must have at least one column"},
        {"line break 0.45 is fine", [&](V& v) { v.lineBreak = text("0.45"); }, BookSetupField::None,
         0, ""},
        {"line break 0.51", [&](V& v) { v.lineBreak = text("0.51"); }, BookSetupField::LineBreak, 1,
         "Line break cannot be greater than 0.5 inches."},
        {"line break 0.005", [&](V& v) { v.lineBreak = text("0.005"); }, BookSetupField::LineBreak,
         1, "Line break cannot be less than 0.01 inches."},
        {"line break empty", [&](V& v) { v.lineBreak = text(" "); }, BookSetupField::LineBreak, 1,
         "Line break must be a value between 0.01 and 0.5 inches."},
        {"columns before line break", [&](V& v) { v.lineBreak = text("9"), v.columns = text("x"); },
         BookSetupField::Columns, 0, "Number of columns must be an integer value between 1 and 4."},
        {"chord space 1.5", [&](V& v) { v.chordSpace = text("1.5"); }, BookSetupField::ChordSpace,
         1, "Chord space cannot be greater than 1 inch."},
        {"chord space 0.05", [&](V& v) { v.chordSpace = text("0.05"); }, BookSetupField::ChordSpace,
         1, "Chord space cannot be less than 0.1 inches."},
        {"chord space text", [&](V& v) { v.chordSpace = text("wide"); }, BookSetupField::ChordSpace,
         1, "Chord space must be a value between 0.1 and 1 inches."},
        {"heading in the code page", [&](V& v) { v.contentsHeading = text("Lieder für 5 €"); },
         BookSetupField::None, 0, ""},
        {"heading outside the code page", [&](V& v) { v.contentsHeading = text("Ωmega"); },
         BookSetupField::ContentsHeading, 0,
         "The table of contents heading cannot hold the character 'Ω' (U+03A9)."},
        {"footer outside the code page", [&](V& v) { v.footerText = text("© 2024 ✓"); },
         BookSetupField::FooterText, 2, "The footer text cannot hold the character '✓' (U+2713)."},
        {"a font name outside the code page",
         [&](V& v) { v.titleFont.FontName = text("Noto Sans 中文"); }, BookSetupField::TitleFont, 2,
         "The name of the song title font cannot hold the character '中' (U+4E2D)."},
    };
    for (const Row& r : rows) {
        // A fresh copy for each row keeps one row's change from reaching the next.
        BookSetupValues v = good();
        r.change(v);
        const BookSetupCheck c = checkBookSetup(v);
        EXPECT_EQ(c.field, r.field) << r.name;
        if (!c.ok()) {
            EXPECT_EQ(c.tab, r.tab) << r.name;
        }
        // Compared for passing rows too, so a successful check must leave the message empty.
        EXPECT_EQ(c.message, QString::fromUtf8(r.message)) << r.name;
    }
}

// stepsForText counts in the field's own step, rounds a half to the even number and then clamps to
// the range. For margins, in tenths, "0.75" is 7.5 and gives 8, "0.25" is 2.5 and gives 2, and "7"
// is 70 and stops at 40. Line break counts in hundredths, so "0.6" is 60 and stops at 50.
TEST(BookSetupSteps, TypedTextMovesTheUpDownWithinItsRange)
{
    const struct
    {
        const SteppedField* field;
        const char* text;
        // Empty when the text is not a number, which keeps "abc" apart from a low value such as
        // "0.05" that is clamped to the first step.
        std::optional<int> steps;
    } rows[] = {
        {&MarginField, "7", 40},
        {&MarginField, "0.05", 1},
        {&MarginField, "0.75", 8},
        {&MarginField, "0.25", 2},
        {&MarginField, "abc", std::nullopt},
        {&LineBreakField, "0.6", 50},
        {&LineBreakField, "0.05", 5},
        {&ChordSpaceField, "2", 10},
        {&ColumnsField, "3", 3},
        {&ColumnsField, "0", 1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.field->stepsForText(QString::fromLatin1(r.text)), r.steps) << r.text;
    // The way back from steps to text writes no trailing zeros: 40 tenths is "4", not "4.0", while
    // 5 hundredths needs both decimals.
    EXPECT_EQ(MarginField.textForSteps(8), QStringLiteral("0.8"));
    EXPECT_EQ(MarginField.textForSteps(40), QStringLiteral("4"));
    EXPECT_EQ(LineBreakField.textForSteps(5), QStringLiteral("0.05"));
}

TEST(BookSetupValues, MarginsShownToATenthKeepTheirStoredValueUnlessChanged)
{
    SbProject p;
    p.sLeftMargin = 0.75f;  // 7.5 tenths: to the even 8
    p.sRightMargin = 0.25f; // 2.5 tenths: to the even 2
    p.sTopMargin = 0.33f;
    p.sLineBreak = 0.05f;
    p.iTOCColumns = 3;
    BookSetupValues v = bookSetupValues(p);
    EXPECT_EQ(v.margins[0], QStringLiteral("0.8"));
    EXPECT_EQ(v.margins[1], QStringLiteral("0.2"));
    EXPECT_EQ(v.lineBreak, QStringLiteral("0.05"));
    EXPECT_EQ(v.columns, QStringLiteral("3"));

    // A real change: the field showed "0.2", so the new 0.3 must replace the stored 0.25.
    v.margins[1] = QStringLiteral("0.3");
    // Together with the next line this shows that a margin counts as changed by comparing its
    // final text with the text first shown, not by whether it was ever edited.
    v.margins[2] = QStringLiteral("0.4");
    v.margins[2] = QStringLiteral("0.3"); // typed back to what it showed: kept
    v.footerText = QStringLiteral("Church of St. Anne");
    v.cantorelleText = false;
    v.chordFont.Size = 14;
    ASSERT_TRUE(checkBookSetup(v).ok());
    // Cleared just before applying, so that the last expectation proves applyBookSetup itself
    // marks the project as changed.
    p.Changed = false;
    applyBookSetup(v, p);
    // Still 0.75 although the field showed "0.8"; writing the shown text back would shift the
    // margin merely by accepting the values.
    EXPECT_FLOAT_EQ(p.sLeftMargin, 0.75f);
    EXPECT_FLOAT_EQ(p.sRightMargin, 0.3f);
    EXPECT_FLOAT_EQ(p.sTopMargin, 0.33f);
    EXPECT_EQ(p.iTOCColumns, 3);
    EXPECT_EQ(p.tFooterText, QStringLiteral("Church of St. Anne"));
    EXPECT_FALSE(p.fCantorelleText);
    EXPECT_EQ(p.ChordFont.Size, 14);
    EXPECT_TRUE(p.Changed);
}

} // namespace
