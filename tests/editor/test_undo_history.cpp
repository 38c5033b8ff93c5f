/*
 * Exercises the undo history without an editor, over a string that stands for the document. Each
 * edit first tells the history what kind of change is coming and then changes the string, so a
 * snapshot holds the state before the change. The tests count steps and captures to see which
 * changes join, and call undo and redo to see which text comes back.
 */
#include "editor/UndoHistory.h"

#include <gtest/gtest.h>

namespace {

// A document that is just a string, with a counter of how often it was captured.
struct FakeDoc
{
    QByteArray text;
    int captures = 0;
    UndoHistory history{
        UndoHistory::Target{[this] {
                                ++captures;
                                UndoHistory::Snapshot s;
                                s.rtf = text;
                                s.selStart = int(text.size());
                                return s;
                            },
                            [this](const UndoHistory::Snapshot& s) { text = s.rtf; }}};

    // The order matters: storeChange may capture the text, and after the append it would save the
    // new state, leaving undo nothing to go back to.
    void edit(UndoKind kind, const char* append)
    {
        history.storeChange(kind);
        text += append;
    }
};

// Only the first letter captures, so the single snapshot is the empty text. That redo brings back
// the whole word shows that undo saves the current state before restoring.
TEST(UndoHistory, TypedWordIsOneStep)
{
    FakeDoc d;
    for (const char* c : {"h", "e", "l", "l", "o"})
        d.edit(UndoKind::Typing, c);
    EXPECT_EQ(d.history.undoCount(), 1);
    EXPECT_EQ(d.captures, 1);
    d.history.undo();
    EXPECT_EQ(d.text, "");
    EXPECT_TRUE(d.history.canRedo());
    d.history.redo();
    EXPECT_EQ(d.text, "hello");
}

// Only kinds and counts matter here, so the backspaces append nothing. The steps run 1 for the
// typing, 2 for the backspaces, 3 after the flag and 5 after two Always changes, which never join.
TEST(UndoHistory, KindChangeMouseAndKindZeroStartNewSteps)
{
    FakeDoc d;
    d.edit(UndoKind::Typing, "a");
    d.edit(UndoKind::Typing, "b");
    d.edit(UndoKind::Backspace, "");
    d.edit(UndoKind::Backspace, "");
    EXPECT_EQ(d.history.undoCount(), 2);
    d.history.saveAnyChange = true; // a mouse press
    d.edit(UndoKind::Backspace, "");
    EXPECT_EQ(d.history.undoCount(), 3);
    d.edit(UndoKind::Always, " ");
    d.edit(UndoKind::Always, " ");
    EXPECT_EQ(d.history.undoCount(), 5);
}

// The snapshots are the empty text, 0, 01 and so on. The eleventh pushes out the oldest, the empty
// one, so ten undos end at 0.
TEST(UndoHistory, ElevenChangesKeepTheNewestTen)
{
    FakeDoc d;
    for (int i = 0; i < 11; ++i)
        d.edit(UndoKind::Always, QByteArray::number(i % 10).constData());
    EXPECT_EQ(d.history.undoCount(), 10);
    while (d.history.canUndo())
        d.history.undo();
    EXPECT_EQ(d.text, "0"); // the first change can no longer be undone
    EXPECT_EQ(d.history.redoCount(), 10);
}

TEST(UndoHistory, StoringEmptiesRedoEvenWhenJoining)
{
    FakeDoc d;
    d.edit(UndoKind::Typing, "a");
    d.history.undo();
    ASSERT_TRUE(d.history.canRedo());
    d.edit(UndoKind::Typing, "b");
    EXPECT_FALSE(d.history.canRedo());

    // After an undo the next change never joins the snapshot before it.
    FakeDoc e;
    e.edit(UndoKind::Typing, "a");
    e.edit(UndoKind::Typing, "b");
    e.edit(UndoKind::Always, " ");
    e.history.undo();
    e.edit(UndoKind::Typing, "c");
    // Joining would leave the count at 1, and the undo below would then go back to the empty text
    // instead of ab.
    EXPECT_EQ(e.history.undoCount(), 2);
    e.history.undo();
    EXPECT_EQ(e.text, "ab");
}

TEST(UndoHistory, EmptyListsChangeNothingButAnnounceButtons)
{
    FakeDoc d;
    std::vector<std::pair<bool, bool>> seen;
    QObject::connect(&d.history, &UndoHistory::buttonsChanged,
                     [&](bool u, bool r) { seen.emplace_back(u, r); });
    d.history.undo();
    d.history.redo();
    EXPECT_EQ(d.captures, 0);
    d.edit(UndoKind::Typing, "x");
    // Undo and redo on empty lists each announce once, and the edit makes the third.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back(), std::make_pair(true, false));
    d.history.clear();
    EXPECT_EQ(seen.back(), std::make_pair(false, false));
}

TEST(UndoHistory, UndoWhileBusyIsIgnored)
{
    FakeDoc d;
    d.edit(UndoKind::Always, "a");
    d.edit(UndoKind::Always, "b");
    // Restoring a snapshot may raise notifications that ask for another undo.
    bool reentered = false;
    UndoHistory* h = &d.history;
    QObject::connect(h, &UndoHistory::buttonsChanged, [&] {
        if (h->busy() && !reentered) {
            // Set before the nested call, so that an announcement made during it cannot call undo
            // again without end. If the nested undo took effect, the text would end empty with no
            // steps left, not as a with one.
            reentered = true;
            h->undo();
        }
    });
    d.history.undo();
    EXPECT_TRUE(reentered);
    EXPECT_EQ(d.text, "a");
    EXPECT_EQ(d.history.undoCount(), 1);
}

} // namespace
