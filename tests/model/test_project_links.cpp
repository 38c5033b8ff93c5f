// Resolving links when a project opens, and the default new songbook.
#include "ProjectBuilder.h"
#include "base/UserInteraction.h"
#include "model/UserTemplate.h"
#include "support/SmallDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace testsupport;
using Kind = SbProject::LinkKind;
using Repair = SbProject::LinkRepair;

namespace {

// Gives each test its own temporary folder for source files and books, so a path that is never
// written there can serve as a missing source.
class ProjectLinks : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(ProjectLinks, LinkedSongTakesTheSourceVersionButKeepsItsPlace)
{
    const QString source = path(QStringLiteral("master.sgb"));
    // 'Remote' is deliberately the fifth song of the source while the link sits in fourth place,
    // so a number copied from the source would be 5 and not 4.
    writeProject(source, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                          QStringLiteral("D"), QStringLiteral("Remote")});
    SbProject p;
    for (const char* t : {"one", "two", "three"})
        p.AddNewSong(makeSong(QLatin1String(t)));
    // The outdated text stands for the copy stored in the book the last time it was saved.
    const SongPtr stale = makeSong(QStringLiteral("Mine"), QStringLiteral("stale copy"),
                                   JoinSharePath(source, QStringLiteral("Remote")));
    p.AddNewSong(stale);

    // Without a handler Link() still resolves what it can and reports success.
    EXPECT_TRUE(p.Link());
    // Fetched from the project again, since resolving a link may put another object in this place
    // than the one added above.
    const SongPtr now = p.Song(3);
    EXPECT_EQ(now->SongIndex(), 4); // number of the place, not of the source's position 5
    EXPECT_EQ(now->Title(), QStringLiteral("Mine"));
    EXPECT_EQ(now->Text(), QStringLiteral("{\\rtf1 Remote}"));
    // Both the committed text and the working copy come from the source; a leftover old working
    // copy would be shown by an editor and saved over the new text.
    EXPECT_EQ(now->EditText(), now->Text());
    EXPECT_EQ(now->SharePath, JoinSharePath(source, QStringLiteral("Remote")));
}

TEST_F(ProjectLinks, LayoutsFirstThenSongsAndCancelStops)
{
    const QString source = path(QStringLiteral("master.sgb"));
    writeProject(source, {QStringLiteral("Good")}, {QStringLiteral("Grid")});
    const QString gone = path(QStringLiteral("gone.sgb"));

    // The songs are added before the layouts, so the order of the calls to the handler shows the
    // order of the kinds and not the order in which they were added.
    SbProject p;
    p.AddNewSong(
        makeSong(QStringLiteral("s0"), QString(), JoinSharePath(gone, QStringLiteral("x"))));
    p.AddNewSong(
        makeSong(QStringLiteral("s1"), QString(), JoinSharePath(source, QStringLiteral("Good"))));
    p.AddNewSong(makeSong(QStringLiteral("s2"), QString(),
                          JoinSharePath(source, QStringLiteral("Not there"))));
    p.AddNewSong(
        makeSong(QStringLiteral("s3"), QString(), JoinSharePath(source, QStringLiteral("Good"))));
    // A share path without the separator cannot be split into file and title, so it counts as
    // unresolved without any file being opened.
    p.AddNewLayout(makeLayout(QStringLiteral("l0"), QString(), QStringLiteral("no separator")));
    p.AddNewLayout(
        makeLayout(QStringLiteral("l1"), QString(), JoinSharePath(source, QStringLiteral("Grid"))));

    std::vector<std::pair<Kind, int>> asked;
    // Notes each unresolved link and lets the work go on, so that the whole sequence can be
    // compared at once.
    auto record = [&](SbProject&, Kind kind, int position) {
        asked.emplace_back(kind, position);
        return Repair::Continue;
    };
    EXPECT_TRUE(p.Link(record));
    // l0 has no separator, s0 names a missing file and s2 a missing title. l1, s1 and s3 resolve
    // and never reach the handler. Positions count separately for layouts and songs, so 0 occurs
    // twice.
    const std::vector<std::pair<Kind, int>> expected{
        {Kind::Layout, 0}, {Kind::Song, 0}, {Kind::Song, 2}};
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(p.Layout(1)->CodedChord(0), QStringLiteral("chord of Grid"));
    EXPECT_EQ(p.Layout(1)->Title, QStringLiteral("l1"));

    // Cancelling at song 2 leaves song 3 with its stored copy.
    SbProject q;
    q.AddNewSong(
        makeSong(QStringLiteral("s2"), QString(), JoinSharePath(gone, QStringLiteral("x"))));
    const SongPtr later = makeSong(QStringLiteral("s3"), QStringLiteral("stored"),
                                   JoinSharePath(source, QStringLiteral("Good")));
    q.AddNewSong(later);
    // The handler is called for the first song and cancels at once. Link() then returns false and
    // does not go on to the second, although its source is available.
    EXPECT_FALSE(q.Link([](SbProject&, Kind, int) { return Repair::Cancel; }));
    // Compares pointers: the song that was not reached has to be the very object added above, not
    // a refreshed one.
    EXPECT_EQ(q.Song(1), later);
    EXPECT_EQ(later->Text(), QStringLiteral("stored"));
}

