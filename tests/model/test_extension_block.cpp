// The extension block after the last font record: its bytes, values that follow
// their songs, records of later versions kept, and damaged blocks.
#include "ProjectBuilder.h"
#include "model/BookPage.h"
#include "model/ExtensionBlock.h"
#include "model/ProjectReader.h"
#include "model/SbProject.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The block around its records, as docs/PROJECT_FORMAT.md lays it out.
QByteArray wrapBlock(const QByteArray& records, int version = 1)
{
    return Bytes().raw("CEXT").i32(version).i32(records.size()).raw(records).b;
}

QByteArray capoField(int fret)
{
    return Bytes().record("CAPO", Bytes().i16(fret).b).b;
}

QByteArray metaField(const QString& name, const QString& value)
{
    return Bytes().record("META", Bytes().utf8(name).utf8(value).b).b;
}

QByteArray songRecord(int position, const QByteArray& fields)
{
    return Bytes().record("SONG", Bytes().i32(position).raw(fields).b).b;
}

QByteArray sampleFile()
{
    return readFile(testDataPath(QStringLiteral("model/sample.sgb")));
}

class ExtensionBlock : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QByteArray saved(SbProject& p)
    {
        p.Path = dir.filePath(QStringLiteral("out.sgb"));
        EXPECT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
        return readFile(p.Path);
    }
};

} // namespace

// A block with the values of this version and records of a later one reads into the
// songs and the project, and saving writes the same bytes again.
TEST_F(ExtensionBlock, RoundTripKeepsUnknownRecords)
{
    const QByteArray laterSongField = Bytes().record("XNEW", "later per-song data").b;
    const QByteArray records =
        Bytes()
            .record("PAGE", Bytes().i32(12240).i32(15840).b) // reserved: kept as it is
            .record("ZZZZ", "later book data")
            .raw(songRecord(0, capoField(3) + laterSongField))
            .raw(songRecord(2, metaField(QStringLiteral("artist"), QStringLiteral("Dvořák")) +
                                   metaField(QStringLiteral("tempo"), QStringLiteral("90"))))
            .b;
    const QByteArray file = sampleFile() + wrapBlock(records);

    SbProject p;
    QString error;
    ASSERT_TRUE(loadBytes(file, p, &error)) << error.toStdString();
    EXPECT_EQ(p.Song(0)->Capo(), 3);
    EXPECT_EQ(p.Song(1)->Capo(), 0);
    ASSERT_EQ(p.Song(0)->UnknownExtensions().size(), 1u);
    EXPECT_EQ(p.Song(0)->UnknownExtensions()[0].payload, QByteArray("later per-song data"));
    const std::vector<SongMetadata> meta = {{QStringLiteral("artist"), QStringLiteral("Dvořák")},
                                            {QStringLiteral("tempo"), QStringLiteral("90")}};
    EXPECT_EQ(p.Song(2)->Metadata(), meta);
    ASSERT_EQ(p.UnknownExtensions().size(), 2u);
    EXPECT_EQ(p.UnknownExtensions()[0].tag, extblock::kPageSize);

    EXPECT_EQ(saved(p), file);
}

