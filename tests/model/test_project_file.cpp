// The project file: exact bytes, round trips and damaged files.
#include "model/Paths.h"
#include "model/ProjectReader.h"
#include "model/SbProject.h"
#include "model/Win1252.h"
#include "support/FileBytes.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QString samplePath()
{
    return testDataPath(QStringLiteral("model/sample.sgb"));
}

// Each test has its own temporary folder, so files saved under the same name in different tests
// cannot meet.
class ProjectFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // Saves the project and returns the bytes written. As a side effect it points p.Path at
    // out.sgb, which callers rely on to load the file again; each call overwrites the previous
    // result.
    QByteArray saved(SbProject& p, bool saveChanges = false)
    {
        p.Path = path(QStringLiteral("out.sgb"));
        // EXPECT rather than ASSERT, because a fatal GoogleTest assertion can only be used in a
        // function returning void.
        EXPECT_TRUE(p.Save(false, saveChanges)) << p.FileError.toStdString();
        return readFile(p.Path);
    }
};

} // namespace

TEST_F(ProjectFile, SampleLoadsEveryField)
{
    SbProject p;
    p.Path = samplePath();
    ASSERT_TRUE(p.Load()) << p.FileError.toStdString();
    EXPECT_EQ(p.Title(), QStringLiteral("Hymns & Carols"));
    EXPECT_EQ(p.tTOCHeading, QStringLiteral("Contents of the book"));
    EXPECT_EQ(p.iTOCColumns, 3);
    // The margins are stored as 32-bit floats, so the expected values are float literals too; 0.2
    // as a double would not equal the stored value exactly.
    EXPECT_FLOAT_EQ(p.sLeftMargin, 0.75f);
    EXPECT_FLOAT_EQ(p.sTopMargin, 1.25f);
    EXPECT_FLOAT_EQ(p.sChordSpace, 0.2f);
    EXPECT_FALSE(p.fDisplaySongNumber);
    EXPECT_EQ(p.tFooterText, QStringLiteral("Printed for the choir \u2022 2026"));
    EXPECT_TRUE(p.fCantorelleText);
    EXPECT_EQ(p.ContentsHeadingFont.FontName, QStringLiteral("Georgia"));
    EXPECT_TRUE(p.ContentsHeadingFont.Italic);
    EXPECT_EQ(p.ContentsHeadingFont.Color, 0x00336699u);
    EXPECT_EQ(p.ChordFont.Size, 14);

    ASSERT_EQ(p.LayoutCount(), 3);
    // The angle quotes around the chord code each fit in one byte of Windows-1252, the encoding of
    // the texts in the file. A Latin-1 decoder would turn them into control characters.
    EXPECT_EQ(p.Layout(0)->CodedChord(1), QStringLiteral("\u2039~102\u203Am"));
    // The euro sign separates the path of the source file from the title within it; in the file it
    // is the byte 0x80.
    EXPECT_EQ(p.Layout(1)->SharePath, QStringLiteral("/srv/songs/master.sgb\u20ACMinor master"));
    // 45000.25 has an exact binary form, so a plain comparison of the stored double is enough.
    EXPECT_EQ(p.Layout(1)->ShareDate, 45000.25);
    // A layout has 51 chord slots, so 50 is the last valid index.
    EXPECT_TRUE(p.Layout(2)->CodedChord(50).isEmpty());

    ASSERT_EQ(p.SongCount(), 3);
    const SongPtr psalm = p.Song(1);
    EXPECT_EQ(psalm->Title(), QStringLiteral("K\u00f6nig \u2013 Psalm 23"));
    EXPECT_EQ(psalm->SongIndex(), 2);
    // The expected text comes from a separate file, decoded from Windows-1252 in the same way, so
    // the long RTF need not be repeated here.
    EXPECT_EQ(psalm->Text(),
              win1252::toUnicode(readFile(testDataPath(QStringLiteral("model/song-b.rtf")))));
    EXPECT_EQ(psalm->EditText(), psalm->Text()); // a loaded song is committed
    EXPECT_EQ(p.Song(0)->Copyright(), QStringLiteral("\u00a9 1998 Mara Voss"));
    EXPECT_EQ(p.Song(0)->EditCopyright(), p.Song(0)->Copyright());
    EXPECT_EQ(p.Song(2)->SongIndex(), 3);
}