TEST_F(ProjectLinks, HandlerCanRelinkOrBreak)
{
    const QString moved = path(QStringLiteral("moved.sgb"));
    writeProject(moved, {QStringLiteral("Other"), QStringLiteral("Hymn")});
    SbProject p;
    p.AddNewSong(makeSong(QStringLiteral("Local hymn"), QString(),
                          JoinSharePath(path(QStringLiteral("old.sgb")), QStringLiteral("Hymn"))));
    p.AddNewSong(
        makeSong(QStringLiteral("Unlinked"), QStringLiteral("kept"), QStringLiteral("broken")));
    // The handler gets the project itself and may repair the link in place. It still returns
    // Continue, because the choice between relinking and breaking shows only in what it did to the
    // song.
    p.Link([&](SbProject& project, Kind, int position) {
        if (position == 0) {
            // The loaded source lives only until the end of this branch, so the relinked song must
            // not depend on it afterwards.
            SbProject source = loaded(moved);
            // The remote title for the new link comes from the song passed in, and the file from
            // the last argument; the local title 'Local hymn' stays.
            project.RelinkSong(position, source.Song(QStringLiteral("Hymn")), moved);
        } else {
            // An empty share path means no link, so the song stays as a plain song with its stored
            // text.
            project.Song(position)->SharePath.clear();
        }
        return Repair::Continue;
    });
    EXPECT_EQ(p.Song(0)->Title(), QStringLiteral("Local hymn"));
    EXPECT_EQ(p.Song(0)->Text(), QStringLiteral("{\\rtf1 Hymn}"));
    EXPECT_EQ(p.Song(0)->SharePath, JoinSharePath(moved, QStringLiteral("Hymn")));
    EXPECT_EQ(p.Song(0)->SongIndex(), 1);
    EXPECT_TRUE(p.Song(1)->SharePath.isEmpty());
    EXPECT_EQ(p.Song(1)->Text(), QStringLiteral("kept"));
}

TEST_F(ProjectLinks, TwoLinksToOneSourceObjectGetTheirOwnCopies)
{
    const QString source = path(QStringLiteral("master.sgb"));
    writeProject(source, {QStringLiteral("Shared")});
    SbProject p;
    p.AddNewSong(makeSong(QStringLiteral("first"), QString(),
                          JoinSharePath(source, QStringLiteral("Shared"))));
    p.AddNewSong(makeSong(QStringLiteral("second"), QString(),
                          JoinSharePath(source, QStringLiteral("Shared"))));
    ASSERT_TRUE(p.Link());
    // If both places held one object, giving it the second title would rename the first song as
    // well, and later edits would show up in both.
    EXPECT_NE(p.Song(0), p.Song(1));
    EXPECT_EQ(p.Song(0)->Title(), QStringLiteral("first"));
    EXPECT_EQ(p.Song(1)->Title(), QStringLiteral("second"));
}

