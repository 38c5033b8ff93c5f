/*
 * Drives the marker rules through the widget, as a user would: keys, clicks, pastes, drops and
 * undo on a loaded song. The songs are written with ASCII brackets, where [ ] stands for a chord,
 * { } for a layout marker and | for a page break, and the results are compared in the same form.
 * Beeps and the number of undo steps tell a refused action from an accepted one. The last test
 * runs a chain of edits on one document to check the plain text that the rules keep.
 */
#include "EditorFixture.h"
#include "editor/ui/ChordCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <functional>
#include <utility>
#include <vector>

namespace {

struct KeyCase
{
    const char* name;
    const char* before;
    Qt::Key key;
    const char* after;
};

// EditorTest is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class MarkerKeys : public EditorTest, public ::testing::WithParamInterface<KeyCase>
{
};

// Either bracket stands for the whole marker, whichever side the caret is on. In x[^Am]y a plain
// Backspace would take only the opening bracket and leave Am] behind.
TEST_P(MarkerKeys, DeleteWholeMarkers)
{
    load(GetParam().before);
    key(GetParam().key);
    EXPECT_EQ(text(), QString::fromUtf8(GetParam().after));
    EXPECT_EQ(ui.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Editor, MarkerKeys,
    ::testing::Values(KeyCase{"BackspaceAfterClosing", "x[Am]^y", Qt::Key_Backspace, "xy"},
                      KeyCase{"BackspaceAfterOpening", "x[^Am]y", Qt::Key_Backspace, "xy"},
                      KeyCase{"DeleteBeforeOpening", "x^[Am]y", Qt::Key_Delete, "xy"},
                      KeyCase{"DeleteBeforeClosing", "x[Am^]y", Qt::Key_Delete, "xy"},
                      KeyCase{"BackspaceAfterLayoutMarker", "{C  L1}^ab", Qt::Key_Backspace, "ab"}),
    [](const auto& row) { return std::string(row.param.name); });

// The caret is at 3, between the two blanks of the marker. Four keys are refused but only two
// beeps are given, and none of them may leave an undo step.
TEST_F(EditorTest, LayoutMarkerIsLocked)
{
    load("{C ^ L1}ab");
    EXPECT_TRUE(rules.locked());
    key(Qt::Key_Backspace);
    key(Qt::Key_Delete);
    type("z");
    key(Qt::Key_Return);
    EXPECT_EQ(text(), QStringLiteral("{C  L1}ab"));
    EXPECT_EQ(ui.beeps, 2);
    EXPECT_EQ(rules.history().undoCount(), 0);
    // The arrow keys still take the caret out, and then typing works again.
    key(Qt::Key_End);
    EXPECT_FALSE(rules.locked());
    type("c");
    EXPECT_EQ(text(), QStringLiteral("{C  L1}abc"));
}

TEST_F(EditorTest, SelectionsKeepWholeMarkersOnly)
{
    load("x[Am]y");
    // The x is at 0 and the chord fills 1 to 4, so a selection from 3 to 5 holds m and the closing
    // bracket only. Half a marker cannot stay selected, so the selection collapses to its anchor
    // at 3. From 1 to 5 the chord is complete and the selection stands.
    placeCaret(5, 3); // from inside the chord name to after the chord
    EXPECT_FALSE(edit.textCursor().hasSelection());
    EXPECT_EQ(caret(), 3);
    placeCaret(5, 1); // the whole chord
    EXPECT_EQ(edit.textCursor().selectedText(), markers(QStringLiteral("[Am]")));
    key(Qt::Key_Delete);
    EXPECT_EQ(text(), QStringLiteral("xy"));
}

TEST_F(EditorTest, TypingTakesDefaultColourOutsideChordsAndRedInside)
{
    load("x[Am]^");
    type("yo");
    // Text typed into a QTextEdit normally takes the format of the character before it, here the
    // red bracket. The rules have to set the colour themselves, or yo would be red.
    EXPECT_EQ(colorAt(5), kGreen);
    EXPECT_EQ(colorAt(6), kGreen);
    placeCaret(3);
    type("7");
    EXPECT_EQ(text(), QStringLiteral("x[A7m]yo"));
    EXPECT_EQ(colorAt(3), kRed);
}

TEST_F(EditorTest, AltWithALetterIsNeitherTypedNorAnEdit)
{
    load("Amazing [G]grace^");
    placeCaret(0, int(text().size())); // a selection the letter would replace
    QTest::keyClick(&edit, Qt::Key_K, Qt::AltModifier);
    QTest::keyClick(&edit, Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(), QStringLiteral("Amazing [G]grace"));
    // A step stored before the key was turned away would show up here, even though the text is
    // unchanged.
    EXPECT_FALSE(rules.history().canUndo());
}

TEST_F(EditorTest, EmptyChordAndPageBreakKeys)
{
    load("ab^");
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("ab[]"));
    // The caret goes between the new brackets, so the chord name can be typed at once and lands
    // inside the chord.
    EXPECT_EQ(caret(), 3);
    EXPECT_EQ(colorAt(2), kRed);
    EXPECT_EQ(colorAt(3), kRed);
    type("G");
    EXPECT_EQ(colorAt(3), kRed);
    key(Qt::Key_Y, Qt::ControlModifier); // inside a chord: nothing
    key(Qt::Key_B, Qt::ControlModifier); // nor a page break
    EXPECT_EQ(text(), QStringLiteral("ab[G]"));
    key(Qt::Key_End);
    key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("ab[G]|"));
}

