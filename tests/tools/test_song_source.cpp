/*
 * Checks the reader for song source text, in which lines starting with @ set title, key, alignment
 * and indent while the rest are chords and lyrics. Parsing yields paragraphs with markers already
 * in their text, and a second step turns those into a formatted QTextDocument. The parser knows no
 * layouts itself: the caller passes a function that says whether a layout title exists.
 */
#include "model/SbFont.h"
#include "tools/SongSource.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The layout check handed to parse(). It compares exactly, so "Other" in the error cases is
// refused.
bool onlyLayout1(const QString& title)
{
    return title == QLatin1String("Layout1");
}

TEST(SongSource, ChordLines)
{
    // One word that is no chord makes the line lyrics: "A mighty fortress" begins with a valid A
    // but fails on the next word. Blank lines are not chord lines, and H is not accepted as a
    // root.
    const struct
    {
        const char* line;
        bool chords;
    } rows[] = {
        {"G   D7/F#  Em  Cmaj7", true},
        {"  Bbsus4  F#m7b5 Asus2 Dm(maj7)", true},
        {"Am C/E", true},
        {"A mighty fortress", false},
        {"Be Thou my vision", false},
        {"", false},
        {"    ", false},
        {"Verse 1:", false},
        {"H7", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(songsource::isChordLine(QString::fromLatin1(row.line)), row.chords) << row.line;
}

TEST(SongSource, DirectivesAndPairs)
{
    const QString source = QStringLiteral(
        "# comment\r\n@title Hymn\r\n@copyright Public domain\r\n@key Bb Layout1\r\n"
        "G     C\r\nHello world\r\n\r\n@center\r\n@indent 720\r\nNo chords here\r\nD\r\n"
        "@left\r\n@indent 0\r\n@pagebreak\r\n@key E Layout1\r\n");
    const Result<songsource::Song> r = songsource::parse(source, onlyLayout1);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->title, QStringLiteral("Hymn"));
    EXPECT_EQ(r->copyright, QStringLiteral("Public domain"));
    const std::vector<songsource::Paragraph>& p = r->paragraphs;
    // The comment and the settings make no paragraphs. The six are the paired line, the empty
    // line, the centred line, the lone D, the page break and the closing key.
    ASSERT_EQ(p.size(), 6u);
    // A @key waits for the next paragraph and goes in front of its text.
    EXPECT_EQ(p[0].text, QStringLiteral("«Bb Layout1»‹G›Hello ‹C›world"));
    EXPECT_EQ(p[1].text, QString());
    EXPECT_EQ(p[2].text, QStringLiteral("No chords here"));
    EXPECT_EQ(p[2].alignment, Qt::AlignHCenter);
    EXPECT_EQ(p[2].indentTwips, 720);
    EXPECT_EQ(p[3].text, QStringLiteral("‹D›")); // a chord line with nothing below it
    EXPECT_EQ(p[4].text, QStringLiteral("¶"));
    EXPECT_EQ(p[4].alignment, Qt::AlignLeft);
    EXPECT_EQ(p[4].indentTwips, 0);
    // With no paragraph after it, the last @key gets one of its own. Keys are padded to two
    // characters before the separating space, hence two spaces after E and one after Bb.
    EXPECT_EQ(p[5].text, QStringLiteral("«E  Layout1»"));
}

TEST(SongSource, ErrorsNameTheLine)
{
    const struct
    {
        const char* source;
        const char* error;
    } rows[] = {
        {"@title T\n@key G Other\n", "line 2: the songbook has no layout 'Other'"},
        {"@title T\n@key H Layout1\n",
         "line 2: @key takes a key (C, Db, D, ... B) and a layout title"},
        {"@title T\n@indent wide\n", "line 2: @indent takes a number of twips from 0 to 14400"},
        {"@title T\n@chorus\n", "line 2: unknown directive @chorus"},
        {"Words\nmore words\n", "line 2: the song has no @title"},
    };
    // A missing title is known just when the text has been read through, so that error carries the
    // last line's number, 2.
    for (const auto& row : rows) {
        const Result<songsource::Song> r =
            songsource::parse(QString::fromLatin1(row.source), onlyLayout1);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error(), QString::fromLatin1(row.error));
    }
}

TEST(SongSource, DocumentKeepsAlignmentIndentAndMarkerColours)
{
    songsource::Song song;
    song.title = QStringLiteral("T");
    song.paragraphs = {{QStringLiteral("«G  Layout1»‹G›la"), Qt::AlignLeft, 0},
                       {QStringLiteral("centred"), Qt::AlignHCenter, 720}};
    QTextDocument doc;
    songsource::fillDocument(&doc, song, SbFont());
    // Two paragraphs must give two blocks with no empty one behind them, or lastBlock() below
    // would not be the centred one.
    ASSERT_EQ(doc.blockCount(), 2);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("«G  Layout1»‹G›la\ncentred"));
    EXPECT_EQ(doc.lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
    // 720 twips are half an inch, which is 48 pixels at 96 to the inch.
    EXPECT_DOUBLE_EQ(doc.lastBlock().blockFormat().leftMargin(), 48.0); // 720 twips

    QTextCursor cursor(&doc);
    // The format read is that of the character before the cursor. The layout marker fills
    // positions 0 to 11, so 1 reads «, 13 reads ‹ and 16 reads the l of "la": blue, red and black.
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 255));
    cursor.setPosition(13);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
    cursor.setPosition(16);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 0));
}

} // namespace