// Links that switch between sources, and sources that fail to load, each resolve
// against their own file however the links are ordered.
TEST_F(ProjectLinks, LinksAlternatingBetweenSourcesResolveAgainstTheirOwnFile)
{
    const QString a = path(QStringLiteral("a.sgb"));
    const QString b = path(QStringLiteral("b.sgb"));
    const QString damaged = path(QStringLiteral("damaged.sgb"));
    // Each source holds one title that the other lacks, so a lookup in the wrong file finds
    // nothing instead of passing by chance.
    writeProject(a, {QStringLiteral("Alpha")});
    writeProject(b, {QStringLiteral("Beta")});
    QFile bad(damaged);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a songbook");
    // Closed before linking, so that the buffered bytes are on disk when the file is read.
    bad.close();

    // The list returns to a.sgb after b.sgb and again after the damaged file, so an implementation
    // that keeps only the last source open, or confuses a failed one with the one before it, would
    // give wrong texts.
    const std::vector<std::pair<QString, QString>> links{
        {a, QStringLiteral("Alpha")},       {b, QStringLiteral("Beta")},
        {a, QStringLiteral("Alpha")},       {b, QStringLiteral("Alpha")},
        {damaged, QStringLiteral("Alpha")}, {a, QStringLiteral("Alpha")},
        {damaged, QStringLiteral("Alpha")},
    };
    SbProject p;
    for (size_t i = 0; i < links.size(); ++i)
        p.AddNewSong(makeSong(QStringLiteral("s%1").arg(i), QStringLiteral("stored"),
                              JoinSharePath(links[i].first, links[i].second)));

    std::vector<int> asked;
    EXPECT_TRUE(p.Link([&](SbProject&, Kind, int position) {
        asked.push_back(position);
        return Repair::Continue;
    }));
    // Position 3 looks for 'Alpha' in b.sgb, which has only 'Beta'; 4 and 6 name the damaged file.
    // Position 5 lies between those two and must still resolve.
    EXPECT_EQ(asked, (std::vector<int>{3, 4, 6}));
    const QStringList texts{QStringLiteral("{\\rtf1 Alpha}"), QStringLiteral("{\\rtf1 Beta}"),
                            QStringLiteral("{\\rtf1 Alpha}"), QStringLiteral("stored"),
                            QStringLiteral("stored"),         QStringLiteral("{\\rtf1 Alpha}"),
                            QStringLiteral("stored")};
    for (int i = 0; i < p.SongCount(); ++i) {
        SCOPED_TRACE(i);
        // The unresolved songs keep the text 'stored' instead of becoming empty or taking a
        // neighbour's text.
        EXPECT_EQ(p.Song(i)->Text(), texts[i]);
        EXPECT_EQ(p.Song(i)->Title(), QStringLiteral("s%1").arg(i));
        // Resolving or failing to resolve a link never rewrites it here, so a source that
        // reappears can serve the book the next time.
        EXPECT_EQ(p.Song(i)->SharePath,
                  JoinSharePath(links[size_t(i)].first, links[size_t(i)].second));
    }
}