// The book's paper and pagination choices: a record only when the book has them,
// read back as written, rewritten in place; a record of another form is kept.
TEST_F(ExtensionBlock, PaperAndPaginationRecords)
{
    SbProject p;
    ASSERT_TRUE(loadBytes(sampleFile(), p));
    EXPECT_EQ(bookpage::paperOf(p), paper::Paper());
    EXPECT_FALSE(bookpage::paginationOf(p).keepStanzas); // from elsewhere: off until chosen
    // Choosing the defaults adds nothing.
    bookpage::setPaper(p, paper::Paper());
    bookpage::setPagination(p, {});
    EXPECT_EQ(saved(p), sampleFile());

    paper::Paper a4 = paper::named(paper::Size::A4);
    a4.landscape = true;
    bookpage::setPaper(p, a4);
    bookpage::setPagination(p, {false, true});
    const QByteArray page = Bytes().i16(1).i32(11906).i32(16838).i16(1).i16(1).b;
    const QByteArray written = saved(p);
    EXPECT_EQ(written,
              sampleFile() +
                  wrapBlock(Bytes().record("PAGE", page).record("PAGN", Bytes().i32(2).b).b));
    SbProject q;
    ASSERT_TRUE(loadBytes(written, q));
    EXPECT_EQ(bookpage::paperOf(q), a4);
    EXPECT_TRUE(bookpage::paginationOf(q).pageNumbers);
    EXPECT_FALSE(bookpage::paginationOf(q).keepStanzas);

    // Set back to the defaults, the records stay in their places, holding them.
    bookpage::setPaper(q, paper::Paper());
    bookpage::setPagination(q, {});
    EXPECT_EQ(
        saved(q),
        sampleFile() +
            wrapBlock(Bytes()
                          .record("PAGE", Bytes().i16(0).i32(12240).i32(15840).i16(0).i16(0).b)
                          .record("PAGN", Bytes().i32(0).b)
                          .b));

    // Out of range, of another length or with an unknown flag: kept as it is and not
    // read; a value set then goes into a record of its own after it.
    for (const QByteArray& odd :
         {Bytes().record("PAGE", Bytes().i16(9).i32(12240).i32(15840).i16(0).i16(0).b).b,
          Bytes().record("PAGE", Bytes().i16(0).i32(100).i32(15840).i16(0).i16(0).b).b,
          Bytes().record("PAGN", Bytes().i32(4).b).b, Bytes().record("PAGN", Bytes().i16(1).b).b}) {
        const QByteArray file = sampleFile() + wrapBlock(odd);
        SbProject r;
        ASSERT_TRUE(loadBytes(file, r));
        EXPECT_EQ(bookpage::paperOf(r), paper::Paper());
        EXPECT_FALSE(bookpage::paginationOf(r).keepStanzas);
        EXPECT_EQ(saved(r), file);
        bookpage::setPaper(r, a4);
        bookpage::setPagination(r, {true, true});
        SbProject back;
        ASSERT_TRUE(loadBytes(saved(r), back));
        EXPECT_EQ(bookpage::paperOf(back), a4);
        EXPECT_TRUE(bookpage::paginationOf(back).keepStanzas);
        EXPECT_EQ(back.UnknownExtensions().size(), 3u);
    }
}

// A new book breaks its pages between stanzas, and says so in its file.
TEST_F(ExtensionBlock, NewBookKeepsStanzasTogether)
{
    SbProject p;
    p.CreateEmpty(QString());
    EXPECT_TRUE(bookpage::paginationOf(p).keepStanzas);
    saved(p);
    SbProject q = loaded(p.Path);
    EXPECT_TRUE(bookpage::paginationOf(q).keepStanzas);
}

// Values stay with their songs when songs are reordered, removed and added: the
// block addresses songs by their place at the time of the save.
TEST_F(ExtensionBlock, ValuesFollowTheirSongs)
{
    SbProject p;
    for (const char* t : {"One", "Two", "Three"})
        p.AddNewSong(makeSong(QLatin1String(t)));
    p.Song(QStringLiteral("Two"))->setCapo(5);
    p.Song(QStringLiteral("Three"))
        ->setUnknownExtensions({{extblock::makeTag("XNEW"), QByteArray("kept")}});
    p.Song(QStringLiteral("Three"))->setMetadata({{QStringLiteral("key"), QStringLiteral("H7")}});
    saved(p);

    SbProject q = loaded(p.Path);
    q.RemoveSong(QStringLiteral("One"));
    std::vector<SongPtr> order = q.Songs();
    std::swap(order[0], order[1]);
    q.setSongs(order);
    q.AddNewSong(makeSong(QStringLiteral("Four")));
    saved(q);

    SbProject r = loaded(q.Path);
    ASSERT_EQ(r.SongCount(), 3);
    EXPECT_EQ(r.Song(QStringLiteral("Two"))->Capo(), 5);
    EXPECT_EQ(r.Song(QStringLiteral("Three"))->Capo(), 0);
    EXPECT_EQ(r.Song(QStringLiteral("Three"))->UnknownExtensions(),
              p.Song(QStringLiteral("Three"))->UnknownExtensions());
    EXPECT_EQ(r.Song(QStringLiteral("Three"))->Metadata().size(), 1u);
    EXPECT_EQ(r.Song(QStringLiteral("Four"))->Capo(), 0);
}

// A book that uses no value of the block has no block: the file is exactly the
// fixed format, also after a value was set and taken back.
TEST_F(ExtensionBlock, BookWithoutValuesSavesByteForByte)
{
    SbProject p;
    ASSERT_TRUE(loadBytes(sampleFile(), p));
    p.Song(1)->setCapo(2);
    const QByteArray withCapo = saved(p);
    EXPECT_EQ(withCapo, sampleFile() + wrapBlock(songRecord(1, capoField(2))));
    p.Song(1)->setCapo(0);
    EXPECT_EQ(saved(p), sampleFile());
}

