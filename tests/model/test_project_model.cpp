/*
 * Checks the rules of the in-memory song book without reading or writing a file: how the working
 * text of a song follows the stored one, how songs and layouts are found, what a fresh project
 * holds and which fault a title gets. Each test builds its own SbProject or SbSong, so no state
 * passes between tests. Within a test the order matters, because later expectations rest on what
 * earlier setters left behind.
 */
#include "model/SbProject.h"
#include "model/SongTitles.h"

#include <gtest/gtest.h>

// The heading moves with a rename only if it equals the old title at that moment: it starts equal,
// so Hymns reaches it, but once it reads Contents the rename to Carols leaves it alone.
TEST(ProjectModel, RenamingDragsHeadingOnlyWhileEqual)
{
    SbProject p;
    p.setTitle(QStringLiteral("Hymns"));
    EXPECT_EQ(p.tTOCHeading, QStringLiteral("Hymns"));
    p.tTOCHeading = QStringLiteral("Contents");
    p.setTitle(QStringLiteral("Carols"));
    EXPECT_EQ(p.tTOCHeading, QStringLiteral("Contents"));
}

// The setters differ on an equal value: setText then leaves the working text alone, while
// setCopyright overwrites its working copy, so they can't share one early return.
TEST(ProjectModel, TextAndWorkingCopyRules)
{
    SbSong s;
    s.setText(QStringLiteral("a"));
    s.setEditText(QStringLiteral("b"));
    s.setText(QStringLiteral("a")); // same value: working copy survives
    EXPECT_EQ(s.EditText(), QStringLiteral("b"));
    s.setCopyright(QStringLiteral("c"));
    s.setEditCopyright(QStringLiteral("d"));
    s.setCopyright(QStringLiteral("c")); // same value still overwrites
    EXPECT_EQ(s.EditCopyright(), QStringLiteral("c"));
    s.setEditText(QStringLiteral("e"));
    s.Update();
    EXPECT_EQ(s.Text(), QStringLiteral("e"));
}

TEST(ProjectModel, LookupByTitleAndPosition)
{
    SbProject p;
    for (const char* t : {"12", "Amazing", "Amazing"}) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(QString::fromLatin1(t));
        p.AddNewSong(s);
    }
    EXPECT_EQ(p.Song(QStringLiteral("12"))->SongIndex(), 1);      // digits are a title
    EXPECT_EQ(p.Song(QStringLiteral("Amazing"))->SongIndex(), 2); // first of two
    // Lookup is case-sensitive, unlike the check for taken titles in checkTitle.
    EXPECT_FALSE(p.SongExists(QStringLiteral("amazing")));
    // Removal by title takes just the first match, so the song numbered 2 goes and positions 0 and
    // 1 now hold numbers 1 and 3.
    p.RemoveSong(QStringLiteral("Amazing"));
    ASSERT_EQ(p.SongCount(), 2);
    EXPECT_EQ(p.Song(0)->SongIndex(), 1);
    EXPECT_EQ(p.Song(1)->SongIndex(), 3); // removal renumbers nothing
    // Out of range is no object, not an exception that would end the program.
    EXPECT_EQ(p.Song(2), nullptr);
    EXPECT_EQ(p.Song(-1), nullptr);
    EXPECT_EQ(p.Layout(0), nullptr);
    EXPECT_TRUE(p.LayoutTitle(0).isEmpty());
}

TEST(ProjectModel, SongTextKeepsEveryCharacter)
{
    // Loaded RTF is held as Windows-1252 bytes; any other text is kept as given.
    SbSong s;
    // U+4E2D has no Windows-1252 byte, so toBytes must refuse this text, while é in the edited
    // text becomes the single byte E9.
    const QString wide = QStringLiteral("{\\rtf1 \u4e2d\u2039C\u203A}");
    s.setText(wide);
    EXPECT_EQ(s.Text(), wide);
    EXPECT_EQ(s.EditText(), wide);
    s.setEditText(QStringLiteral("{\\rtf1 \u00e9}"));
    s.setText(wide); // the same value: the working copy stays
    EXPECT_EQ(s.EditText(), QStringLiteral("{\\rtf1 \u00e9}"));
    QByteArray bytes;
    EXPECT_FALSE(s.TextStore().toBytes(bytes));
    EXPECT_TRUE(s.EditTextStore().toBytes(bytes));
    EXPECT_EQ(bytes, QByteArray("{\\rtf1 \xe9}"));
}

TEST(ProjectModel, NewProjectDefaults)
{
    SbProject p;
    EXPECT_EQ(p.Title(), QStringLiteral("My Songbook"));
    // A new project must start with both equal, or the first rename would not carry the heading
    // along.
    EXPECT_EQ(p.tTOCHeading, p.Title());
    EXPECT_EQ(p.ChordFont.Description, QStringLiteral("Chord font"));
    EXPECT_EQ(p.ChordFont.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(p.ChordFont.Size, 10);
    EXPECT_FALSE(p.Changed);
    EXPECT_EQ(p.SongCount() + p.LayoutCount(), 0);
    p.AddLayout(QStringLiteral("L"));
    const LayoutPtr l = p.Layout(QStringLiteral("L"));
    EXPECT_TRUE(l->SharePath.isEmpty());
    EXPECT_FALSE(l->Changed);
    EXPECT_TRUE(l->CodedChord(50).isEmpty());
    EXPECT_FALSE(p.LayoutExists(QStringLiteral("l")));
    p.setSong(QStringLiteral("nobody"),
              std::make_shared<SbSong>()); // no such title: nothing happens
    EXPECT_EQ(p.SongCount(), 0);
}

// One set of title rules serves every dialog; each words the faults itself.
TEST(ProjectModel, TitleRulesNameTheFirstFaultInOneOrder)
{
    SbProject p;
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Amazing"));
    p.AddNewSong(song);
    auto layout = std::make_shared<SbLayout>();
    layout->Title = QStringLiteral("Folk");
    p.AddNewLayout(layout);

    struct Row
    {
        TitledObject kind;
        const char* title;
        TitleFault fault;
        // Holds the title as stored in the project, not as typed: aMAZING is matched without
        // regard to case and yields Amazing. It stays empty for the other faults.
        const char* existing;
    };
    const Row rows[] = {
        {TitledObject::Song, "", TitleFault::Empty, ""},
        {TitledObject::Project, "", TitleFault::Empty, ""},
        {TitledObject::Song, "aMAZING", TitleFault::Taken, "Amazing"},
        {TitledObject::Layout, "folk", TitleFault::Taken, "Folk"},
        {TitledObject::Layout, "Amazing", TitleFault::None, ""}, // songs and layouts apart
        {TitledObject::Project, "Amazing", TitleFault::None, ""},
        {TitledObject::Song, "\u0416", TitleFault::Unencodable, ""},
        {TitledObject::Song, "Caf\u00E9", TitleFault::None, ""},
    };
    for (const Row& r : rows) {
        const TitleCheck c = checkTitle(p, r.kind, QString::fromUtf8(r.title));
        EXPECT_EQ(c.fault, r.fault) << r.title;
        EXPECT_EQ(c.existing, QString::fromUtf8(r.existing)) << r.title;
    }
    EXPECT_TRUE(checkTitle(p, TitledObject::Layout, QStringLiteral("\u0416"))
                    .message.contains(QStringLiteral("U+0416")));
    EXPECT_EQ(checkNewSongTitle(p, QStringLiteral("AMAZING")).error(),
              QStringLiteral("This project already contains a song titled 'Amazing'."));
}
