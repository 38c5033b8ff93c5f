/*
 * Follows a plain chord sheet on its way into a song: bytes are decoded to text, pairs of lines
 * become lyrics with ‹chord› markers, and the result fills a QTextDocument in the song's font with
 * red markers and italic headings. The line numbers of headings found during conversion are handed
 * on to the filling step, which can't tell them from the text alone in these calls. Later tests
 * send the filled document through the stored RTF form and the chord export to see that nothing is
 * lost. The last test covers titles for new songs and needs just a project.
 */
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "model/SongTitles.h"
#include "output/TextExport.h"
#include "tools/ImportText.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// One chord line over one lyric line. The strings are char16_t because they hold ‹ › and no-break
// spaces, and fromUtf16 reads them up to the closing null.
struct PairCase
{
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    const char16_t* chords;
    const char16_t* lyrics;
    const char16_t* expected;
};

// ctest shows the case by its name, not as a byte dump.
void PrintTo(const PairCase& c, std::ostream* os)
{
    *os << c.name;
}

// A chord goes before the character in its own column: in the first case G stands in column 6,
// "Hello " fills columns 0 to 5, so the marker lands before "my". Tab stops lie at multiples of 8,
// which puts the C of "G\tC" in column 8. A tab in the lyrics comes out as the spaces it covers.
const PairCase kPairCases[] = {
    {"ChordsBeforeTheCharacterUnderThem", u"C     G", u"Hello my friend", u"‹C›Hello ‹G›my friend"},
    {"EmptyChordLineCopiesLyrics", u"", u"Hello my friend", u"Hello my friend"},
    {"BlankChordLineCopiesLyrics", u"    ", u"Hello", u"Hello"},
    {"ChordsBeyondTheLyricsFollowDirectly", u"C  G  D", u"Hi", u"‹C›Hi‹G›‹D›"},
    {"ChordLineAlone", u"Am  F", u"", u"‹Am›‹F›"},
    {"WordsOnAPairedChordLineAreChords", u"Verse 1:", u"Amazing", u"‹Verse›Amazin‹1:›g"},
    {"TrailingBlanksAfterLastChord", u"  G   ", u"Hello world", u"He‹G›llo world"},
    {"ChordInTheMiddleOfAWord", u"   D/F#", u"Shenandoah", u"She‹D/F#›nandoah"},
    // Word processors and web pages line chords up with tabs and no-break spaces.
    {"TabsReachTheNextMultipleOfEight", u"G\tC", u"Hello my friend", u"‹G›Hello my‹C› friend"},
    {"TabAfterSomeColumns", u"Am   \tC", u"Hello my friend", u"‹Am›Hello my‹C› friend"},
    {"NoBreakSpacesSeparateChords", u"D\u00A0\u00A0\u00A0\u00A0A", u"Sing along",
     u"‹D›Sing ‹A›along"},
    {"TabsInTheLyricsCountAsColumnsToo", u"        C", u"\tword", u"        ‹C›word"},
};

class LinePair : public ::testing::TestWithParam<PairCase>
{
};