TEST_F(ProjectFile, UnchangedProjectSavesByteForByte)
{
    SbProject p;
    p.Path = samplePath();
    ASSERT_TRUE(p.Load());
    // Any field the reader dropped, rounded or re-encoded would show up as a difference here, even
    // one that no other test looks at.
    EXPECT_EQ(saved(p), readFile(samplePath()));
}

TEST_F(ProjectFile, WriterFollowsTheFileLayout)
{
    SbProject p; // constructed defaults
    p.setTitle(QStringLiteral("Caf\u00e9"));
    p.AddLayout(QStringLiteral("L"));
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("S"));
    song->setText(QStringLiteral("{\\rtf1 x}"));
    song->SharePath = JoinSharePath(QStringLiteral("/a.sgb"), QStringLiteral("T"));
    song->ShareDate = 2.5;
    p.AddNewSong(song);

    Bytes want;
    // The file starts with a 27-byte marker and a 4-byte version, followed by the title as a
    // 4-byte length and its bytes. The accented letter takes one byte, so 'Café' has length 4.
    want.raw("/Zelvo Software/Cantorelle/").raw(QByteArray::fromHex("8A4E0000")).text32("Caf\xe9");
    // Layouts come before songs. Their titles have 2-byte lengths, while song texts use 4-byte
    // lengths.
    want.i32(1).text16("L");
    // All 51 chord slots are written even when empty, each as a 2-byte length of zero.
    for (int i = 0; i < 51; ++i)
        want.i16(0);
    want.text16("").f64(0);
    // An empty copyright is its length 0 with no bytes after it.
    want.i32(1).text32("S").text32("{\\rtf1 x}").i32(0).text32("/a.sgb\x80T").f64(2.5);
    // The title text is expected a second time after the songs, although the test sets it only
    // once.
    want.text32("Caf\xe9").i16(2).f32(1).f32(1).f32(1).f32(1).f32(0.05f).f32(0.1f).boolean(true);
    want.text32("").boolean(true);
    // The fonts close the file in a fixed order, with the chord font last; other tests rely on it
    // being the final record.
    want.font("Arial", "Default font for new songs", false, false, false, 10, 0);
    want.font("Arial", "Contents heading font", false, false, false, 10, 0);
    want.font("Arial", "Contents font", false, false, false, 10, 0);
    want.font("Arial", "Song title font", false, false, false, 10, 0);
    want.font("Arial", "Chord font", false, false, false, 10, 0);
    // Comparing hex text makes a mismatch readable when the test fails.
    EXPECT_EQ(saved(p).toHex(), want.b.toHex());
}

TEST_F(ProjectFile, LayoutRecordOfEmptyChords)
{
    // The helper writes to Layout(0) whatever the count, so it must be called with at least one
    // layout; the size without layouts is measured separately below.
    auto sizeWith = [this](int layouts) {
        SbProject p;
        for (int i = 0; i < layouts; ++i)
            p.AddLayout(QStringLiteral("Verse"));
        p.Layout(0)->SharePath = QStringLiteral("/x\u20ACy");
        return saved(p).size();
    };
    SbProject none;
    // Subtracting the size of a project without layouts leaves just the layout record: 2 + 5 + 102
    // + 2 + 4 + 8 = 123 bytes. The share path '/x€y' counts 4 because the euro sign is a single
    // byte.
    const qsizetype base = saved(none).size();
    // 2 + title + 51 x 2 + 2 + share path + 8
    EXPECT_EQ(sizeWith(1) - base, 2 + 5 + 51 * 2 + 2 + 4 + 8);
}

TEST_F(ProjectFile, EmptyNewSongbookRoundTrip)
{
    SbProject p;
    // No file exists at this path, so the built-in defaults are used instead of template layouts.
    p.CreateEmpty(path(QStringLiteral("no-template.tpl")));
    // Called for its side effect: it writes out.sgb and leaves that path in p.Path for the load
    // below.
    saved(p);
    SbProject q;
    q.Path = p.Path;
    ASSERT_TRUE(q.Load()) << q.FileError.toStdString();
    EXPECT_EQ(q.Title(), QStringLiteral("My Songbook"));
    EXPECT_EQ(q.tTOCHeading, QStringLiteral("My Songbook"));
    ASSERT_EQ(q.LayoutCount(), 1);
    EXPECT_EQ(q.LayoutTitle(0), QStringLiteral("Layout1"));
    EXPECT_EQ(q.SongCount(), 0);
    for (auto [a, b] : {std::pair{&p.DefaultSongFont, &q.DefaultSongFont},
                        {&p.ContentsHeadingFont, &q.ContentsHeadingFont},
                        {&p.ContentsFont, &q.ContentsFont},
                        {&p.TitleFont, &q.TitleFont},
                        {&p.ChordFont, &q.ChordFont}})
        EXPECT_EQ(*a, *b) << a->Description.toStdString();
    EXPECT_EQ(q.iTOCColumns, 2);
    EXPECT_EQ(q.sLineBreak, 0.05f);
    EXPECT_TRUE(q.fDisplaySongNumber);
    EXPECT_TRUE(q.fCantorelleText);
}

