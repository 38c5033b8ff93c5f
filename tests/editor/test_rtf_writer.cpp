/*
 * Checks the RTF writer against fixed bytes and against the reader. One test spells out the exact
 * output for a small document. Further tests write a document, read it back and compare the result
 * with the source, and the round-trip ones also write the copy again and compare bytes.
 * songDocument builds the demanding input that two tests share, while the parameterised suite
 * sends fixture files through the same cycle.
 */
#include "chords/MarkerChars.h"
#include "editor/RtfTestUtil.h"

#include <QDir>
#include <QTextCursor>

#include <gtest/gtest.h>

using namespace rtftest;

namespace {

// An invalid colour leaves the foreground unset, which is how a test asks for text in the default
// colour. Weight is set only for bold, but italic and underline are set even when false.
QTextCharFormat run(const QString& family, double pt, QColor color = QColor(), bool b = false,
                    bool i = false, bool u = false)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList(family));
    f.setFontPointSize(pt);
    if (color.isValid())
        f.setForeground(color);
    if (b)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(i);
    f.setFontUnderline(u);
    return f;
}

QTextBlockFormat para(Qt::Alignment a, int liTwips = 0, int fiTwips = 0)
{
    QTextBlockFormat f;
    f.setAlignment(a);
    // RTF measures in twips, 1440 to the inch, and at 96 pixels to the inch one pixel is 15 twips.
    // So 720 twips give a margin of 48, and a first line of -360 hangs 24 to its left.
    f.setLeftMargin(liTwips / 15.0);
    f.setTextIndent(fiTwips / 15.0);
    return f;
}

// A song as the editor makes it: markers in colour, lyrics, a centred title, an
// indented chorus, and characters Windows-1252 cannot hold.
std::unique_ptr<QTextDocument> songDocument()
{
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor c(doc.get());
    const QTextCharFormat lyric = run("Arial", 12);
    c.setBlockFormat(para(Qt::AlignHCenter));
    c.insertText("Title {with} back\\slash", run("Times New Roman", 16, QColor(), true));
    c.insertBlock(para(Qt::AlignLeft), lyric);
    c.insertText(QString(QChar(markup::LayoutOpen)) + "C  Layout1" + QChar(markup::LayoutClose),
                 run("Arial", 12, QColor(0, 0, 255)));
    c.insertBlock(para(Qt::AlignLeft, 720, -360), lyric);
    c.insertText(QString(QChar(markup::ChordOpen)) + "Am7/G" + QChar(markup::ChordClose),
                 run("Arial", 12, QColor(255, 0, 0)));
    c.insertText(u"Café\tnaïve 日本 😀 \u2028second line"_qs, lyric);
    c.insertText(" italic underlined",
                 run("Arial", 12, QColor(0x12, 0x34, 0x56), false, true, true));
    // This right-aligned paragraph gets no text, so its font and size live only in the block's own
    // character format and are lost unless the writer records the paragraph mark.
    c.insertBlock(para(Qt::AlignRight), run("Courier New", 20));
    c.insertBlock(para(Qt::AlignLeft), lyric);
    c.insertText(QString(QChar(markup::PageBreak)), lyric);
    // A semicolon ends an entry in the RTF font table, so this name breaks the table unless it is
    // escaped. The size of 9.5 points needs the half-point units of \fs, where it is 19.
    c.insertText("semi;colon font", run(u"Odd;Name é"_qs, 9.5));
    c.insertText(u"東京"_qs, run(u"メイリオ"_qs, 11));
    return doc;
}

} // namespace

TEST(RtfWriter, WritesRichEditStyleRtf)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    c.setBlockFormat(para(Qt::AlignHCenter, 360));
    c.insertText(QString(QChar(markup::ChordOpen)) + "G" + QChar(markup::ChordClose),
                 run("Arial", 10, Qt::red));
    c.insertText(u"Go {\\} \u00e9\u4e00\U0001F600\t"_qs, run("Arial", 10));
    c.insertBlock(para(Qt::AlignLeft));
    c.insertText(QString(QChar(markup::LayoutOpen)) + "C  L" + QChar(markup::LayoutClose) +
                     QChar(markup::PageBreak),
                 run("Times New Roman", 12, Qt::blue, true, true, true));
    EXPECT_EQ(
        rtf::write(&doc).toStdString(),
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
        "{\\f1\\fnil\\fcharset0 Times New Roman;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\li360\\f0\\fs20\\cf1\\'8bG\\'9b\\cf0 Go \\{\\\\\\} "
        "\\'e9\\u19968?\\u-10179?\\u-8704?\\tab\\par\r\n"
        // The second paragraph's mark keeps the format the cursor had at its start.
        "\\pard\\f1\\fs24\\b\\i\\ul\\cf2\\'abC  L\\'bb\\'b6\\f0\\fs20\\b0\\i0\\ulnone\\cf0\\par\r\n"
        "}\r\n");
}