// A book read from its file: the stored copies of linked songs are never lost, a
// title its source file cannot hold finds nothing, and after Link() no song keeps a
// file's bytes in memory for a few songs (the texts taken from a source mostly left
// over, and the stored copies that stay, get their own bytes).
TEST_F(ProjectLinks, LoadedBookKeepsStoredCopiesAndFreesFileBytes)
{
    const QString big = path(QStringLiteral("big.sgb"));
    const QString small = path(QStringLiteral("small.sgb"));
    QStringList many;
    // Ten songs make the text of any one of them a small part of the file, in contrast to
    // small.sgb, where one text is nearly all of it.
    for (int i = 0; i < 10; ++i)
        many << QStringLiteral("Big %1").arg(i);
    writeProject(big, many);
    // Most of this file is its one song's text.
    const QString smallText = QStringLiteral("{\\rtf1 %1}").arg(QString(4000, QLatin1Char('a')));
    SbProject source;
    source.Path = small;
    source.AddNewSong(makeSong(QStringLiteral("Small"), smallText));
    ASSERT_TRUE(source.Save(false, false)) << source.FileError.toStdString();
    SbProject book;
    book.Path = path(QStringLiteral("book.sgb"));
    // Each entry is a stored text and its link: one without a link, one into the big file, one
    // into the small file, one with a missing file, and a last one that is redirected below to a
    // title that cannot exist.
    const std::vector<std::pair<QString, QString>> songs{
        {QStringLiteral("{\\rtf1 own}"), QString()},
        {QStringLiteral("stored big"), JoinSharePath(big, QStringLiteral("Big 3"))},
        {QStringLiteral("stored small"), JoinSharePath(small, QStringLiteral("Small"))},
        {QStringLiteral("stored gone"),
         JoinSharePath(path(QStringLiteral("gone.sgb")), QStringLiteral("X"))},
        {QStringLiteral("stored after"), JoinSharePath(small, QStringLiteral("Small"))},
    };
    for (size_t i = 0; i < songs.size(); ++i)
        book.AddNewSong(makeSong(QStringLiteral("s%1").arg(i), songs[i].first, songs[i].second));
    // The book has to go through a file, because only songs read from disk can refer to a file's
    // bytes; songs built in memory own their text from the start.
    ASSERT_TRUE(book.Save(false, false)) << book.FileError.toStdString();

    SbProject p = loaded(book.Path);
    // Right after loading, the song without a link owns its text. The linked ones only refer to
    // the bytes of the book, since resolving is likely to replace their texts anyway.
    EXPECT_FALSE(p.Song(0)->TextStore().isSlice());
    for (int i = 1; i < p.SongCount(); ++i)
        EXPECT_TRUE(p.Song(i)->TextStore().isSlice()) << i;
    // A title Windows-1252 cannot hold is in no project file.
    p.Song(4)->SharePath = JoinSharePath(small, QStringLiteral("\u03A9mega"));
    std::vector<int> asked;
    // Runs over both kinds of slices: those into the book, which were there before, and those into
    // a source file, which resolving may create.
    ASSERT_TRUE(p.Link([&](SbProject&, Kind, int position) {
        asked.push_back(position);
        return Repair::Continue;
    }));
    // Song 3 fails because its file is missing and song 4 because its title cannot occur in the
    // source; the loaded copies of both must be kept.
    EXPECT_EQ(asked, (std::vector<int>{3, 4}));
    const QStringList texts{QStringLiteral("{\\rtf1 own}"), QStringLiteral("{\\rtf1 Big 3}"),
                            smallText, QStringLiteral("stored gone"),
                            QStringLiteral("stored after")};
    // Only song 2 may stay a slice, since its text of about 4000 characters is most of small.sgb.
    // 'Big 3' would keep ten songs in memory for the sake of one, and songs 3 and 4 would keep the
    // whole book, so these own their bytes.
    const std::vector<bool> slices{false, false, true, false, false};
    for (int i = 0; i < p.SongCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Song(i)->Text(), texts[i]);
        // The working copy must follow when a slice is turned into owned bytes, or an editor would
        // open an older text.
        EXPECT_EQ(p.Song(i)->EditText(), texts[i]);
        EXPECT_EQ(p.Song(i)->TextStore().isSlice(), slices[size_t(i)]);
        EXPECT_EQ(p.Song(i)->Title(), QStringLiteral("s%1").arg(i));
    }
    // Slices save as the texts they stand for.
    p.Song(4)->SharePath = songs[4].second;
    p.Path = path(QStringLiteral("again.sgb"));
    // Song 4 has its earlier link back by now: the Greek letter has no byte in Windows-1252, in
    // which a project file stores its texts.
    ASSERT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
    // Loaded but not linked, so the comparison sees what was stored and not texts freshly taken
    // from the sources.
    SbProject again = loaded(p.Path);
    for (int i = 0; i < again.SongCount(); ++i)
        EXPECT_EQ(again.Song(i)->Text(), texts[i]) << i;

    // A cancel leaves the songs not reached with their stored copies, owning them.
    SbProject cancelled = loaded(book.Path);
    // The first unresolved song is number 3, so the cancel comes before song 4 is looked at.
    EXPECT_FALSE(cancelled.Link([](SbProject&, Kind, int) { return Repair::Cancel; }));
    EXPECT_EQ(cancelled.Song(4)->Text(), QStringLiteral("stored after"));
    for (int i = 0; i < cancelled.SongCount(); ++i)
        EXPECT_FALSE(cancelled.Song(i)->TextStore().isSlice()) << i;
}