TEST_F(EditorTest, ClickInsertsTheGridChord)
{
    // The clicks are aimed by the caret rectangles of the laid out text, so the widget is shown
    // first.
    edit.show();
    load("hello world");
    rules.setSelectedChord(QStringLiteral("Am7"));
    QTextCursor at(edit.document());
    at.setPosition(6);
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, edit.cursorRect(at).center());
    EXPECT_EQ(text(), QStringLiteral("hello [Am7]world"));
    EXPECT_EQ(colorAt(6), kRed);
    EXPECT_EQ(rules.history().undoCount(), 1);

    // A blank grid button gives an empty chord with the caret inside it.
    rules.setSelectedChord(QString());
    // An empty string and no value mean different things: the first inserts an empty chord, the
    // second turns inserting off, as the last click shows.
    at.setPosition(2);
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, edit.cursorRect(at).center());
    EXPECT_EQ(text(), QStringLiteral("he[]llo [Am7]world"));
    EXPECT_EQ(caret(), 3);

    // Inside a chord the click is refused.
    at.setPosition(10);
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, edit.cursorRect(at).center());
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(text(), QStringLiteral("he[]llo [Am7]world"));

    // Without a selected chord a click only places the caret.
    rules.setSelectedChord(std::nullopt);
    at.setPosition(1);
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, edit.cursorRect(at).center());
    EXPECT_EQ(text(), QStringLiteral("he[]llo [Am7]world"));
}

TEST_F(EditorTest, GridFollowsTheLayoutMarkerInForce)
{
    // Each marker is 12 characters long. With one and the line end after it, the second starts at
    // 16 and ends before 28. Loading leaves the caret at the end, under Layout2, before the signal
    // is connected, so the move to 14 is a real change of layout.
    load("{Bb Layout1}one\n{C  Layout2}two");
    std::vector<std::pair<QString, QString>> shown;
    QObject::connect(&rules, &MarkerEditing::layoutInForce,
                     [&](const QString& t, const QString& k) { shown.emplace_back(t, k); });
    placeCaret(14);
    placeCaret(28);
    placeCaret(0); // the caret at 0 never changes the grid
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::make_pair(QStringLiteral("Layout1"), QStringLiteral("B flat")));
    EXPECT_EQ(shown[1], std::make_pair(QStringLiteral("Layout2"), QStringLiteral("C")));
}

TEST_F(EditorTest, UndoGroupsTypingAndRedoEndsWithTyping)
{
    load("");
    type("hello");
    EXPECT_EQ(rules.history().undoCount(), 1);
    type(" ");
    type("ab");
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    // The steps are hello, the blank, ab and the two backspaces together. The blank is a step of
    // its own, so the first undo brings back ab and the second removes it without touching hello.
    EXPECT_EQ(rules.history().undoCount(), 4);
    key(Qt::Key_Left);
    key(Qt::Key_A, Qt::ControlModifier);
    // Moving the caret and selecting everything change no text and so must add no step.
    EXPECT_EQ(rules.history().undoCount(), 4);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("hello ab"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("hello "));
    EXPECT_EQ(rules.history().redoCount(), 2);
    key(Qt::Key_Right); // navigation keeps the redo list
    EXPECT_EQ(rules.history().redoCount(), 2);
    rules.redo();
    EXPECT_EQ(text(), QStringLiteral("hello ab"));
    type("c");
    EXPECT_FALSE(rules.history().canRedo());
}

TEST_F(EditorTest, ElevenKindZeroChangesLeaveTen)
{
    load("");
    for (int i = 0; i < 11; ++i)
        key(Qt::Key_Return);
    EXPECT_EQ(rules.history().undoCount(), 10);
    while (rules.history().canUndo())
        rules.undo();
    // Eleven Enters make twelve blocks. Ten can be undone, which leaves two.
    EXPECT_EQ(edit.document()->blockCount(), 2); // the first Enter stays
}