TEST_F(ProjectFile, SaveChangesWritesWorkingCopies)
{
    SbProject p;
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Open"));
    song->setText(QStringLiteral("committed"));
    song->setCopyright(QStringLiteral("old"));
    // From here the working copy and the committed text differ, as they do while a song is open in
    // an editor.
    song->setEditText(QStringLiteral("being edited"));
    song->setEditCopyright(QStringLiteral("new"));
    p.AddNewSong(song);

    // The order matters: saving with the working copies comes first, so if that save had committed
    // them, the second round would find 'being edited' instead of 'committed'.
    for (bool saveChanges : {true, false}) {
        saved(p, saveChanges);
        SbProject q;
        q.Path = p.Path;
        ASSERT_TRUE(q.Load());
        EXPECT_EQ(q.Song(0)->Text(),
                  saveChanges ? QStringLiteral("being edited") : QStringLiteral("committed"));
        EXPECT_EQ(q.Song(0)->Copyright(),
                  saveChanges ? QStringLiteral("new") : QStringLiteral("old"));
    }
    EXPECT_EQ(song->Text(), QStringLiteral("committed")); // saving commits nothing
}

TEST_F(ProjectFile, ExtraBytesAndOtherVersionsReadTheSame)
{
    QByteArray bytes = readFile(samplePath());
    // Byte 27 is the first byte after the marker, so only the version number changes and
    // everything behind it stays in place.
    bytes[27] = 0x11; // version
    bytes += "trailing bytes of some other program";
    SbProject p;
    ASSERT_TRUE(loadBytes(bytes, p));
    EXPECT_EQ(p.SongCount(), 3);
    // The chord font's colour is the last field of the file, so a correct value here shows that
    // reading stayed aligned up to the point where the extra bytes begin.
    EXPECT_EQ(p.ChordFont.Color, 255u);
}

TEST_F(ProjectFile, MissingFile)
{
    SbProject p;
    p.Path = path(QStringLiteral("nothing-here.sgb"));
    EXPECT_FALSE(p.Load());
    EXPECT_EQ(p.FileError, QStringLiteral("File does not exist."));
}

TEST_F(ProjectFile, DamagedFilesFailWithADescription)
{
    const QByteArray good = readFile(samplePath());
    // Overwrites bytes in place without changing the length, so the offsets of the later fields
    // hold for every damaged copy.
    auto at = [&](qsizetype offset, const QByteArray& with) {
        QByteArray b = good;
        b.replace(offset, with.size(), with);
        return b;
    };
    // The title length follows 27 bytes of marker and 4 of version, at 31. The title starts at 35,
    // and 'Hymns & Carols' has 14 bytes, which puts the layout count at 49.
    const qsizetype titleLength = 31, layoutCount = 35 + 14;
    // Numbers are little-endian, so FFFFFF7F reads as 2147483647 and 00000100 as 65536. The limit
    // of 50 layouts follows from the smallest record, 2 + 102 + 2 + 8 = 114 bytes: 5723 / 114 is
    // just over 50. Checking counts against the remaining bytes stops a damaged number from asking
    // for a huge allocation.
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* error; // expected text, or a part of it
    } cases[] = {
        {"empty", QByteArray(), "Invalid file format."},
        {"shorter than the magic", good.left(26), "Invalid file format."},
        {"one character differs", at(5, "X"), "Invalid file format."},
        {"letter case differs", at(1, "z"), "Invalid file format."},
        {"only the magic", good.left(27),
         "The file ends early: the version at byte 27 needs 4 bytes, but only 0"},
        {"negative title length", at(titleLength, QByteArray::fromHex("FFFFFFFF")),
         "title length at byte 31 is negative (-1)"},
        {"title past the end", at(titleLength, QByteArray::fromHex("FFFFFF7F")),
         "title length at byte 31 is 2147483647, but only"},
        {"layout count beyond the file", at(layoutCount, QByteArray::fromHex("00000100")),
         "layout count at byte 49 is 65536, but the 5723 bytes left in the file can hold at most "
         "50 layouts."},
        {"negative layout count", at(layoutCount, QByteArray::fromHex("FEFFFFFF")),
         "layout count at byte 49 is negative"},
        {"layout title length negative", at(layoutCount + 4, QByteArray::fromHex("FFFF")),
         "title length of layout 1 at byte 53 is negative"},
        {"ends inside a song", good.left(good.size() / 2), "song 1"},
        {"ends inside the last font", good.left(good.size() - 1),
         "The file ends early: the colour of the chord font at byte 5772 needs 4 bytes, but only 3 "
         "are left."},
    };
    // A fresh project for each case, so nothing from an earlier partial load can carry over.
    for (const Case& c : cases) {
        SbProject p;
        QString error;
        EXPECT_FALSE(loadBytes(c.bytes, p, &error)) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.error)))
            << c.name << ": " << error.toStdString();
    }
}