TEST_F(ProjectLinks, CreateEmptyWithoutTemplate)
{
    SbProject p;
    // The project is filled first, so that leftovers of an earlier book would be seen after
    // CreateEmpty().
    p.setTitle(QStringLiteral("Old"));
    p.AddNewSong(makeSong(QStringLiteral("gone")));
    p.CreateEmpty(path(QStringLiteral("missing.tpl")));
    EXPECT_EQ(p.Title(), QStringLiteral("My Songbook"));
    EXPECT_EQ(p.SongCount(), 0);
    ASSERT_EQ(p.LayoutCount(), 1);
    EXPECT_EQ(p.LayoutTitle(0), QStringLiteral("Layout1"));
    EXPECT_TRUE(p.Layout(0)->SharePath.isEmpty());
    // A new book counts as unchanged and has no path, so closing it at once need not ask for a
    // save, and saving it needs a file name first.
    EXPECT_FALSE(p.Changed);
    EXPECT_TRUE(p.Path.isEmpty());

    // The font member is a reference into p, so the table reads the live values and is valid only
    // as long as p. Italic has no column because none of the five default fonts is italic.
    struct Font
    {
        const SbFont& font;
        const char* name;
        int size;
        bool bold, underline;
        uint32_t color;
        const char* description;
    } fonts[] = {
        {p.ContentsHeadingFont, "Times New Roman", 24, true, true, 0, "Contents heading font"},
        {p.ContentsFont, "Arial", 10, false, false, 0, "Contents font"},
        {p.ChordFont, "Arial", 14, true, false, 255, "Chord font"},
        {p.DefaultSongFont, "Times New Roman", 18, false, false, 0, "Default font for new songs"},
        {p.TitleFont, "Times New Roman", 24, true, true, 0, "Song title font"},
    };
    for (const Font& f : fonts) {
        EXPECT_EQ(f.font.FontName, QLatin1String(f.name)) << f.description;
        EXPECT_EQ(f.font.Size, f.size) << f.description;
        EXPECT_EQ(f.font.Bold, f.bold) << f.description;
        EXPECT_FALSE(f.font.Italic) << f.description;
        EXPECT_EQ(f.font.Underline, f.underline) << f.description;
        EXPECT_EQ(f.font.Color, f.color) << f.description;
        EXPECT_EQ(f.font.Description, QLatin1String(f.description));
    }
}

TEST_F(ProjectLinks, CreateEmptyLinksEveryTemplateLayout)
{
    const QString tpl = path(QStringLiteral("layout.tpl"));
    // The template is an ordinary project file with no songs; CreateEmpty() takes its layouts.
    writeProject(tpl, {},
                 {QStringLiteral("Major"), QStringLiteral("Minor"), QStringLiteral("Sevenths")});
    SbProject p;
    p.CreateEmpty(tpl);
    ASSERT_EQ(p.LayoutCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.Layout(i)->SharePath,
                  JoinSharePath(QFileInfo(tpl).absoluteFilePath(), p.LayoutTitle(i)));
    EXPECT_EQ(p.Layout(2)->CodedChord(0), QStringLiteral("chord of Sevenths"));
}

TEST_F(ProjectLinks, ShippedTemplateGivesLinkedLayouts)
{
    // The shipped template is written by `make-template` once chords can be encoded.
    const QString tpl = appDataPath(QStringLiteral("layout.tpl"));
    // Without the shipped file there is nothing to compare, so the test is skipped rather than
    // failed.
    if (!QFileInfo::exists(tpl))
        GTEST_SKIP() << "no layout.tpl in the data folder";
    SbProject p;
    p.CreateEmpty();
    ASSERT_GE(p.LayoutCount(), 3);
    QString project;
    ASSERT_TRUE(SplitSharePath(p.Layout(0)->SharePath, &project, nullptr));
    // The link has to name the user's copy and not the shipped file. Calling value() on a missing
    // copy throws, which fails the test as well.
    EXPECT_EQ(project, usertemplate::userCopy().value());
    EXPECT_EQ(readFile(project), readFile(tpl));
}

namespace {

// New books and the layout template: the shipped file is read-only, the user has a
// copy of it. Each test starts without a copy.
class UserTemplate : public ProjectLinks
{
protected:
    // A skip in SetUp() also keeps the test body from running, so the tests below can take the
    // shipped file for granted.
    void SetUp() override
    {
        if (!QFileInfo::exists(shipped))
            GTEST_SKIP() << "no layout.tpl in the data folder";
        shippedBytes = readFile(shipped);
        // A copy left by an earlier test would hold its edits, and it would not be replaced, since
        // an existing copy is kept. The result is ignored because usually there may be nothing to
        // remove.
        QFile::remove(copy());
    }
    // The path is worked out on each call instead of being stored, because the data location on
    // Linux follows XDG_DATA_HOME, which one of the tests changes.
    static QString copy()
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
               QStringLiteral("/layout.tpl");
    }
    QString shipped = appDataPath(QStringLiteral("layout.tpl"));
    QByteArray shippedBytes;
    ScriptedInteraction ui;
};

} // namespace