TEST_F(EditorTest, UndoRestoresMarkersColoursAndSelection)
{
    load("x[Am]^y");
    key(Qt::Key_Backspace);
    ASSERT_EQ(text(), QStringLiteral("xy"));
    rules.undo();
    // The chord comes back with its red and with the caret at 5, just behind it, where it was
    // before the Backspace.
    EXPECT_EQ(text(), QStringLiteral("x[Am]y"));
    EXPECT_EQ(colorAt(2), kRed);
    EXPECT_EQ(caret(), 5);
}

TEST_F(EditorTest, PasteKeepsOnlyWholeMarkers)
{
    load("ab^");
    // The clipboard takes ownership of the object, so it is created with new and not deleted here.
    auto* data = new QMimeData;
    data->setText(markers(QStringLiteral("[G] m] x")));
    QApplication::clipboard()->setMimeData(data);
    key(Qt::Key_V, Qt::ControlModifier);
    // The complete chord stays a marker, while the lone closing bracket becomes a plain > that
    // cannot pair with anything.
    EXPECT_EQ(text(), QStringLiteral("ab[G] m> x"));
    EXPECT_EQ(colorAt(2), kRed);
    EXPECT_EQ(rules.history().undoCount(), 1);
}

// A lone bracket is made plain before anything is coloured, so it reds neither the
// rest of the paste nor the song after it; plain text outside a chord takes the
// song's colour as typing does, even right after a chord's red bracket.
TEST_F(EditorTest, PastedPlainTextOutsideMarkersTakesTheSongColour)
{
    struct Case
    {
        const char* song;
        const char* pasted;
        const char* expected;
    };
    // The cases cover a lone opening bracket, a lone closing one before a complete chord, plain
    // text right behind a chord, and a layout marker that is never closed.
    const Case cases[] = {
        {"ab^ cd", "x [y", "abx <y cd"},
        {"ab^ cd", "x]y [G] z", "abx>y [G] z cd"},
        {"a[G]^b", "la", "a[G]lab"},
        {"a[G]^b", "{C  L la", "a[G]<C  L lab"},
    };
    for (const Case& c : cases) {
        load(c.song);
        auto* data = new QMimeData;
        data->setText(markers(QString::fromUtf8(c.pasted)));
        QApplication::clipboard()->setMimeData(data);
        key(Qt::Key_V, Qt::ControlModifier);
        const QString t = text();
        ASSERT_EQ(t, QString::fromUtf8(c.expected)) << c.pasted;
        bool inChord = false;
        for (int i = 0; i < t.size(); ++i) {
            // The state turns on at [ and off at ], so the closing bracket itself no longer counts
            // as inside and is added in the next line. In a[G]lab this makes 1 to 3 red and the
            // rest green.
            inChord = inChord ? t.at(i) != QLatin1Char(']') : t.at(i) == QLatin1Char('[');
            const bool marker = inChord || t.at(i) == QLatin1Char(']');
            EXPECT_EQ(colorAt(i), marker ? kRed : kGreen) << c.pasted << " at " << i;
        }
    }
}

TEST_F(EditorTest, DropStoresAStepAndKeepsWholeMarkers)
{
    edit.show();
    load("{C  L}ab");
    // The mime data lives on the stack. That works because sendEvent returns only after the event
    // has been handled, so the data outlasts both events.
    auto drop = [&](int pos, const QString& text) {
        QTextCursor at(edit.document());
        at.setPosition(pos);
        QMimeData data;
        data.setText(text);
        // A drop is only delivered to a widget the drag has entered.
        QDragEnterEvent enter(edit.cursorRect(at).center(), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &enter);
        QDropEvent event(QPointF(edit.cursorRect(at).center()), Qt::CopyAction, &data,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &event);
    };
    // The marker fills 0 to 5, so 7 is between a and b. The opening bracket has no partner and is
    // dropped as a plain <, and the whole drop is one undo step.
    drop(7, markers(QStringLiteral("x[G")));
    EXPECT_EQ(text(), QStringLiteral("{C  L}ax<Gb"));
    EXPECT_EQ(rules.history().undoCount(), 1);
    drop(2, QStringLiteral("z")); // inside the layout marker
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(text(), QStringLiteral("{C  L}ax<Gb"));
}

