/*
 * Checks transposing inside a QTextDocument: which chord roots and layout marker keys a range
 * takes in, how the new names are spelled, and which text stays as it was. Most cases go through
 * transposed, which calls transposeRange directly; transposeSelection is tested for the refusals
 * it makes before it changes anything. The rest covers formats, undo and the reading of a typed
 * amount.
 */
#include "chords/Transpose.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A negative end stands for the whole song. characterCount includes the document's closing
// paragraph separator, which is not part of the text, hence the minus one.
std::string transposed(const char* song, int by, int start = 0, int end = -1)
{
    QTextDocument doc;
    doc.setPlainText(s(song));
    if (end < 0)
        end = doc.characterCount() - 1;
    const transpose::Outcome r = transpose::transposeRange(&doc, start, end, by);
    EXPECT_TRUE(r.error.isEmpty());
    return doc.toPlainText().toStdString();
}

} // namespace

TEST(Transpose, SongWithTwoLayoutMarkers)
{
    EXPECT_EQ(transposed("«C  Layout1» ‹Am7/G› la «F  Layout1» ‹Bb›", 2),
              "«D  Layout1» ‹Bm7/A› la «G  Layout1» ‹C›");
}

TEST(Transpose, Cases)
{
    struct Case
    {
        const char* song;
        int by;
        const char* expected;
    };
    // The key field keeps its two characters, so C with its padding becomes Db and the title does
    // not move. Amounts of 0 and 12 leave names as written: Cb is not respelled as B.
    const Case cases[] = {
        {"«C  L» ‹C›", 1, "«Db L» ‹Db›"},
        {"«Db L» ‹Db›", -1, "«C  L» ‹C›"},
        {"«C  L» ‹Cb› ‹A#› ‹F#m7›", 0, "«C  L» ‹Cb› ‹A#› ‹F#m7›"},
        {"«C  L» ‹Cb› ‹A#› ‹F#m7›", 12, "«C  L» ‹Cb› ‹A#› ‹F#m7›"},
        {"«G  L» ‹D/F#› ‹Em›\n‹C›x", -2, "«F  L» ‹C/E› ‹Dm›\n‹Bb›x"},
        {"«Eb L» ‹Bb7›", 1, "«E  L» ‹B7›"},
        {"«C  L» ‹N.C.› ‹am› ‹›", 2, "«D  L» ‹N.D.› ‹am› ‹›"},
        {"«Am L» ‹Am›", 2, "«B  L» ‹Bm›"}, // a minor key field moves as its root
        {"«X  L» ‹G›", 2, "«X  L» ‹A›"},   // not a key: kept, the key in force goes on
        {"«C  L» ‹Am lyrics Go", 2, "«D  L» ‹Am lyrics Go"}, // unclosed chord: lyrics untouched
        {"«C  L» ‹Am\nGo› ‹F›", 2, "«D  L» ‹Am\nGo› ‹G›"},   // nor a chord across a line end
    };
    for (const Case& c : cases)
        EXPECT_EQ(transposed(c.song, c.by), c.expected) << c.song << " by " << c.by;
}

TEST(Transpose, OnlyTheRangeChanges)
{
    //                          0123456789012345678
    const char* song = "«C  L» ‹C› ‹D› ‹E›";
    // Positions 10 to 14 hold a space and ‹D›, so the key field before them and the chords on
    // either side stay.
    EXPECT_EQ(transposed(song, 2, 10, 14), "«C  L» ‹C› ‹E› ‹E›");
    // A range starting inside a chord takes the part of the name after it.
    EXPECT_EQ(transposed("«C  L» ‹Am7/G›", 2, 11), "«C  L» ‹Am7/A›");
    // A range starting in a layout marker's title moves its key field, not the title.
    EXPECT_EQ(transposed("«C  Lay» ‹C›", 2, 5), "«D  Lay» ‹D›");
    // Position 7 is just before the closing », still inside the marker, so its key moves.
    EXPECT_EQ(transposed("«C  Lay» ‹C›", 2, 7), "«D  Lay» ‹D›");
}