// A linked song takes its capo and metadata from its source, as it takes its text.
TEST_F(ExtensionBlock, LinkedSongTakesTheSourcesValues)
{
    SbProject source;
    source.AddNewSong(makeSong(QStringLiteral("Other"), QStringLiteral("{\\rtf1 other}")));
    source.AddNewSong(makeSong(QStringLiteral("Remote"), QStringLiteral("{\\rtf1 remote}")));
    source.Song(1)->setCapo(7);
    source.Path = dir.filePath(QStringLiteral("source.sgb"));
    ASSERT_TRUE(source.Save(false, false));

    SbProject book;
    book.AddNewSong(makeSong(QStringLiteral("Here"), QString(),
                             JoinSharePath(source.Path, QStringLiteral("Remote"))));
    book.Path = dir.filePath(QStringLiteral("book.sgb"));
    ASSERT_TRUE(book.Save(false, false));
    SbProject opened = loaded(book.Path);
    opened.Link();
    EXPECT_EQ(opened.Song(0)->Text(), QStringLiteral("{\\rtf1 remote}"));
    EXPECT_EQ(opened.Song(0)->Capo(), 7);
}

struct DamagedCase
{
    const char* name;
    QByteArray block;
    const char* message; // a part of the message
};

// A damaged block fails the load with a message; nothing of it is guessed at. A
// block of a later version is refused rather than read wrongly or dropped at the next
// save.
TEST_F(ExtensionBlock, DamagedBlocksFailWithAMessage)
{
    const QByteArray song = songRecord(0, capoField(1));
    const DamagedCase cases[] = {
        {"length past the end", Bytes().raw("CEXT").i32(1).i32(1000).raw(song).b,
         "extension block at byte"},
        {"record past the block", wrapBlock(Bytes().raw("SONG").i32(500).i32(0).b),
         "runs past its end"},
        {"negative record length", wrapBlock(Bytes().raw("ABCD").i32(-1).b), "runs past"},
        {"field past its record",
         wrapBlock(Bytes().record("SONG", Bytes().i32(0).raw("CAPO").i32(9).b).b),
         "runs past its record"},
        {"song position out of range", wrapBlock(songRecord(3, capoField(1))), "song position 3"},
        {"song positions not ascending", wrapBlock(songRecord(1, {}) + songRecord(0, {})),
         "song position 0"},
        {"version zero", wrapBlock(song, 0), "has the version 0"},
        {"later version", wrapBlock(song, 2), "later version of Cantorelle"},
        {"header cut short", Bytes().raw("CEXT").i32(1).i16(0).b, "extension block"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SbProject p;
        QString error;
        EXPECT_FALSE(loadBytes(sampleFile() + c.block, p, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
    }
}

// Every cut of a file with a block either fails with a message or, cut before the
// block's tag is whole, reads as a book without a block.
TEST_F(ExtensionBlock, EveryTruncationOfTheBlockIsHandled)
{
    const QByteArray base = sampleFile();
    const QByteArray file =
        base + wrapBlock(songRecord(0, capoField(4) +
                                           metaField(QStringLiteral("a"), QStringLiteral("b"))));
    for (qsizetype cut = base.size(); cut < file.size(); ++cut) {
        SbProject p;
        QString error;
        const bool ok = loadBytes(file.left(cut), p, &error);
        EXPECT_EQ(ok, cut < base.size() + 4) << cut << ": " << error.toStdString();
        EXPECT_EQ(ok, error.isEmpty());
    }
}

// Fields of a known tag that do not read as this version writes them (a capo out of
// range, metadata that is not UTF-8) are kept as they were, never changed.
TEST_F(ExtensionBlock, UnreadableKnownFieldsAreKeptAsTheyAre)
{
    const QByteArray fields = capoField(12) + Bytes().record("META", "\x01\x00\x00\x00\xff").b +
                              Bytes().record("CAPO", Bytes().i32(2).b).b;
    const QByteArray file = sampleFile() + wrapBlock(songRecord(0, fields));
    SbProject p;
    ASSERT_TRUE(loadBytes(file, p));
    EXPECT_EQ(p.Song(0)->Capo(), 0);
    EXPECT_TRUE(p.Song(0)->Metadata().empty());
    EXPECT_EQ(p.Song(0)->UnknownExtensions().size(), 3u);
    EXPECT_EQ(saved(p), file);
}