TEST(ChordCursor, HotSpotAtTheTipAndSharpAtTwiceTheDensity)
{
    const QCursor normal = chordCursor(1.0);
    const QCursor doubled = chordCursor(2.0);
    EXPECT_EQ(normal.hotSpot(), QPoint(0, 0));
    EXPECT_EQ(doubled.hotSpot(), QPoint(0, 0));
    EXPECT_EQ(doubled.pixmap().devicePixelRatio(), 2.0);
    // The pixmap width counts device pixels. Twice the width at a ratio of 2 covers the same area
    // on screen, so the cursor gets sharper and not larger.
    EXPECT_EQ(doubled.pixmap().width(), 2 * normal.pixmap().width());
}

TEST_F(EditorTest, ColourLeavesMarkersTheirColours)
{
    load("{C  L}a[Am]b");
    // Selects all 12 characters, markers included. Only a at 6 and b at 11 may take the new
    // colour.
    placeCaret(12, 0);
    rules.applyColor(0x00FF00);
    EXPECT_EQ(colorAt(0), kBlue);
    EXPECT_EQ(colorAt(6), 0x00FF00u);
    EXPECT_EQ(colorAt(8), kRed);
    EXPECT_EQ(colorAt(10), kRed);
    EXPECT_EQ(colorAt(11), 0x00FF00u);
    // A change of colour alone stores no undo step.
    EXPECT_EQ(rules.history().undoCount(), 0);
}

TEST_F(EditorTest, LayoutMarkerInsertionKeepsTypingColour)
{
    load("");
    rules.insertLayoutMarker(markers(QStringLiteral("{C  Layout1}")));
    type("la");
    EXPECT_EQ(text(), QStringLiteral("{C  Layout1}la"));
    EXPECT_EQ(colorAt(0), kBlue);
    // The inserted marker fills 0 to 11, so this is the l, which must not take on the blue before
    // it.
    EXPECT_EQ(colorAt(12), kGreen);
}

} // namespace

namespace {

// The rules keep the plain text between edits and patch only the changed part;
// after any edit it must read as a full rebuild would.
TEST_F(EditorTest, KeptPlainTextMatchesTheDocumentAfterEveryEdit)
{
    auto pasteText = [&](const char* s) {
        auto* data = new QMimeData;
        data->setText(markers(QString::fromUtf8(s)));
        QApplication::clipboard()->setMimeData(data);
        key(Qt::Key_V, Qt::ControlModifier);
    };
    auto typeAt = [&](int pos, const char* s) {
        placeCaret(pos);
        type(s);
    };
    // The order is part of the test, as every edit starts from the document the one before it
    // left. Moving or removing an entry changes what the later positions and the undo and redo
    // entries act on.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"type at the end", [&] { type("la la"); }},
        {"type in the middle", [&] { typeAt(3, "xyz"); }},
        {"new paragraph", [&] { key(Qt::Key_Return); }},
        {"line break", [&] { key(Qt::Key_Return, Qt::ShiftModifier); }},
        {"backspace removes a chord",
         [&] {
             placeCaret(int(text().indexOf(QLatin1Char(']'))) + 1);
             key(Qt::Key_Backspace);
         }},
        {"delete a selection across markers",
         [&] {
             placeCaret(12, 1);
             key(Qt::Key_Delete);
         }},
        {"paste several lines",
         [&] {
             placeCaret(2);
             pasteText("one [G]\ntwo\n[D] three [");
         }},
        {"empty chord and page break",
         [&] {
             typeAt(0, "a");
             key(Qt::Key_Y, Qt::ControlModifier);
             key(Qt::Key_Right);
             key(Qt::Key_B, Qt::ControlModifier);
         }},
        {"colour only",
         [&] {
             placeCaret(8, 2);
             rules.applyColor(kBlue);
         }},
        {"undo", [&] { rules.undo(); }},
        {"undo again",
         [&] {
             rules.undo();
             rules.undo();
         }},
        {"redo", [&] { rules.redo(); }},
        {"replace everything",
         [&] {
             key(Qt::Key_A, Qt::ControlModifier);
             type("new");
         }},
        {"load another song", [&] { load("{C  L1}\nSing [G]out\nloud"); }},
    };
    load("Sing [Am]out [G]loud\nsecond [C]line\n{C  L2}third");
    for (const auto& [name, apply] : edits) {
        SCOPED_TRACE(name);
        (void)rules.plainText(); // kept before the edit, so the edit patches it
        apply();
        // The right side is read afresh from the document and the left from the rules, so a patch
        // that went wrong shows up as a difference, with the name of the edit in the message.
        EXPECT_EQ(ascii(rules.plainText()).toStdString(), text().toStdString());
    }
}

} // namespace
