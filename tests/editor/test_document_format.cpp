#include "editor/DocumentFormat.h"
#include "support/Fonts.h"
#include "support/TestSupport.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace df = docformat;

namespace {

// "Hello world" (Hello bold red Arial 12, " world" Times 14 italic underlined), then
// "Second" centred and indented by 720 twips, then "‹C›de".
class DocumentFormatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QTextCursor c(&doc);
        QTextCharFormat hello;
        hello.setFontFamilies({"Arial"});
        hello.setFontPointSize(12);
        hello.setFontWeight(QFont::Bold);
        hello.setForeground(QColor(255, 0, 0));
        c.insertText("Hello", hello);
        QTextCharFormat world;
        world.setFontFamilies({"Times"});
        world.setFontPointSize(14);
        world.setFontItalic(true);
        world.setFontUnderline(true);
        c.insertText(" world", world);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        centred.setLeftMargin(720 / 15.0);
        c.insertBlock(centred);
        c.insertText("Second", world);
        c.insertBlock(QTextBlockFormat());
        c.insertText(u"ab‹C›de"_qs, world);
    }
    QTextDocument doc;
    const int second = 12; // position of "Second"
    const int third = 19;  // position of "ab‹C›de"
};

} // namespace

TEST_F(DocumentFormatTest, UniformRangesReadTheirValue)
{
    EXPECT_EQ(df::fontName(doc, 0, 5), QString("Arial"));
    EXPECT_EQ(df::fontSize(doc, 0, 5), 12.0);
    EXPECT_EQ(df::bold(doc, 0, 5), true);
    EXPECT_EQ(df::italic(doc, 0, 5), false);
    EXPECT_EQ(df::underline(doc, 5, 11), true);
    EXPECT_EQ(df::color(doc, 0, 5), 0x0000FFu);
    EXPECT_EQ(df::color(doc, 5, 11), 0u); // the automatic colour
    EXPECT_EQ(df::alignment(doc, second, second + 6), int(df::AlignCentre));
    EXPECT_EQ(df::leftIndent(doc, second, second + 6), 720);
}

TEST_F(DocumentFormatTest, MixedRangesReadNothing)
{
    EXPECT_FALSE(df::fontName(doc, 0, 11));
    EXPECT_FALSE(df::fontSize(doc, 4, 6));
    EXPECT_FALSE(df::bold(doc, 0, 11));
    EXPECT_FALSE(df::italic(doc, 0, 11));
    EXPECT_FALSE(df::underline(doc, 0, 11));
    EXPECT_FALSE(df::color(doc, 0, 11));
    EXPECT_FALSE(df::alignment(doc, 0, second + 1));
    EXPECT_FALSE(df::leftIndent(doc, 3, second + 1));
}

TEST_F(DocumentFormatTest, ParagraphRangeEndingAtAParagraphStartLeavesThatParagraphOut)
{
    EXPECT_EQ(df::alignment(doc, 0, second), int(df::AlignLeft));
    df::setAlignment(&doc, 0, second, df::AlignRight);
    EXPECT_EQ(df::alignment(doc, second, second), int(df::AlignCentre));
    EXPECT_EQ(df::alignment(doc, 0, 0), int(df::AlignRight));
}

TEST_F(DocumentFormatTest, EmptyRangeReadsTheFormatTypingWouldTake)
{
    EXPECT_EQ(df::bold(doc, 3, 3), true);  // after "Hel"
    EXPECT_EQ(df::bold(doc, 6, 6), false); // after "Hello "
    EXPECT_EQ(df::bold(doc, 0, 0), true);  // at the very start: the first character
    EXPECT_EQ(df::leftIndent(doc, second + 2, second + 2), 720);
}