TEST_F(UserTemplate, NewBookLinksToTheUsersCopyAndItsEditsSurvive)
{
    SbProject book;
    // Called without a path, so it uses the shipped template, makes the user's copy and links the
    // layouts to that copy.
    book.CreateEmpty();
    ASSERT_GE(book.LayoutCount(), 1);
    const QString first = book.LayoutTitle(0);
    EXPECT_EQ(book.Layout(0)->SharePath, JoinSharePath(copy(), first));
    EXPECT_EQ(readFile(copy()), shippedBytes);

    // The edit is made in the book only; it reaches the copy when the book is saved with true as
    // the first argument.
    book.Layout(0)->setCodedChord(0, QStringLiteral("edited"));
    book.Path = path(QStringLiteral("book.sgb"));
    // The first argument true writes edited layouts back into the projects they are linked to; ui
    // collects the message if that fails.
    ASSERT_TRUE(book.Save(true, false, &ui)) << book.FileError.toStdString();
    EXPECT_TRUE(ui.messages.empty());
    // The shipped file must be unchanged while the user's copy has the edit: the write-back
    // followed the link set up by CreateEmpty().
    EXPECT_EQ(readFile(shipped), shippedBytes);
    EXPECT_EQ(loaded(copy()).Layout(first)->CodedChord(0), QStringLiteral("edited"));

    // The next opening keeps the edit, and a later new book does not replace the copy.
    SbProject again = loaded(book.Path);
    // Linking reads the layouts from the copy again, so an edit that had not reached it would be
    // overwritten here with the old chords.
    EXPECT_TRUE(again.Link());
    EXPECT_EQ(again.Layout(0)->CodedChord(0), QStringLiteral("edited"));
    SbProject second;
    // The copy exists now. Making it afresh from the shipped file would lose the user's edit, so
    // the second book has to start from the edited chords.
    second.CreateEmpty();
    EXPECT_EQ(second.Layout(0)->CodedChord(0), QStringLiteral("edited"));
}