TEST_F(ProjectFile, DamagedFileOnDiskReportsThroughFileError)
{
    QByteArray bytes = readFile(samplePath());
    // Damages the marker itself, to show that Load() passes the reader's message on through
    // FileError.
    bytes[3] = 'X';
    const QString file = path(QStringLiteral("bad.sgb"));
    ASSERT_TRUE(writeFile(file, bytes));
    SbProject p;
    p.Path = file;
    EXPECT_FALSE(p.Load());
    EXPECT_EQ(p.FileError, QStringLiteral("Invalid file format."));
}

TEST_F(ProjectFile, TextsOutsideTheCodePageAreRefusedNotReplaced)
{
    SbProject p;
    p.Path = path(QStringLiteral("book.sgb"));
    // A good version has to be on disk first; the refused save below must leave exactly these
    // bytes.
    ASSERT_TRUE(p.Save(false, false));
    const QByteArray before = readFile(p.Path);

    auto song = std::make_shared<SbSong>();
    // A Chinese character has no place in Windows-1252. Replacing it with a question mark would
    // lose the user's text without notice, so the save fails and names the character.
    song->setTitle(QStringLiteral("\u4e2d"));
    p.AddNewSong(song);
    p.Changed = true;
    EXPECT_FALSE(p.Save(false, false));
    EXPECT_EQ(p.FileError,
              QStringLiteral("The title of song '\u4e2d' holds the character '\u4e2d' (U+4E2D), "
                             "which a project file cannot store."));
    EXPECT_EQ(song->FileError, p.FileError);
    // The book still has unsaved changes after a failed save; clearing the flag would let it be
    // closed without a warning.
    EXPECT_TRUE(p.Changed);
    EXPECT_EQ(readFile(p.Path), before);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("~book.sgb"))));
}

TEST(ProjectPaths, FolderAndFileName)
{
    // The folder keeps its trailing slash, so folder and file name joined give the path again. A
    // bare file name has an empty folder, and a path ending in a slash an empty file name.
    EXPECT_EQ(FolderOfPath(QStringLiteral("/home/a/book.sgb")), QStringLiteral("/home/a/"));
    EXPECT_EQ(FileNameOfPath(QStringLiteral("/home/a/book.sgb")), QStringLiteral("book.sgb"));
    EXPECT_EQ(FolderOfPath(QStringLiteral("book.sgb")), QString());
    EXPECT_EQ(FileNameOfPath(QStringLiteral("book.sgb")), QStringLiteral("book.sgb"));
    EXPECT_EQ(FileNameOfPath(QStringLiteral("/home/")), QString());
    QString project, title;
    // With three parts the first separator decides, so a title may itself contain a euro sign,
    // while a path that contains one would be cut short.
    EXPECT_TRUE(SplitSharePath(QStringLiteral("/a\u20ACb\u20ACc"), &project, &title));
    EXPECT_EQ(project, QStringLiteral("/a"));
    EXPECT_EQ(title, QStringLiteral("b\u20ACc")); // split at the first separator
    // Without a separator there is no title to look for, and the false result marks the link as
    // malformed.
    EXPECT_FALSE(SplitSharePath(QStringLiteral("/a/b"), &project, &title));
}