// Works on a bare pair, where no heading check applies: "Verse 1:" is read as two chords here,
// while convert() keeps such a line as a heading.
TEST_P(LinePair, Converts)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(
        importtext::convertLinePair(QString::fromUtf16(c.chords), QString::fromUtf16(c.lyrics)),
        QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, LinePair, ::testing::ValuesIn(kPairCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct LineEndCase
{
    const char* name;
    // Read as Latin-1, so the \r and \n bytes reach convert() just as written.
    const char* source;
};

// ctest shows the case by its name, not as a byte dump.
void PrintTo(const LineEndCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every line-end convention reads as the same two pairs; a lost first letter of a
// lyric line would show here.
const LineEndCase kLineEnds[] = {
    {"CrLf", "C   G\r\nHello you\r\n\r\nPlain line\r\n"},
    {"Lf", "C   G\nHello you\n\nPlain line\n"},
    {"Cr", "C   G\rHello you\r\rPlain line\r"},
    {"Mixed", "C   G\nHello you\r\n\rPlain line"},
};

class LineEnds : public ::testing::TestWithParam<LineEndCase>
{
};

// The empty third line serves as the chord line of "Plain line", which is why it leaves no empty
// line in the result. Counting \r\n as two ends would shift the pairs by one. The Mixed source has
// no line end after its last line, yet the converted text still closes with one.
TEST_P(LineEnds, EachLineEndCountsOnce)
{
    const importtext::Conversion c = importtext::convert(QString::fromLatin1(GetParam().source));
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.text, QStringLiteral("‹C›Hell‹G›o you\nPlain line\n"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LineEnds, ::testing::ValuesIn(kLineEnds),
                         [](const auto& row) { return std::string(row.param.name); });

// Three lines make one full pair and a chord line with no lyrics, whose chords are written side by
// side. Repeating the call must give the same text, and an empty source gives empty text, not a
// lone line end.
TEST(ImportConvert, OddLineCountEndsWithChordMarkers)
{
    const importtext::Conversion c = importtext::convert(QStringLiteral("G\nGlory\nD  G"));
    EXPECT_EQ(c.text, QStringLiteral("‹G›Glory\n‹D›‹G›\n"));
    EXPECT_EQ(importtext::convert(QStringLiteral("G\nGlory\nD  G")).text, c.text);
    EXPECT_TRUE(importtext::convert(QString()).text.isEmpty());
}

// The limit is on line length: 32767 characters pass and 32768 fail. The long line is the chord
// line of the second pair, so the first pair is already in the text when conversion stops, and
// "Two" is not reached.
TEST(ImportConvert, OverlongChordLineStopsKeepingWhatWasConverted)
{
    const QString source =
        QStringLiteral("C\nOne\n") + QString(32768, QLatin1Char('x')) + QStringLiteral("\nTwo\n");
    const importtext::Conversion c = importtext::convert(source);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.error,
              QStringLiteral("An unexpected error occurred while converting the text file."));
    EXPECT_EQ(c.text, QStringLiteral("‹C›One\n"));
    EXPECT_TRUE(importtext::convert(QString(32767, QLatin1Char('x'))).ok);
}

// The song document's frame marks would become line ends: refused, not changed.
TEST(ImportConvert, FrameMarkCharactersAreRefused)
{
    // Both marks sit inside a lyric line, and the message must name the one found. U+FDD2, their
    // neighbour, is accepted, so the refusal doesn't take in the whole range.
    for (const char16_t mark : {u'\uFDD0', u'\uFDD1'}) {
        const importtext::Conversion c =
            importtext::convert(QStringLiteral("C\nOne ") + QChar(mark) + QStringLiteral(" two\n"));
        EXPECT_FALSE(c.ok);
        EXPECT_EQ(c.error,
                  QStringLiteral("The text holds the character U+%1, which cannot stand "
                                 "in a song.")
                      .arg(mark == u'\uFDD0' ? QLatin1String("FDD0") : QLatin1String("FDD1")));
    }
    EXPECT_TRUE(importtext::convert(QStringLiteral("C\nOne ") + QChar(0xFDD2)).ok);
}

// Headings before a stanza, where a chord line would be or under an empty line, are
// lines of their own in italics; the stanza's chord line pairs with its lyrics.
TEST(ImportConvert, HeadingLinesStandAloneInItalics)
{
    const importtext::Conversion c = importtext::convert(
        QStringLiteral("Verse 1:\nG       C\nHello my friend\n\n[Chorus]\nD\nLa la\n"));
    ASSERT_TRUE(c.ok);
    EXPECT_EQ(c.text, QStringLiteral("Verse 1:\n‹G›Hello my‹C› friend\n\n[Chorus]\n‹D›La la\n"));
    EXPECT_EQ(c.labelLines, (std::vector<qsizetype>{0, 3}));

    QTextDocument doc;
    importtext::fillDocument(&doc, c.text, SbFont(), c.labelLines);
    for (const int block : {0, 1, 3, 4}) { // block 2 is empty
        QTextCursor at(doc.findBlockByNumber(block));
        // charFormat() describes the character before the cursor, so it must first step past the
        // block's first character.
        at.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(at.charFormat().fontItalic(), block == 0 || block == 3) << block;
    }

    // Blanks around a label, no-break ones too, don't matter. Brackets or a colon need some text
    // with them, and "[G] [C]" is no label although it starts and ends with a bracket.
    for (const char16_t* label : {u"Chorus:", u"[Verse 2]", u" Bridge: ", u"Refrain\u00A0:"})
        EXPECT_TRUE(importtext::isLabelLine(QString::fromUtf16(label)));
    for (const char16_t* chords : {u"G  C  D", u"Am7", u"[", u":", u"[G] [C]", u""})
        EXPECT_FALSE(importtext::isLabelLine(QString::fromUtf16(chords)));
}

TEST(ImportSource, DecodesUtf8ElseWindows1252)
{
    // The byte order mark is dropped. The literal is split because a hex escape takes in as many
    // hex digits as follow, and the C of "Caf" is one.
    EXPECT_EQ(importtext::decodeSource("\xEF\xBB\xBF"
                                       "Caf\xC3\xA9"),
              QStringLiteral("Café"));
    // A lone E9 before a space is not valid UTF-8, so the whole source is read as Windows-1252,
    // where 8B and 9B are the marker brackets.
    EXPECT_EQ(importtext::decodeSource("Caf\xE9 \x8B"
                                       "C\x9B"),
              QStringLiteral("Café ‹C›"));
}

// Colour of the character at a position counted from 0. The cursor goes one further because
// charFormat() looks at the character before it; the const_cast is there because QTextCursor takes
// a non-const document, which is just read here.
QColor colorAt(const QTextDocument& doc, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&doc));
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
}

TEST(ImportDocument, SongFontWithRedChordMarkers)
{
    SbFont font;
    font.FontName = QStringLiteral("Times New Roman");
    font.Size = 18;
    font.Color = 0x00008000; // green, to tell it from the defaults
    QTextDocument doc;
    importtext::fillDocument(&doc, QStringLiteral("He‹C›llo\n‹G›x\n"), font);

    EXPECT_EQ(doc.toPlainText(), QStringLiteral("He‹C›llo\n‹G›x\n"));
    const QColor green(0, 128, 0);
    const QColor red(255, 0, 0);
    // One entry for each character up to x: 1 is red, 0 the font's colour, -1 is skipped. The
    // brackets are coloured with their chord, so ‹C› gives three 1s at positions 2 to 4.
    const int expected[] = {0, 0, 1, 1, 1, 0, 0, 0, -1, 1, 1, 1, 0};
    for (int i = 0; i < int(std::size(expected)); ++i) {
        if (expected[i] < 0)
            continue; // the paragraph break
        EXPECT_EQ(colorAt(doc, i), expected[i] ? red : green) << "position " << i;
    }
    QTextCursor cursor(&doc);
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList().value(0),
              QStringLiteral("Times New Roman"));
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 18);
}

