#include "chords/Markup.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QColor colorAt(QTextDocument& doc, int pos)
{
    QTextCursor cursor(&doc);
    cursor.setPosition(pos + 1); // the format of the character before the cursor
    const QBrush brush = cursor.charFormat().foreground();
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

// One letter per character: r red, b blue, g green, . no colour.
std::string colors(QTextDocument& doc)
{
    std::string out;
    for (int i = 0; i < doc.characterCount() - 1; ++i) {
        const QColor c = colorAt(doc, i);
        if (doc.characterAt(i) == QChar::ParagraphSeparator)
            out += '|';
        else if (!c.isValid())
            out += '.';
        else if (c == QColor(255, 0, 0))
            out += 'r';
        else if (c == QColor(0, 0, 255))
            out += 'b';
        else if (c == QColor(0, 128, 0))
            out += 'g';
        else
            out += '?';
    }
    return out;
}

} // namespace

TEST(Markup, InsideChordAndLayoutMarkers)
{
    const QString chord = s("a‹Am›b");
    std::string inside;
    for (int p = -1; p <= 8; ++p)
        inside += markup::isInChord(chord, p) ? 'x' : '-';
    EXPECT_EQ(inside, "---xxx----"); // positions 2, 3, 4

    EXPECT_TRUE(markup::isInChord(s("‹›"), 1));
    EXPECT_FALSE(markup::isInChord(s("‹›"), 2));
    EXPECT_TRUE(markup::isInChord(s("‹G›x"), 1));  // a marker at the very start
    EXPECT_TRUE(markup::isInChord(s("x‹Am"), 4));  // unclosed: inside up to the end
    EXPECT_FALSE(markup::isInChord(s("x‹Am"), 5)); // beyond the end

    const QString layout = s("«C  L1» ‹G›");
    EXPECT_TRUE(markup::isInKey(layout, 1));
    EXPECT_TRUE(markup::isInKey(layout, 6));
    EXPECT_FALSE(markup::isInKey(layout, 7));
    EXPECT_FALSE(markup::isInKey(layout, 9));
    EXPECT_FALSE(markup::isInChord(layout, 3));
}

TEST(Markup, PositionsBeyondSixteenBits)
{
    QString text = s("«Bb Big»") + QString(70000, QLatin1Char('x')) + s("‹A");
    EXPECT_TRUE(markup::isInChord(text, text.size()));
    EXPECT_FALSE(markup::isInChord(text, 40000));
    const auto marker = markup::layoutMarkerAt(text, 70003);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->layoutTitle, s("Big"));
}

TEST(Markup, LayoutMarkerInForce)
{
    const QString text = s("«Bb Layout1» one ‹G› «C  Layout 2» two «D  Open");
    auto m = markup::layoutMarkerAt(text, 14);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->keyName, s("B flat"));
    EXPECT_EQ(m->layoutTitle, s("Layout1"));
    EXPECT_EQ(m->keyField, s("Bb"));

    m = markup::layoutMarkerAt(text, 26); // just after the second «: already in force
    ASSERT_TRUE(m);
    EXPECT_EQ(m->keyName, s("C"));
    EXPECT_EQ(m->layoutTitle, s("Layout 2"));

    EXPECT_FALSE(markup::layoutMarkerAt(text, 0));
    EXPECT_FALSE(markup::layoutMarkerAt(text, text.size())); // « never closed
    EXPECT_FALSE(markup::layoutMarkerAt(s("no markers"), 5));
}

TEST(Markup, ColorMarkersColoursMarkersOnly)
{
    QTextDocument doc;
    doc.setPlainText(s("«C  L» a‹Am›b\n‹G7›end ‹"));
    QTextCursor cursor(&doc);
    cursor.setPosition(7);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    QTextCharFormat green;
    green.setForeground(QColor(0, 128, 0));
    cursor.mergeCharFormat(green); // the user's colour on a lyric

    EXPECT_GT(markup::colorMarkers(&doc), 0);
    EXPECT_EQ(colors(doc), "bbbbbb.grrrr.|rrrr....r");
    EXPECT_EQ(markup::colorMarkers(&doc), 0); // already coloured: untouched
}

TEST(Markup, ColorMarkersWithinARangeAndUnclosedToTheEnd)
{
    QTextDocument doc;
    doc.setPlainText(s("‹A› x ‹Bm7 y\nz"));
    markup::colorMarkers(&doc, 2, 4); // starts inside the first chord: the whole marker
    EXPECT_EQ(colors(doc), "rrr.........|.");
    markup::colorMarkers(&doc, 4);
    EXPECT_EQ(colors(doc), "rrr...rrrrrr|r");

    QTextDocument plain;
    plain.setPlainText(s("no markers here"));
    EXPECT_EQ(markup::colorMarkers(&plain), 0);
    EXPECT_EQ(colors(plain), "...............");
}

TEST(Markup, ColorMarkersOverAParagraphOfManyMarkers)
{
    // One walk over the paragraph colours every marker: chord and layout markers side
    // by side keep their own colours, one already blue is left alone, and a lyric the
    // user coloured inside the walk keeps its colour.
    QString text;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        text += s("‹A›«C  L»x‹B›");
        expected += "rrrbbbbbb.rrr";
    }
    text += s("«D  M"); // never closed: blue to the end
    expected += "bbbbb";
    QTextDocument doc;
    doc.setPlainText(text);
    QTextCursor cursor(&doc);
    cursor.setPosition(13 + 3);
    cursor.setPosition(13 + 10, QTextCursor::KeepAnchor);
    QTextCharFormat blueAndGreen;
    blueAndGreen.setForeground(QColor(0, 0, 255));
    cursor.mergeCharFormat(blueAndGreen); // the second layout marker and its lyric
    cursor.setPosition(13 + 9);
    cursor.setPosition(13 + 10, QTextCursor::KeepAnchor);
    blueAndGreen.setForeground(QColor(0, 128, 0));
    cursor.mergeCharFormat(blueAndGreen);
    expected[13 + 9] = 'g';

    EXPECT_EQ(markup::colorMarkers(&doc), 300 * 12 + 5 - 6);
    EXPECT_EQ(colors(doc), expected);
    EXPECT_EQ(markup::colorMarkers(&doc), 0);
}

TEST(Markup, ChordNamesRefuseMarkersAndUnencodableCharacters)
{
    EXPECT_TRUE(markup::checkChordName(s("Cm(maj7)")));
    EXPECT_TRUE(markup::checkChordName(s("Bb°/D")));
    for (const char* bad : {"A‹m", "G›", "«C", "D»", "E¶"}) {
        const Result<void> why = markup::checkChordName(s(bad));
        EXPECT_FALSE(why) << bad;
        EXPECT_TRUE(why.error().contains(QLatin1String("marker"))) << bad;
    }
    Result<void> why = markup::checkChordName(s("C\u266F"));
    EXPECT_FALSE(why);
    EXPECT_TRUE(why.error().contains(QChar(0x266F)));
    why = markup::checkChordName(s("C\U0001D12A")); // a double sharp sign
    EXPECT_FALSE(why);
    EXPECT_TRUE(why.error().contains(s("\U0001D12A")));
}

TEST(Markup, PlainTextKeepsPositionsAndNoBreakSpaces)
{
    QTextDocument doc;
    doc.setPlainText(s("‹A›\u00A0x\nline\u2028two"));
    const QString text = markup::plainText(&doc);
    EXPECT_EQ(text, s("‹A›\u00A0x\nline\ntwo"));
    EXPECT_EQ(text.size(), doc.characterCount() - 1);
}