TEST_F(DocumentFormatTest, WritesChangeOnlyTheRange)
{
    df::setFontName(&doc, 6, 11, "Courier New");
    df::setFontSize(&doc, 6, 11, 20);
    df::setBold(&doc, 6, 11, true);
    df::setItalic(&doc, 6, 11, false);
    df::setUnderline(&doc, 6, 11, false);
    df::setColor(&doc, 6, 11, 0xFF0000); // blue
    EXPECT_EQ(df::fontName(doc, 6, 11), QString("Courier New"));
    EXPECT_EQ(df::fontSize(doc, 6, 11), 20.0);
    EXPECT_EQ(df::bold(doc, 6, 11), true);
    EXPECT_EQ(df::italic(doc, 6, 11), false);
    EXPECT_EQ(df::underline(doc, 6, 11), false);
    EXPECT_EQ(df::color(doc, 6, 11), 0xFF0000u);
    // The space before and the next paragraph keep theirs.
    EXPECT_EQ(df::fontName(doc, 5, 6), QString("Times"));
    EXPECT_EQ(df::italic(doc, 5, 6), true);
    EXPECT_EQ(df::fontName(doc, second, second + 6), QString("Times"));
    EXPECT_EQ(doc.toPlainText(), QString(u"Hello world\nSecond\nab‹C›de"_qs));
}

TEST_F(DocumentFormatTest, ParagraphWritesCoverEveryTouchedParagraph)
{
    df::setLeftIndent(&doc, 3, second + 1, 1440);
    EXPECT_EQ(df::leftIndent(doc, 0, second + 6), 1440);
    EXPECT_EQ(df::leftIndent(doc, third, third), 0);
    df::setAlignment(&doc, 0, doc.characterCount() - 1, df::AlignCentre);
    EXPECT_EQ(df::alignment(doc, 0, doc.characterCount() - 1), int(df::AlignCentre));
}

TEST_F(DocumentFormatTest, SpanStopsBeforeTheFirstStopCharacter)
{
    const QString markers = u"‹›"_qs;
    EXPECT_EQ(df::spanForward(doc, third, markers), third + 2);
    EXPECT_EQ(df::spanForward(doc, third + 2, markers), third + 2); // already at a stop
    EXPECT_EQ(df::spanForward(doc, third + 3, markers), third + 4);
    EXPECT_EQ(df::spanForward(doc, third + 5, markers), third + 7); // runs to the end
    EXPECT_EQ(df::spanBackward(doc, third + 7, markers), third + 5);
    EXPECT_EQ(df::spanBackward(doc, third + 4, markers), third + 3);
    // Without line ends in the set, paragraph breaks are crossed; with them, not.
    EXPECT_EQ(df::spanBackward(doc, third + 2, markers), 0);
    EXPECT_EQ(df::spanBackward(doc, third + 2, markers + "\r\n"), third);
    EXPECT_EQ(df::spanForward(doc, 0, "\n"), 11);
    // Out-of-range positions are clamped, never read past the text.
    EXPECT_EQ(df::spanForward(doc, 1000, markers), third + 7);
    EXPECT_EQ(df::spanBackward(doc, -5, markers), 0);
}

TEST_F(DocumentFormatTest, AFontPatchConvertsToAndFromACharacterFormat)
{
    // A patch sets only the attributes it has; an empty name or a size of 0 is none.
    FontPatch boldOnly;
    boldOnly.bold = true;
    boldOnly.name = QString();
    boldOnly.size = 0;
    const QTextCharFormat format = df::charFormatOf(boldOnly);
    EXPECT_EQ(format.properties().size(), 1);
    EXPECT_TRUE(df::isBold(format));

    FontPatch full =
        testsupport::dialogFont(QStringLiteral("Courier New"), 13.5, false, true, true, 0x00FF00);
    full.strikeOut = true;
    const FontPatch back = df::fontPatchOf(df::charFormatOf(full), doc);
    EXPECT_TRUE(back.name == full.name && back.size == full.size && back.bold == full.bold &&
                back.italic == full.italic && back.underline == full.underline &&
                back.strikeOut == full.strikeOut && back.color == full.color);
    // Strike-out is read only where a format sets it; the rest is always read.
    const FontPatch plain = df::fontPatchOf(QTextCharFormat(), doc);
    EXPECT_FALSE(plain.strikeOut);
    EXPECT_EQ(plain.name, doc.defaultFont().family());
    EXPECT_EQ(plain.bold, false);

    // A selection's font keeps what its characters share: "Hello world" shares no
    // name, size, bold, italic, underline or colour.
    EXPECT_FALSE(df::selectionFont(doc, 0, 11).any());
    df::setSelectionFont(&doc, 0, 11, full);
    const FontPatch shared = df::selectionFont(doc, 0, 11);
    EXPECT_EQ(shared.name, full.name);
    EXPECT_EQ(shared.color, full.color);
    EXPECT_EQ(shared.strikeOut, true);
}