TEST(RtfWriter, ConstructedSongKeepsTextFormatsAndParagraphs)
{
    auto doc = songDocument();
    const QByteArray once = rtf::write(doc.get());
    auto back = readRtf(once);
    EXPECT_EQ(describe(*back), describe(*doc));
    // Equal bytes on the second write show that nothing drifts from one save to the next,
    // including details that describe might not report.
    EXPECT_EQ(rtf::write(back.get()), once);
}

// The writer ends the last paragraph with \par too, so the reader must not turn that into an extra
// block: one empty paragraph has to come back as one.
TEST(RtfWriter, EmptyDocumentAndEmptyParagraphs)
{
    QTextDocument empty;
    auto back = readRtf(rtf::write(&empty));
    EXPECT_EQ(back->blockCount(), 1);
    EXPECT_TRUE(back->isEmpty());

    QTextDocument blanks;
    QTextCursor c(&blanks);
    c.insertBlock(para(Qt::AlignLeft), run("Arial", 30));
    c.insertBlock(para(Qt::AlignLeft), run("Arial", 8));
    back = readRtf(rtf::write(&blanks));
    // A new document already has one block, and the two inserted ones make three. Their sizes can
    // only come from the paragraph marks, as there is no text to carry them.
    ASSERT_EQ(back->blockCount(), 3);
    EXPECT_EQ(back->findBlockByNumber(1).charFormat().fontPointSize(), 30.0);
    EXPECT_EQ(back->findBlockByNumber(2).charFormat().fontPointSize(), 8.0);
}

TEST(RtfWriter, SongTextIsTheRtfInWindows1252)
{
    auto doc = songDocument();
    const QString text = rtf::songTextFromDocument(doc.get());
    EXPECT_TRUE(text.contains(QChar(0x2039)) == false); // markers are escaped, not raw bytes
    QTextDocument back;
    EXPECT_TRUE(rtf::readSongText(text, &back));
    EXPECT_EQ(describe(back), describe(*doc));
}

TEST(RtfWriter, NoncharactersOtherThanFrameMarksReadBack)
{
    // The document takes only U+FDD0 and U+FDD1 as structure; a song pasted or
    // imported with another noncharacter keeps it through a save.
    QTextDocument doc;
    const QString text = u"a\uFDD2b\uFDEFc\uFFFEd\uFFFF"_qs;
    QTextCursor(&doc).insertText(text);
    QTextDocument back;
    ASSERT_TRUE(rtf::readSongText(rtf::songTextFromDocument(&doc), &back));
    EXPECT_EQ(back.toPlainText(), text);
}

// The laws on every fixture: reading what was written keeps text, formats,
// alignment and indents, and writing that again gives the same bytes.
class RtfRoundTrip : public ::testing::TestWithParam<QString>
{
};

// Both byte strings come from the writer. The fixture's own bytes are never compared, since the
// same content can be written as RTF in many ways.
TEST_P(RtfRoundTrip, ReadWriteLaws)
{
    auto doc = readRtf(fixture(GetParam()));
    const QByteArray once = rtf::write(doc.get());
    auto back = readRtf(once);
    EXPECT_EQ(describe(*back), describe(*doc));
    EXPECT_EQ(rtf::write(back.get()), once);
}

// Listed by name: tests are enumerated before the fixture folder is known.
const QString kFixtures[] = {"generated_song.rtf",  "libreoffice_song.rtf", "paragraphs.rtf",
                             "richedit10_song.rtf", "richedit20_song.rtf",  "symbol.rtf",
                             "unicode.rtf",         "wordpad.rtf"};

// Fails when a file is added to the folder but not to kFixtures, because the suite would otherwise
// pass without ever running it.
TEST(RtfRoundTripList, CoversEveryFixture)
{
    const QStringList present =
        QDir(testsupport::testDataPath("rtf")).entryList({"*.rtf"}, QDir::Files);
    for (const QString& name : present)
        EXPECT_NE(std::find(std::begin(kFixtures), std::end(kFixtures), name), std::end(kFixtures))
            << name.toStdString();
}

std::string fixtureName(const ::testing::TestParamInfo<QString>& row)
{
    // GoogleTest allows only letters, digits and underscores here, so unicode.rtf becomes
    // unicode_rtf. The copy is needed because replace changes the string in place and the
    // parameter is const.
    return QString(row.param).replace('.', '_').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RtfRoundTrip, ::testing::ValuesIn(kFixtures), fixtureName);
