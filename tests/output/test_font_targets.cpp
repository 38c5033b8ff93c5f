// A stored font put onto and read back from a document selection and a drawing surface.
#include "editor/DocumentFormat.h"
#include "model/SbFont.h"
#include "output/FixedMetricsSurface.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Checks that a font written to a document selection or a drawing surface reads back the same, and
// that values which are mixed or cannot be stored leave the receiving font's fields alone. The
// font travels to and from a document as a patch, applied over an existing SbFont. This sample
// font is shared by the round-trip tests.
SbFont chordFont()
{
    SbFont f;
    f.FontName = QStringLiteral("Courier New");
    f.Description = QStringLiteral("Chord font");
    f.Size = 14;
    f.Bold = true;
    f.Underline = true;
    f.Color = 0x0000FF;
    return f;
}

TEST(SelectionFont, SetThenReadGivesTheFontBackAndTouchesOnlyTheSelection)
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("one two three"));
    // Positions 4 to 7 cover "two", the end being exclusive; the checks on 0 to 3 and 8 to 13
    // cover the words either side.
    docformat::setSelectionFont(&doc, 4, 7, chordFont().patch());

    SbFont read;
    // A selection carries no description, so the reader's own must survive, and the expected font
    // takes the same text to let whole fonts be compared.
    read.Description = QStringLiteral("kept");
    read.apply(docformat::selectionFont(doc, 4, 7));
    SbFont expected = chordFont();
    expected.Description = QStringLiteral("kept");
    EXPECT_EQ(read, expected);
    EXPECT_EQ(docformat::bold(doc, 0, 3), false);
    EXPECT_EQ(docformat::bold(doc, 8, 13), false);
}

TEST(SelectionFont, MixedValuesLeaveTheirFieldsAsTheyWere)
{
    QTextDocument doc;
    QTextCursor(&doc).insertText(QStringLiteral("bold plain"));
    SbFont base = chordFont();
    docformat::setSelectionFont(&doc, 0, 10, base.patch());
    // Only "plain", 5 to 10, loses bold and drops to 9 points, so over 0 to 10 those two values
    // are mixed while the rest stay uniform.
    docformat::setBold(&doc, 5, 10, false);
    docformat::setFontSize(&doc, 5, 10, 9);

    // Trying both starting values shows that Bold is left alone rather than set to a fixed result;
    // 33 matches neither size in the text.
    for (const bool before : {false, true}) {
        SbFont read;
        read.Bold = before;
        read.Size = 33;
        read.apply(docformat::selectionFont(doc, 0, 10));
        EXPECT_EQ(read.Bold, before);
        EXPECT_EQ(read.Size, 33);
        // The uniform values are still read.
        EXPECT_EQ(read.FontName, base.FontName);
        EXPECT_TRUE(read.Underline);
        EXPECT_FALSE(read.Italic);
        EXPECT_EQ(read.Color, base.Color);
    }
}

TEST(SelectionFont, AStoredFontTakesOnlyWhatItCanHold)
{
    // Sizes round to the nearest whole point, 10.5 going up to 11. 0.4 would round to 0 and 40000
    // exceeds an int16_t, so both leave the default 10.
    const struct
    {
        double size;
        int16_t stored;
    } sizes[] = {{11.6, 12}, {10.5, 11}, {0.4, 10}, {40000, 10}, {1, 1}};
    for (const auto& c : sizes) {
        SbFont font; // 10 pt. Arial
        FontPatch patch;
        patch.size = c.size;
        patch.name = QString();
        font.apply(patch);
        EXPECT_EQ(font.Size, c.stored) << c.size;
        EXPECT_EQ(font.FontName, QStringLiteral("Arial"));
    }
}

TEST(SurfaceFont, SetThenGetGivesTheFontBack)
{
    FixedMetricsSurface surface;
    SetFont(chordFont(), surface);
    SbFont read;
    read.Description = QStringLiteral("Chord font");
    GetFont(read, surface);
    EXPECT_EQ(read, chordFont());

    // A scaled preview font reads back as whole points.
    surface.setFontSize(10.6f);
    GetFont(read, surface);
    EXPECT_EQ(read.Size, 11);
}

} // namespace
