/*
 * Transposes marked-up songs through the editor fixture and checks what is left behind. The first
 * test follows a success: a rejected answer, an accepted one, then the text, colour, caret and
 * single undo step. The second walks a table of calls that must return false. Both script the
 * answers in ui.inputs before the call and read ui.messages after it.
 */
#include "EditorFixture.h"

#include "chords/Transpose.h"

namespace {

class TransposeCommand : public EditorTest
{
protected:
    void selectAll() { placeCaret(int(markup::plainText(edit.document()).size()), 0); }
};

TEST_F(TransposeCommand, TransposesTheSelectionAsOneUndoStep)
{
    load("{C  Layout1}a[Am7/G]b\n{F  Layout1}[Bb]");
    rules.history().clear();
    selectAll();
    ui.inputs = {QStringLiteral("two"), QStringLiteral("2.5")}; // 2.5 rounds to the even 2
    int covered = 0;
    // The count returns to 0 only if the on and off calls balance.
    EXPECT_TRUE(rules.transposeSelection([&](bool on) { covered += on ? 1 : -1; }));
    EXPECT_EQ(text(), QStringLiteral("{D  Layout1}a[Bm7/A]b\n{G  Layout1}[C]"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, transpose::notNumericMessage());
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(caret(), 0);
    // Position 14 is the B of [Bm7/A], just inside the first bracket.
    EXPECT_EQ(colorAt(14), kRed);
    EXPECT_EQ(rules.history().undoCount(), 1);
    rules.undo();
    EXPECT_EQ(text(), QStringLiteral("{C  Layout1}a[Am7/G]b\n{F  Layout1}[Bb]"));
}

TEST_F(TransposeCommand, RefusalsAndGivingUpChangeNothing)
{
    struct Case
    {
        const char* song;
        bool select;
        // Both nullopt and a null string give up without a message.
        std::optional<QString> answer;
        QString message;
    } cases[] = {
        {"a{C  L}[G]", true, QStringLiteral("1"), transpose::noLayoutMarkerMessage()},
        {"{C  L}[G]", false, QStringLiteral("1"), transpose::emptySelectionMessage()},
        {"{C  L}[G]", true, std::nullopt, QString()},
        {"{C  L}[G]", true, QString(), QString()},
    };
    for (const Case& c : cases) {
        load(c.song);
        if (c.select)
            selectAll();
        ui.messages.clear();
        ui.inputs = {c.answer};
        EXPECT_FALSE(rules.transposeSelection());
        EXPECT_EQ(text(), QString::fromUtf8(c.song).remove(QLatin1Char('^')));
        EXPECT_EQ(rules.history().undoCount(), 0);
        EXPECT_EQ(ui.messages.empty() ? QString() : ui.messages[0].text, c.message);
    }
}

} // namespace
