// A song's working copy taken from an edit source (a song window) when read.
#include "model/SbSong.h"

#include <gtest/gtest.h>

namespace {

// Stands in for a song window: its current text and how often it was asked.
struct FakeWindow
{
    QString text;
    int asked = 0;
    void attach(SbSong& song)
    {
        song.setEditSource(this, [this] {
            ++asked;
            return text;
        });
    }
    void type(SbSong& song, const QString& now)
    {
        text = now;
        song.editSourceChanged();
    }
};

SongPtr committedSong(const QString& rtf)
{
    auto song = std::make_shared<SbSong>();
    song->setText(rtf);
    return song;
}

} // namespace

TEST(SongEditSource, TheWindowIsAskedOnlyWhenReadAfterAChange)
{
    const SongPtr song = committedSong(QStringLiteral("{\\rtf1 old}"));
    FakeWindow w;
    w.text = QStringLiteral("{\\rtf1 shown}");
    w.attach(*song);
    // Showing the song is no change: the working copy is still the loaded one.
    EXPECT_EQ(song->EditText(), QStringLiteral("{\\rtf1 old}"));
    EXPECT_EQ(w.asked, 0);

    for (const char* typed : {"{\\rtf1 a}", "{\\rtf1 ab}", "{\\rtf1 abc}"})
        w.type(*song, QString::fromLatin1(typed));
    EXPECT_EQ(w.asked, 0) << "a key press converts nothing";

    // Every way of reading the working copy sees the newest text, converted once.
    QByteArray bytes;
    ASSERT_TRUE(song->EditTextStore().toBytes(bytes));
    EXPECT_EQ(bytes, QByteArray("{\\rtf1 abc}"));
    EXPECT_EQ(song->EditText(), QStringLiteral("{\\rtf1 abc}"));
    EXPECT_EQ(w.asked, 1);
    EXPECT_EQ(song->Text(), QStringLiteral("{\\rtf1 old}"));

    w.type(*song, QStringLiteral("{\\rtf1 abcd}"));
    song->Update();
    EXPECT_EQ(song->Text(), QStringLiteral("{\\rtf1 abcd}"));
    EXPECT_EQ(w.asked, 2);
}

TEST(SongEditSource, WrittenValuesHoldUntilTheNextChange)
{
    const SongPtr song = committedSong(QStringLiteral("{\\rtf1 old}"));
    FakeWindow w;
    w.attach(*song);
    w.type(*song, QStringLiteral("{\\rtf1 typed}"));

    // A new committed text resets the working copy, pending change or not.
    song->setText(QStringLiteral("{\\rtf1 relinked}"));
    EXPECT_EQ(song->EditText(), QStringLiteral("{\\rtf1 relinked}"));
    w.type(*song, QStringLiteral("{\\rtf1 typed again}"));
    song->setEditText(QStringLiteral("{\\rtf1 set}"));
    EXPECT_EQ(song->EditText(), QStringLiteral("{\\rtf1 set}"));
    EXPECT_EQ(w.asked, 0);

    w.type(*song, QStringLiteral("{\\rtf1 last}"));
    EXPECT_EQ(song->EditText(), QStringLiteral("{\\rtf1 last}"));
}

TEST(SongEditSource, ACopyTakesTheTextAndNotTheWindow)
{
    const SongPtr song = committedSong(QStringLiteral("{\\rtf1 old}"));
    FakeWindow w;
    w.attach(*song);
    w.type(*song, QStringLiteral("{\\rtf1 before the copy}"));

    const auto copy = std::make_shared<SbSong>(*song);
    EXPECT_FALSE(copy->hasEditSource());
    EXPECT_EQ(copy->EditText(), QStringLiteral("{\\rtf1 before the copy}"));
    w.type(*song, QStringLiteral("{\\rtf1 after the copy}"));
    const int asked = w.asked;
    EXPECT_EQ(copy->EditText(), QStringLiteral("{\\rtf1 before the copy}"));
    EXPECT_EQ(w.asked, asked);

    // Assigning over the window's song gives it the other's text; the window stays
    // its source and is asked again after its next change.
    SbSong other;
    other.setText(QStringLiteral("{\\rtf1 other}"));
    *song = other;
    EXPECT_EQ(song->EditText(), QStringLiteral("{\\rtf1 other}"));
    EXPECT_FALSE(other.hasEditSource());
    w.type(*song, QStringLiteral("{\\rtf1 typed over}"));
    EXPECT_EQ(song->EditText(), QStringLiteral("{\\rtf1 typed over}"));
}

TEST(SongEditSource, ClearingKeepsTheLastTextAndOnlyItsOwnerMayClear)
{
    const SongPtr song = committedSong(QStringLiteral("{\\rtf1 old}"));
    FakeWindow first;
    first.attach(*song);
    first.type(*song, QStringLiteral("{\\rtf1 first}"));

    // A second window taking over keeps the first one's pending edit.
    FakeWindow second;
    second.text = QStringLiteral("{\\rtf1 second}");
    second.attach(*song);
    EXPECT_EQ(first.asked, 1);
    EXPECT_EQ(song->EditText(), QStringLiteral("{\\rtf1 first}"));

    // The first window going away must not take the second's place.
    song->clearEditSource(&first);
    EXPECT_TRUE(song->hasEditSource());

    second.type(*song, QStringLiteral("{\\rtf1 second typed}"));
    song->clearEditSource(&second);
    EXPECT_FALSE(song->hasEditSource());
    EXPECT_EQ(second.asked, 1);
    second.type(*song, QStringLiteral("{\\rtf1 never read}"));
    EXPECT_EQ(song->EditText(), QStringLiteral("{\\rtf1 second typed}"));
    EXPECT_EQ(second.asked, 1);
}