TEST_F(UserTemplate, BookLinkedToTheShippedFileMovesToTheUsersCopy)
{
    // The title is read from the shipped file instead of being written out here, so the test holds
    // whatever layouts the template contains.
    const QString title = loaded(shipped).LayoutTitle(0);
    SbProject book;
    book.AddNewLayout(
        makeLayout(QStringLiteral("Mine"), QStringLiteral("stale"), JoinSharePath(shipped, title)));
    // A template elsewhere keeps serving its books.
    const QString other = path(QStringLiteral("layout.tpl"));
    // This file has the same name, layout.tpl, but lies in another folder, so redirecting by file
    // name alone would break its link.
    writeProject(other, {}, {QStringLiteral("Grid")});
    book.AddNewLayout(makeLayout(QStringLiteral("Theirs"), QString(),
                                 JoinSharePath(other, QStringLiteral("Grid"))));
    // Besides refreshing the chords, linking replaces the path of the shipped file with that of
    // the user's copy and keeps the title.
    EXPECT_TRUE(book.Link());
    EXPECT_EQ(book.Layout(0)->SharePath, JoinSharePath(copy(), title));
    EXPECT_EQ(book.Layout(1)->SharePath, JoinSharePath(other, QStringLiteral("Grid")));
    EXPECT_EQ(book.Layout(1)->CodedChord(0), QStringLiteral("chord of Grid"));

    book.Layout(0)->setCodedChord(0, QStringLiteral("edited"));
    book.Path = path(QStringLiteral("book.sgb"));
    // The redirected link is what makes this write-back possible: it goes to the user's copy and
    // leaves the shipped file alone.
    ASSERT_TRUE(book.Save(true, false, &ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(readFile(shipped), shippedBytes);
    EXPECT_EQ(loaded(copy()).Layout(title)->CodedChord(0), QStringLiteral("edited"));
}

TEST_F(UserTemplate, WithoutAUserFolderNewLayoutsAreUnlinkedCopies)
{
    // A user data folder that cannot be made: its parent is a file.
    const QString blocker = path(QStringLiteral("not-a-folder"));
    ASSERT_TRUE(writeFile(blocker, "x"));
    // The old value is put back right after the calls that need the change and before the first
    // ASSERT, which would leave the function and pass the broken folder on to later tests in the
    // same process.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", blocker.toUtf8());
    SbProject book;
    book.CreateEmpty();
    // Checked while the variable is still changed, since the answer depends on the data folder at
    // the time of the call.
    EXPECT_FALSE(usertemplate::userCopy());
    qputenv("XDG_DATA_HOME", saved);
    // The layouts are still there in full. They only lack a link, because linking them to the
    // shipped file would send later edits to a file that is not to be written.
    ASSERT_EQ(book.LayoutCount(), loaded(shipped).LayoutCount());
    for (const LayoutPtr& layout : book.Layouts())
        EXPECT_TRUE(layout->SharePath.isEmpty()) << layout->Title.toStdString();
    EXPECT_EQ(book.Layout(0)->CodedChord(0), loaded(shipped).Layout(0)->CodedChord(0));
}

TEST_F(UserTemplate, ThePushNeverWritesTheProgramsFolder)
{
    // A writable program folder holding a book that something links to.
    QTemporaryDir programFolder;
    // The folder is an ordinary writable one, so no file permission stops the write; only the rule
    // about the program's own folder can.
    const QString inside = programFolder.filePath(QStringLiteral("shared.sgb"));
    writeProject(inside, {}, {QStringLiteral("Grid")});
    const QByteArray before = readFile(inside);
    const QByteArray savedDir = qgetenv("CANTORELLE_DATA_DIR");
    // Makes the temporary folder count as the program's data folder for the duration of the save.
    qputenv("CANTORELLE_DATA_DIR", programFolder.path().toUtf8());

    SbProject book;
    book.AddNewLayout(makeLayout(QStringLiteral("Mine"), QStringLiteral("edit"),
                                 JoinSharePath(inside, QStringLiteral("Grid"))));
    book.Path = path(QStringLiteral("book.sgb"));
    // The result is kept in a variable so that the environment is restored before anything is
    // checked.
    const bool ok = book.Save(true, false, &ui);
    qputenv("CANTORELLE_DATA_DIR", savedDir);
    // The save of the book itself succeeds. A failed write-back is reported in a message and does
    // not turn the whole save into a failure.
    EXPECT_TRUE(ok);
    EXPECT_EQ(readFile(inside), before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Cantorelle could not write 'Mine' back into the linked project "
                       "'%1'.\n\n'%2' belongs to the program")
            .arg(JoinSharePath(inside, QStringLiteral("Grid")), inside)))
        << ui.messages[0].text.toStdString();
}

TEST_F(ProjectLinks, APushThatCannotBeWrittenIsReported)
{
    // A full disk where the running user is root (who writes anything), a read-only
    // folder elsewhere.
    SmallDisk disk(64);
    QTemporaryDir readOnly;
    QString source;
    if (disk.ok()) {
        source = disk.filePath(QStringLiteral("source.sgb"));
        // The source is written before the disk is filled or the folder locked, because it has to
        // exist for the write-back to be tried at all.
        writeProject(source, {}, {QStringLiteral("Grid")});
        QFile filler(disk.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // The flush is needed because QFile buffers its writes: a full disk may show only when the
        // buffer goes out. The loop ends at the first block that does not fit.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    } else if (::geteuid() != 0) {
        source = readOnly.filePath(QStringLiteral("source.sgb"));
        writeProject(source, {}, {QStringLiteral("Grid")});
        // Without write permission on the folder no new file can be created in it. Read and search
        // permission remain, so the source itself can still be loaded.
        QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner);
    } else {
        GTEST_SKIP() << disk.reason().toStdString();
    }
    // Taken after the disk is full or the folder locked, as the reference for an untouched source.
    const QByteArray before = readFile(source);
    SbProject book;
    const QString link = JoinSharePath(source, QStringLiteral("Grid"));
    book.AddNewLayout(makeLayout(QStringLiteral("Mine"), QStringLiteral("edit"), link));
    book.Path = path(QStringLiteral("book.sgb"));
    ScriptedInteraction ui;
    EXPECT_TRUE(book.Save(true, false, &ui));
    // Write permission is given back before the first check so that the temporary folder can be
    // deleted at the end, even if an assertion stops the test. With the small disk this folder is
    // just empty.
    QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A write that ran out of space halfway must not leave the source cut short; its old bytes
    // have to be intact.
    EXPECT_EQ(readFile(source), before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Cantorelle could not write 'Mine' back into the linked project '%1'.\n\n")
            .arg(link)))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    // The book keeps its own title and link.
    EXPECT_EQ(book.Layout(0)->SharePath, link);
    // Writing back involves the remote title 'Grid', and the failure must not leave that title on
    // the book's own layout.
    EXPECT_EQ(book.Layout(0)->Title, QStringLiteral("Mine"));
}

