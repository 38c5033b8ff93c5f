// A stored font put onto and read back from a document selection and a drawing surface.
#include "editor/DocumentFormat.h"
#include "editor/SelectionFont.h"
#include "model/SbFont.h"
#include "output/FixedMetricsSurface.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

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
    docformat::setSelectionFont(&doc, 4, 7, chordFont());

    SbFont read;
    read.Description = QStringLiteral("kept");
    docformat::readSelectionFont(doc, 4, 7, read);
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
    docformat::setSelectionFont(&doc, 0, 10, base);
    docformat::setBold(&doc, 5, 10, false);
    docformat::setFontSize(&doc, 5, 10, 9);

    for (const bool before : {false, true}) {
        SbFont read;
        read.Bold = before;
        read.Size = 33;
        docformat::readSelectionFont(doc, 0, 10, read);
        EXPECT_EQ(read.Bold, before);
        EXPECT_EQ(read.Size, 33);
        // The uniform values are still read.
        EXPECT_EQ(read.FontName, base.FontName);
        EXPECT_TRUE(read.Underline);
        EXPECT_FALSE(read.Italic);
        EXPECT_EQ(read.Color, base.Color);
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
