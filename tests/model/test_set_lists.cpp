// Set lists: their records in the extension block, entries that follow their songs
// through renames and relinks and go with them, and damaged records refused.
#include "ProjectBuilder.h"
#include "model/ExtensionBlock.h"
#include "model/ProjectReader.h"
#include "model/SbProject.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QByteArray wrapBlock(const QByteArray& records)
{
    return Bytes().raw("CEXT").i32(1).i32(records.size()).raw(records).b;
}

QByteArray entryField(int position, int transpose, int capo)
{
    return Bytes().record("SENT", Bytes().i32(position).i16(transpose).i16(capo).b).b;
}

QByteArray setListRecord(const QString& name, const QByteArray& fields)
{
    return Bytes().record("SETL", Bytes().utf8(name).raw(fields).b).b;
}

QByteArray sampleFile()
{
    return readFile(testDataPath(QStringLiteral("model/sample.sgb")));
}

// Each entry as "title transpose capo", for comparing set lists across projects.
QStringList entriesOf(const SetList& list)
{
    QStringList out;
    for (const SetListEntry& e : list.entries)
        out.append(QStringLiteral("%1 %2 %3")
                       .arg(e.song ? e.song->Title() : QStringLiteral("<none>"))
                       .arg(e.transpose)
                       .arg(e.capo));
    return out;
}

class SetLists : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QByteArray saved(SbProject& p)
    {
        p.Path = dir.filePath(QStringLiteral("out.sgb"));
        EXPECT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
        return readFile(p.Path);
    }
    SbProject book()
    {
        SbProject p;
        for (const char* t : {"One", "Two", "Three"})
            p.AddNewSong(makeSong(QLatin1String(t)));
        return p;
    }
};

} // namespace

// Set lists go through the file in order, with repeated songs, per-entry transpose
// and capo (the song's own, none, or a fret), empty lists and non-ASCII names; a
// second save gives the same bytes, and removing every set list gives the file of
// the book without them.
TEST_F(SetLists, RoundTripThroughTheFile)
{
    SbProject p = book();
    const QByteArray without = saved(p);
    const SongPtr one = p.Song(0), two = p.Song(1), three = p.Song(2);
    p.setSetLists({{QStringLiteral("Sunday"),
                    {{three, 2, SetListEntry::SongCapo}, {one, 0, 0}, {three, -5, 11}},
                    {}},
                   {QStringLiteral("Fête d'été"), {}, {}},
                   {QStringLiteral("Encore"), {{two, 0, 3}}, {}}});
    const QByteArray with = saved(p);

    SbProject q = loaded(p.Path);
    ASSERT_EQ(q.SetLists().size(), 3u);
    EXPECT_EQ(setlist::names(q.SetLists()), setlist::names(p.SetLists()));
    EXPECT_EQ(entriesOf(q.SetLists()[0]), (QStringList{"Three 2 -1", "One 0 0", "Three -5 11"}));
    EXPECT_TRUE(q.SetLists()[1].entries.empty());
    EXPECT_EQ(q.SetLists()[0].entries[0].song, q.Song(2)); // the book's own object
    EXPECT_EQ(saved(q), with);

    q.setSetLists({});
    EXPECT_EQ(saved(q), without);
}

// The file names songs by their place at the time of the save, so entries follow
// their songs when songs are reordered, renamed or relinked, and an entry of a
// deleted song goes with it (the set list itself stays).
TEST_F(SetLists, EntriesFollowRenamedAndMovedSongsAndGoWithDeletedOnes)
{
    SbProject p = book();
    p.setSetLists({{QStringLiteral("Gig"),
                    {{p.Song(2), 1, 2}, {p.Song(0), 0, -1}, {p.Song(2), 0, 0}, {p.Song(1), 3, 0}},
                    {}}});
    p.Song(2)->setTitle(QStringLiteral("Three renamed"));
    std::vector<SongPtr> order = p.Songs();
    std::reverse(order.begin(), order.end());
    p.setSongs(order);
    p.RemoveSong(QStringLiteral("One"));
    EXPECT_EQ(entriesOf(p.SetLists()[0]),
              (QStringList{"Three renamed 1 2", "Three renamed 0 0", "Two 3 0"}));

    // Relinking puts another object in the song's place; its entries take it.
    const SongPtr other = makeSong(QStringLiteral("Remote"));
    p.RelinkSong(1, other, dir.filePath(QStringLiteral("source.sgb")));
    EXPECT_EQ(p.SetLists()[0].entries[2].song, other);
    saved(p);

    SbProject q = loaded(p.Path);
    ASSERT_EQ(q.SetLists().size(), 1u);
    EXPECT_EQ(entriesOf(q.SetLists()[0]),
              (QStringList{"Three renamed 1 2", "Three renamed 0 0", "Two 3 0"}));

    q.RemoveSong(QStringLiteral("Three renamed"));
    q.RemoveSong(QStringLiteral("Two"));
    saved(q);
    SbProject r = loaded(q.Path);
    ASSERT_EQ(r.SetLists().size(), 1u);
    EXPECT_TRUE(r.SetLists()[0].entries.empty());
}

