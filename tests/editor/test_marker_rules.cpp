/*
 * Checks the rules that keep chord and layout markers whole while a song is edited: what a key
 * press deletes, which selections may be removed, where a marker may go and how incoming text is
 * sanitised. The deletion cases run from a table, in which song() builds the text and caret, the
 * rule under test returns a Deletion, and apply() carries it out for comparison. The remaining
 * tests call the rules directly with character offsets.
 */
#include "editor/MarkerRules.h"
#include "support/MarkerAscii.h"

#include <gtest/gtest.h>

namespace {

using namespace markerrules;

// Tests write markers as ASCII: [ ] for a chord, { } for a layout marker, | for a
// page break; the caret is where ^ stands (removed from the text).
QString song(const char* text, int* caret = nullptr)
{
    QString s = QString::fromUtf8(text);
    if (caret) {
        *caret = int(s.indexOf(QLatin1Char('^')));
        s.remove(QLatin1Char('^'));
    }
    return markers(s);
}

// A negative removeStart means the rule leaves the key to its ordinary effect on one character.
// Otherwise the range, with its end excluded, is removed: for "x[Am]^y" the chord spans 1 to 5, so
// four characters go and "xy" remains.
QString apply(const QString& text, const Deletion& d, bool backspace, int caret)
{
    QString out = text;
    if (d.removeStart >= 0)
        return out.remove(d.removeStart, d.removeEnd - d.removeStart);
    return backspace ? out.remove(caret - 1, 1) : out.remove(caret, 1);
}

struct DeletionCase
{
    const char* name;
    const char* before; // with ^ for the caret
    bool backspace;
    const char* after; // nullptr: refused
};

class DeletionTest : public ::testing::TestWithParam<DeletionCase>
{
};

TEST_P(DeletionTest, RemovesWholeMarkersOrRefuses)
{
    const DeletionCase& c = GetParam();
    int caret = 0;
    const QString text = song(c.before, &caret);
    const Deletion d = c.backspace ? backspace(text, caret) : forwardDelete(text, caret);
    // A refused key has no resulting text, so there is nothing more to compare.
    if (!c.after) {
        EXPECT_TRUE(d.refuse);
        return;
    }
    EXPECT_FALSE(d.refuse);
    EXPECT_EQ(apply(text, d, c.backspace, caret), song(c.after));
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores. Next to a bracket the whole marker goes, but inside a chord name
// Backspace takes one character: "x[Am^]y" becomes "x[A]y", while Delete at the same caret gives
// "xy".
INSTANTIATE_TEST_SUITE_P(
    MarkerRules, DeletionTest,
    ::testing::Values(DeletionCase{"BackspaceAfterChord", "x[Am]^y", true, "xy"},
                      DeletionCase{"BackspaceAfterOpening", "x[^Am]y", true, "xy"},
                      DeletionCase{"DeleteBeforeOpening", "x^[Am]y", false, "xy"},
                      DeletionCase{"DeleteBeforeClosing", "x[Am^]y", false, "xy"},
                      DeletionCase{"BackspaceInsideName", "x[Am^]y", true, "x[A]y"},
                      DeletionCase{"BackspaceAfterLayoutMarker", "{C  L1}^ab", true, "ab"},
                      DeletionCase{"DeleteBeforeLayoutMarker", "a^{C  L1}b", false, "ab"},
                      DeletionCase{"BackspaceInLayoutMarker", "{C ^ L1}", true, nullptr},
                      DeletionCase{"DeleteInLayoutMarker", "{C  L1^}", false, nullptr},
                      DeletionCase{"EmptyChordFromInside", "a[^]b", true, "ab"},
                      DeletionCase{"PlainCharacter", "ab^c", true, "ac"},
                      // A bracket whose partner is missing goes alone, never the rest
                      // of the song up to some later bracket.
                      DeletionCase{"LoneOpeningKeepsTheRest", "a[^bc\nd]e", true, "abc\nd]e"},
                      DeletionCase{"LoneClosing", "ab]^c", true, "abc"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MarkerRules, CaretAtEdgesDoesNothing)
{
    // The text is three characters long, so nothing stands before caret 0 or after caret 3.
    const QString text = song("[A]");
    EXPECT_FALSE(backspace(text, 0).handled());
    EXPECT_FALSE(forwardDelete(text, 3).handled());
}

TEST(MarkerRules, SelectionsHoldWholeMarkersOnly)
{
    // Ranges exclude their end. The chord's brackets are at 1 and 4, the layout marker's at 6 and
    // 12.
    const QString text = song("x[Am]y{C  L1}z");
    EXPECT_TRUE(holdsWholeMarkers(text, 0, text.size()));
    EXPECT_TRUE(holdsWholeMarkers(text, 1, 5));  // [Am]
    EXPECT_TRUE(holdsWholeMarkers(text, 2, 4));  // Am, inside the chord
    EXPECT_FALSE(holdsWholeMarkers(text, 3, 6)); // m]y: dragged out of a chord
    EXPECT_FALSE(holdsWholeMarkers(text, 0, 3)); // x[A
    EXPECT_FALSE(holdsWholeMarkers(text, 5, 8)); // y{C
    // A layout marker is never closed by a chord bracket.
    EXPECT_FALSE(holdsWholeMarkers(song("{A]"), 0, 3));
}

TEST(MarkerRules, RemovalsAndInsertions)
{
    // The chord's brackets are at 2 and 5, the layout marker's at 7 and 12. Position 2 is
    // therefore still outside the chord and 3 inside it, and 6 is the first position after it.
    const QString text = song("ab[Am]c{C  L}d");
    EXPECT_TRUE(mayRemove(text, 0, 6));
    EXPECT_FALSE(mayRemove(text, 0, 4));
    EXPECT_FALSE(mayRemove(text, 9, 10)); // inside the layout marker
    EXPECT_TRUE(mayInsertMarkerAt(text, 2));
    EXPECT_FALSE(mayInsertMarkerAt(text, 3));
    EXPECT_FALSE(mayInsertMarkerAt(text, 10));
    EXPECT_TRUE(typingTakesDefaultColor(text, 6)); // right after ]
    EXPECT_FALSE(typingTakesDefaultColor(text, 5));
}

TEST(MarkerRules, UndoKinds)
{
    EXPECT_EQ(undoKindForKey(KeyKind::Character, false), UndoKind::Typing);
    EXPECT_EQ(undoKindForKey(KeyKind::Backspace, false), UndoKind::Backspace);
    EXPECT_EQ(undoKindForKey(KeyKind::Delete, false), UndoKind::Delete);
    EXPECT_EQ(undoKindForKey(KeyKind::Enter, false), UndoKind::Always);
    EXPECT_EQ(undoKindForKey(KeyKind::Space, false), UndoKind::Always);
    EXPECT_FALSE(undoKindForKey(KeyKind::Navigation, false));
    EXPECT_FALSE(undoKindForKey(KeyKind::Modifier, false));
    EXPECT_FALSE(undoKindForKey(KeyKind::Character, true));
}

TEST(MarkerRules, IncomingTextKeepsWholeMarkersOnly)
{
    struct Case
    {
        const char* in;
        bool insideChord;
        const char* out;
    } cases[] = {
        {"a[Am]b{C  L}|", false, "a[Am]b{C  L}|"},
        {"m]b [G", false, "m>b <G"},
        {"[A\n]", false, "<A\n>"}, // markers never span lines
        {"{A]", false, "<A>"},     // mismatched brackets
        {"x[A]y", true, "x<A>y"},  // no marker nests inside a chord
    };
    for (const Case& c : cases) {
        const Sanitized s = wholeMarkersOnly(song(c.in), c.insideChord);
        EXPECT_EQ(s.text, song(c.out)) << c.in;
        // A bracket that is not accepted is swapped for < or > one for one, so the text keeps its
        // length and offsets into it stay valid.
        EXPECT_EQ(s.text.size(), song(c.in).size());
    }
}

TEST(MarkerRules, LayoutMarkerText)
{
    // The key is shortened and padded to two characters before the separating space: "B flat"
    // gives "Bb" and one space, "C" is followed by two.
    EXPECT_EQ(layoutMarkerText(QStringLiteral("B flat"), QStringLiteral("Layout1")),
              song("{Bb Layout1}"));
    EXPECT_EQ(layoutMarkerText(QStringLiteral("C"), QStringLiteral("Layout1")),
              song("{C  Layout1}"));
}

} // namespace