TEST(Transpose, KeepsFormatsAndUndoesInOneStep)
{
    QTextDocument doc;
    doc.setPlainText(s("«C  L» ‹Bb7›"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor cursor(&doc);
    cursor.setPosition(8); // "Bb"
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.setPosition(10); // "7›"
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(italic);

    const transpose::Outcome r = transpose::transposeRange(&doc, 0, 12, 2);
    EXPECT_EQ(doc.toPlainText(), s("«D  L» ‹C7›"));
    // Bb became the one-letter C, so the end of the range moves from 12 to 11; the key field kept
    // its width.
    EXPECT_EQ(r.end, 11);
    EXPECT_EQ(r.chordsChanged, 1);
    EXPECT_EQ(r.keysChanged, 1);
    // charFormat describes the character before the cursor, so 9 asks about the C at position 8,
    // and 10 about the 7 after it.
    auto formatBefore = [&](int pos) {
        QTextCursor c(&doc);
        c.setPosition(pos);
        return c.charFormat();
    };
    EXPECT_EQ(formatBefore(9).fontWeight(), QFont::Bold); // the renamed root keeps its format
    EXPECT_FALSE(formatBefore(9).fontItalic());
    EXPECT_TRUE(formatBefore(10).fontItalic());
    EXPECT_NE(formatBefore(10).fontWeight(), QFont::Bold);

    // A single undo has to take back both the key and the chord.
    doc.undo();
    EXPECT_EQ(doc.toPlainText(), s("«C  L» ‹Bb7›"));
}

TEST(Transpose, RefusesWithTheCommandsMessages)
{
    QTextDocument doc;
    doc.setPlainText(s("x «C  L» ‹C›"));
    // The selection holds a marker, but the text begins with x, so there is no key at the start
    // and the document is left alone.
    transpose::Outcome r = transpose::transposeSelection(&doc, 0, 11, 2);
    EXPECT_EQ(r.error, transpose::noLayoutMarkerMessage());
    EXPECT_TRUE(r.error.contains(QLatin1String("song.\r\nUse the 'Layout marker'")));
    EXPECT_EQ(doc.toPlainText(), s("x «C  L» ‹C›"));

    doc.setPlainText(s("«C  L» ‹C›"));
    r = transpose::transposeSelection(&doc, 3, 0, 2);
    EXPECT_EQ(r.error, s("You must select text to transpose."));
    r = transpose::transposeSelection(&doc, 0, 10, 2);
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(doc.toPlainText(), s("«D  L» ‹D›"));
}

TEST(Transpose, TypedAmounts)
{
    using Kind = transpose::Amount::Kind;
    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Whole octaves are dropped
    // and the sign is kept: -13 gives -1, and 1e9 leaves 4. Blanks around a number are ignored,
    // but a lone blank is not numeric, while no text at all is Empty.
    const std::tuple<const char*, Kind, int> cases[] = {
        {"", Kind::Empty, 0},         {"2", Kind::Value, 2},       {" -3 ", Kind::Value, -3},
        {"2.5", Kind::Value, 2},      {"3.5", Kind::Value, 4},     {"-0.5", Kind::Value, 0},
        {"14", Kind::Value, 2},       {"-13", Kind::Value, -1},    {"1e9", Kind::Value, 4},
        {"two", Kind::NotNumeric, 0}, {"2x", Kind::NotNumeric, 0}, {"inf", Kind::NotNumeric, 0},
        {" ", Kind::NotNumeric, 0},
    };
    for (const auto& [typed, kind, value] : cases) {
        const transpose::Amount a = transpose::parseAmount(s(typed));
        EXPECT_EQ(a.kind, kind) << typed;
        EXPECT_EQ(a.semitones, value) << typed;
    }
}