// Fields of a set list that a later version wrote are kept in place and written
// back; the set list reads as this version knows it.
TEST_F(SetLists, LaterFieldsAreKept)
{
    const QByteArray records =
        setListRecord(QStringLiteral("Later"),
                      entryField(1, 0, -1) + Bytes().record("XNOT", "a later note").b) +
        Bytes().record("ZZZZ", "book data").b;
    const QByteArray file = sampleFile() + wrapBlock(records);
    SbProject p;
    QString error;
    ASSERT_TRUE(loadBytes(file, p, &error)) << error.toStdString();
    ASSERT_EQ(p.SetLists().size(), 1u);
    EXPECT_EQ(p.SetLists()[0].entries.size(), 1u);
    ASSERT_EQ(p.SetLists()[0].unknown.size(), 1u);
    // Written back in the writer's order: unknown book records, then set lists.
    const QByteArray expected =
        sampleFile() + wrapBlock(Bytes().record("ZZZZ", "book data").b +
                                 setListRecord(QStringLiteral("Later"),
                                               entryField(1, 0, -1) + Bytes()
                                                                          .record("XNOT", "a later "
                                                                                          "note")
                                                                          .b));
    EXPECT_EQ(saved(p), expected);
}

struct DamagedCase
{
    const char* name;
    QByteArray record;
    const char* message; // a part of the message
};

// A set list record that does not read fails the load with a message naming its
// byte: a set list missing entries would be a wrong one, so nothing is guessed at.
TEST_F(SetLists, DamagedRecordsFailWithAMessage)
{
    const QByteArray good = entryField(0, 0, -1);
    const DamagedCase cases[] = {
        {"name not UTF-8", Bytes().record("SETL", Bytes().text32("\xff\xfe").raw(good).b).b,
         "without a readable name"},
        {"empty name", setListRecord(QStringLiteral("  "), good), "without a readable name"},
        {"name past the record", Bytes().record("SETL", Bytes().i32(40).raw("abc").b).b,
         "without a readable name"},
        {"field past the record",
         setListRecord(QStringLiteral("A"), Bytes().raw("SENT").i32(30).i32(0).b),
         "runs past its record"},
        {"short entry", setListRecord(QStringLiteral("A"), Bytes().record("SENT", "1234").b),
         "of 4 bytes instead of 8"},
        {"song position out of range", setListRecord(QStringLiteral("A"), entryField(3, 0, 0)),
         "song position 3"},
        {"negative song position", setListRecord(QStringLiteral("A"), entryField(-1, 0, 0)),
         "song position -1"},
        {"transpose out of range", setListRecord(QStringLiteral("A"), entryField(0, 12, 0)),
         "out of range"},
        {"capo out of range", setListRecord(QStringLiteral("A"), entryField(0, 0, 12)),
         "out of range"},
        {"capo below the song's own", setListRecord(QStringLiteral("A"), entryField(0, 0, -2)),
         "out of range"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SbProject p;
        QString error;
        EXPECT_FALSE(loadBytes(sampleFile() + wrapBlock(c.record), p, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String("extension block"))) << error.toStdString();
    }
}

// Every cut of a file with a set list either fails with a message or, cut before
// the block's tag is whole, reads as a book without a block.
TEST_F(SetLists, EveryTruncationIsHandled)
{
    const QByteArray base = sampleFile();
    const QByteArray file =
        base + wrapBlock(setListRecord(QStringLiteral("Sunday"),
                                       entryField(2, -3, 4) + entryField(0, 0, -1)));
    for (qsizetype cut = base.size(); cut < file.size(); ++cut) {
        SbProject p;
        QString error;
        const bool ok = loadBytes(file.left(cut), p, &error);
        EXPECT_EQ(ok, cut < base.size() + 4) << cut << ": " << error.toStdString();
        EXPECT_TRUE(p.SetLists().empty());
    }
}

// Names: the next free default, checks ignoring case (a set list may keep its own
// name in another case), lookup exact before ignoring case, and how entries read.
TEST_F(SetLists, NamesAndDescriptions)
{
    SbProject p = book();
    EXPECT_EQ(setlist::nextName(p.SetLists()), QStringLiteral("Set list 1"));
    p.setSetLists({{QStringLiteral("set list 1"), {}, {}}, {QStringLiteral("Gig"), {}, {}}});
    EXPECT_EQ(setlist::nextName(p.SetLists()), QStringLiteral("Set list 2"));
    EXPECT_FALSE(setlist::checkName(p.SetLists(), QStringLiteral("GIG")));
    EXPECT_FALSE(setlist::checkName(p.SetLists(), QStringLiteral("   ")));
    EXPECT_EQ(*setlist::checkName(p.SetLists(), QStringLiteral(" gig "), 1), QStringLiteral("gig"));
    EXPECT_EQ(setlist::find(p.SetLists(), QStringLiteral("gig")), 1);
    EXPECT_EQ(setlist::find(p.SetLists(), QStringLiteral("Nope")), -1);

    const SongPtr s = p.Song(0);
    EXPECT_EQ(setlist::describe({s, 0, SetListEntry::SongCapo}), QStringLiteral("One"));
    EXPECT_EQ(setlist::describe({s, 2, 0}), QStringLiteral("One (+2, no capo)"));
    EXPECT_EQ(setlist::describe({s, -3, 5}), QStringLiteral("One (-3, capo 5)"));
}