TEST(ImportDocument, ColouredAsColorMarkersWouldColourIt)
{
    QTextDocument doc;
    importtext::fillDocument(&doc, QStringLiteral("‹Am›a‹›b‹G7/B›\n\n‹C unclosed\n"), SbFont());
    // The sample mixes an empty marker, an empty paragraph and an unclosed marker, where two ways
    // of colouring could easily differ. A later pass by colorMarkers is expected to return 0.
    EXPECT_EQ(markup::colorMarkers(&doc), 0);
    // The text has 28 characters and characterCount() adds the last paragraph's end, giving 29;
    // less 2 is 27, the break after "unclosed". Red therefore runs to the end of the line when a
    // marker isn't closed.
    EXPECT_EQ(colorAt(doc, int(doc.characterCount()) - 2), QColor(255, 0, 0));
}

TEST(ImportDocument, StoredSongTextKeepsTextFontAndColours)
{
    SbFont font;
    font.FontName = QStringLiteral("Times New Roman");
    font.Size = 18;
    QTextDocument doc;
    importtext::fillDocument(
        &doc, importtext::convert(QStringLiteral("C     G\nHello my friend\n")).text, font);
    QTextDocument back;
    // A round trip through the stored form. The text is "‹C›Hello ‹G›my friend", so position 0 is
    // a bracket and position 3 the H in the default black.
    ASSERT_TRUE(rtf::readSongText(rtf::songTextFromDocument(&doc), &back));
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    EXPECT_EQ(colorAt(back, 0), QColor(255, 0, 0));
    EXPECT_EQ(colorAt(back, 3), QColor(0, 0, 0));
    QTextCursor cursor(&back);
    cursor.setPosition(4);
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 18);
}

// Lines with their trailing blanks removed, and no empty lines at the end.
QStringList trimmedLines(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines)
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Em7 starts in column 19, over the s of "sweet", and must return there. This can hold just for
// chords above lyrics, since those past the end are packed together on import. The empty line is
// taken in as a chord line, so the export has to write an empty one above lyrics without chords.
TEST(ImportDocument, ChordExportGivesTheSourceBack)
{
    // Chords over lyric characters come back in their columns.
    const QString source =
        QStringLiteral("G        D/F#      Em7\r\nAmazing grace, how sweet\r\n"
                       "\r\nNo chords on this line\r\n   C  G\r\nHello there\r\n");
    QTextDocument doc;
    importtext::fillDocument(&doc, importtext::convert(source).text, SbFont());
    const QString back = textexport::convertSongBody(textexport::documentPlainText(doc),
                                                     textexport::Mode::ChordsOverLyrics);
    EXPECT_EQ(trimmedLines(back), trimmedLines(source));
}

TEST(ImportTitle, RefusesEmptyAndUsedTitlesIgnoringCase)
{
    SbProject project;
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Song1"));
    project.AddNewSong(song);

    // The message quotes the title as the project holds it, 'Song1', not as typed. U+0100, which
    // Windows-1252 lacks, is refused though no song uses it, while "Song 1" counts as a different
    // title because of its space.
    EXPECT_EQ(checkNewSongTitle(project, {}).error(),
              QStringLiteral("You must enter a song title"));
    EXPECT_EQ(checkNewSongTitle(project, QStringLiteral("SONG1")).error(),
              QStringLiteral("This project already contains a song titled 'Song1'."));
    EXPECT_FALSE(checkNewSongTitle(project, QStringLiteral("\u0100ve")));
    EXPECT_TRUE(checkNewSongTitle(project, QStringLiteral("Song 1")));
    // Song1 is taken, so the next number is offered; an empty project starts at 1.
    EXPECT_EQ(defaultSongTitle(project), QStringLiteral("Song2"));
    EXPECT_EQ(defaultSongTitle(SbProject()), QStringLiteral("Song1"));
}

} // namespace
