/*
 * Runs the song formatting commands on a small document in the editor fixture and reads the result
 * back through docformat. Each test loads text, selects a range with placeCaret, calls the
 * commands and then checks the formats, the marker colours and the number of stored undo steps.
 * The undo counts matter as much as the formats, because some commands store a step without
 * changing anything and others change the text without storing one.
 */
#include "EditorFixture.h"
#include "support/Fonts.h"

#include "editor/DocumentFormat.h"
#include "editor/ui/SongFormatting.h"

namespace {

class SongFormatting : public EditorTest
{
protected:
    std::optional<int> indentOf(int start, int end)
    {
        // An empty optional never equals a number, so the comparisons with indentOf also fail when
        // no value was found for the range.
        return docformat::leftIndent(*edit.document(), start, end);
    }
};

TEST_F(SongFormatting, FontDialogPresetsOnlyUniformValuesAndKeepsMarkerColours)
{
    load("a[Am]b\ncd");
    docformat::setFontSize(edit.document(), 0, 2, 14);
    placeCaret(9, 0);
    ui.fonts.push_back(testsupport::dialogFont(QStringLiteral("Liberation Serif"), 20, true, false,
                                               false, 0x00FF00));
    int covered = 0;
    ASSERT_TRUE(songformat::formatFont(rules, ui, [&](bool on) { covered += on ? 1 : -1; }));
    ASSERT_EQ(ui.fontPresets.size(), 1u);
    EXPECT_FALSE(ui.fontPresets[0].size); // mixed sizes: none preset
    EXPECT_EQ(ui.fontPresets[0].bold, false);
    // Each call with true adds one and each with false takes one off, so 0 means that every cover
    // was lifted again.
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(docformat::fontSize(*edit.document(), 0, 9), 20.0);
    EXPECT_EQ(docformat::bold(*edit.document(), 0, 9), true);
    EXPECT_EQ(colorAt(2), kRed);
    EXPECT_EQ(colorAt(0), 0x00FF00u);
    EXPECT_EQ(rules.history().undoCount(), 1);

    // A cancelled dialog changes nothing, but its undo step is stored already.
    ASSERT_FALSE(songformat::formatFont(rules, ui));
    EXPECT_EQ(rules.history().undoCount(), 2);
}

TEST_F(SongFormatting, IndentAndOutdent)
{
    load("one\ntwo");
    placeCaret(1);
    songformat::indent(rules);
    songformat::indent(rules);
    EXPECT_EQ(indentOf(0, 1), 1440);
    placeCaret(7, 0); // one indented paragraph and one not: mixed
    songformat::outdent(rules);
    // Taking one step of 720 off the first paragraph's 1440 would leave 720; a mixed selection
    // goes to 0 throughout instead.
    EXPECT_EQ(indentOf(0, 7), 0);
    songformat::outdent(rules); // below 0 is refused
    EXPECT_EQ(indentOf(0, 7), 0);
    songformat::indent(rules);
    EXPECT_EQ(indentOf(0, 7), 720);
    // Three indents and two outdents: the refused outdent stores a step as well.
    EXPECT_EQ(rules.history().undoCount(), 5);
}

TEST_F(SongFormatting, CharacterAndParagraphButtons)
{
    load("a[Am]b");
    placeCaret(6, 0);
    songformat::setBold(rules, true);
    songformat::setUnderline(rules, true);
    songformat::setAlignment(rules, docformat::AlignCentre);
    songformat::setFontName(rules, QStringLiteral("Liberation Mono"));
    songformat::setFontSize(rules, 16);
    const QTextDocument& d = *edit.document();
    EXPECT_EQ(docformat::bold(d, 0, 6), true);
    EXPECT_EQ(docformat::underline(d, 0, 6), true);
    EXPECT_EQ(docformat::alignment(d, 0, 6), int(docformat::AlignCentre));
    EXPECT_EQ(docformat::fontName(d, 0, 6), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(docformat::fontSize(d, 0, 6), 16.0);
    EXPECT_EQ(colorAt(1), kRed);
    // The name and size boxes store no undo step.
    EXPECT_EQ(rules.history().undoCount(), 3);
}

TEST_F(SongFormatting, MirrorReportsTheSelection)
{
    load("ab");
    std::optional<SelectionFormat> seen;
    QObject::connect(&rules, &MarkerEditing::selectionFormatChanged,
                     [&](const SelectionFormat& f) { seen = f; });
    docformat::setBold(edit.document(), 0, 1, true);
    placeCaret(2, 0);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->bold); // mixed
    EXPECT_EQ(seen->color, kGreen);
    // A half is rounded up, so 10.5 shows as 11.
    EXPECT_EQ(sizeBoxText(10.5), QStringLiteral("11"));
    EXPECT_EQ(sizeBoxText(10.4), QStringLiteral("10"));
}

} // namespace