namespace {

// Bytes this process has read so far (Linux /proc/self/io).
qint64 bytesReadSoFar()
{
    // The rchar line counts the bytes handed over by read calls, including those served from the
    // system's cache, so a file that was just written and is still cached is counted in full.
    for (const QByteArray& line : readFile(QStringLiteral("/proc/self/io")).split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

TEST_F(ProjectLinks, ASourceIsReadOnceHoweverItsPathIsSpelledAndOnlyUpToItsLastRecord)
{
    // A library with a 64 MB hole after its last font record, which nothing reads.
    const QString source = path(QStringLiteral("lib/master.sgb"));
    // Creates lib as well, so it has to come before the source is written there. The folder sub
    // must really exist, or the system could not open the spelling that goes through it.
    QDir(dir.path()).mkpath(QStringLiteral("lib/sub"));
    writeProject(source, {QStringLiteral("A"), QStringLiteral("B")});
    {
        // The inner block closes the file before linking starts, so that its new size is in place.
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Growing a file this way adds zeros without writing them, so the 64 MB cost neither time
        // nor disk space on file systems with sparse files.
        ASSERT_TRUE(f.resize(f.size() + (qint64(64) << 20)));
    }
    ASSERT_TRUE(QFile::link(source, path(QStringLiteral("alias.sgb"))));
    // A file of the same size whose header is not a project's: only its start is read.
    QFile other(path(QStringLiteral("other.sgb")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // The file consists of zeros only, so its first bytes already differ from the marker of a
    // project file.
    ASSERT_TRUE(other.resize(qint64(64) << 20));
    other.close();

    // Five names for one file: the plain path, one with a dot, one with a double slash, one that
    // goes through a subfolder and back, and a symbolic link.
    const QString spellings[] = {
        source, path(QStringLiteral("lib/./master.sgb")), path(QStringLiteral("lib//master.sgb")),
        path(QStringLiteral("lib/sub/../master.sgb")), path(QStringLiteral("alias.sgb"))};
    SbProject p;
    int n = 0;
    for (const QString& s : spellings) {
        // The title is chosen before n is raised in the next statement, so the songs ask in turn
        // for A, B, A, B, A, starting with 'Mine 1'.
        const QString remote = n % 2 ? QStringLiteral("B") : QStringLiteral("A");
        p.AddNewSong(makeSong(QStringLiteral("Mine %1").arg(++n), QStringLiteral("stale"),
                              JoinSharePath(s, remote)));
    }
    // Added last, at position 5. Its source has no valid header, so its stored text has to
    // survive.
    p.AddNewSong(makeSong(QStringLiteral("Other"), QStringLiteral("{\\rtf1 kept}"),
                          JoinSharePath(other.fileName(), QStringLiteral("A"))));
    int unresolved = 0;
    // Taken directly before linking, so that the reads spent on preparing the files do not count.
    const qint64 before = bytesReadSoFar();
    EXPECT_TRUE(p.Link([&](SbProject&, Kind, int) {
        ++unresolved;
        return Repair::Continue;
    }));
    // The limit is 4 MB, while reading either large file to its end even once would cost 64 MB.
    EXPECT_LT(bytesReadSoFar() - before, qint64(4) << 20);
    // Only the file without a valid header fails; all five spellings of the library have to
    // resolve.
    EXPECT_EQ(unresolved, 1);
    // Even positions asked for A and odd ones for B, so the texts also show that songs sharing one
    // source still get their own entry.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.Song(i)->Text(),
                  i % 2 ? QStringLiteral("{\\rtf1 B}") : QStringLiteral("{\\rtf1 A}"));
    EXPECT_EQ(p.Song(5)->Text(), QStringLiteral("{\\rtf1 kept}"));
}
