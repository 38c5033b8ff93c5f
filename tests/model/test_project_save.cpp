// Saving: the atomic replace, failures that must keep the old file, and the push
// of linked songs and layouts into their source files.
#include "ProjectBuilder.h"
#include "base/UserInteraction.h"
#include "model/SaveFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Gives each test its own temporary folder, deleted with the fixture. The members are public
// because the lambdas in the failure table reach them through a ProjectSave reference, which
// protected access would refuse inside the derived test class.
class ProjectSave : public ::testing::Test
{
public:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }

    // A saved project "book.sgb" with one song, marked changed again.
    SbProject savedBook()
    {
        SbProject p;
        p.Path = path(QStringLiteral("book.sgb"));
        p.AddNewSong(makeSong(QStringLiteral("First")));
        EXPECT_TRUE(p.Save(false, false));
        // Second exists only in memory while the file holds First alone, so a later count of two
        // songs on disk proves that the next save was written.
        p.AddNewSong(makeSong(QStringLiteral("Second")));
        p.Changed = true;
        return p;
    }
};

} // namespace

TEST_F(ProjectSave, ReplacesTheFileKeepingItsPermissions)
{
    SbProject p = savedBook();
    ASSERT_TRUE(
        QFile::setPermissions(p.Path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
    EXPECT_FALSE(p.Changed);
    // For a file owned by the running user Qt reports the User flags beside the Owner flags, so
    // they are expected here although setPermissions was given only Owner and Group.
    EXPECT_EQ(QFile::permissions(p.Path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                              QFile::WriteUser | QFile::ReadGroup);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("~book.sgb"))));
    EXPECT_EQ(loaded(p.Path).SongCount(), 2);
}

TEST_F(ProjectSave, SavingThroughASymbolicLinkKeepsTheLink)
{
    SbProject p = savedBook();
    ASSERT_TRUE(QFile::link(p.Path, path(QStringLiteral("alias.sgb"))));
    p.Path = path(QStringLiteral("alias.sgb"));
    // Replacing the path as given would turn alias.sgb into a plain file and leave book.sgb with
    // one song, so the save has to act on the link's target.
    ASSERT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
    EXPECT_TRUE(QFileInfo(p.Path).isSymLink());
    EXPECT_EQ(loaded(path(QStringLiteral("book.sgb"))).SongCount(), 2);
}

TEST_F(ProjectSave, FailureLeavesTheOldFileAndChanged)
{
    struct Case
    {
        const char* name;
        // Runs after savedBook has written the old file, so a case can take permissions away
        // without blocking its own setup.
        std::function<QString(ProjectSave&)> prepare; // returns the path to save to
        const char* error;
    } cases[] = {
        {"folder that is a file",
         [](ProjectSave& t) {
             writeFile(t.path(QStringLiteral("plain")), "x");
             return t.path(QStringLiteral("plain/book.sgb"));
         },
         "Not a directory"},
        {"read-only folder",
         [](ProjectSave& t) {
             // The folder stays readable and searchable, so the old file can still be compared,
             // but no entry can be created or renamed in it.
             QFile::setPermissions(t.dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                     QFile::ReadUser | QFile::ExeUser);
             return t.path(QStringLiteral("book.sgb"));
         },
         "Permission denied"},
        {"read-only file",
         [](ProjectSave& t) {
             // Replacing a file by rename needs write permission on the folder alone, so the mode
             // of the file must be checked separately for this save to fail.
             QFile::setPermissions(t.path(QStringLiteral("book.sgb")),
                                   QFile::ReadOwner | QFile::ReadUser);
             return t.path(QStringLiteral("book.sgb"));
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        if (QLatin1String(c.name).startsWith(QLatin1String("read-only")) && ::geteuid() == 0) {
            std::cout << "[   NOTE   ] " << c.name << " not checked: root writes anywhere\n";
            continue;
        }
        QTemporaryDir fresh;
        // Each case gets an empty folder; the one used before moves into fresh and is deleted at
        // the end of the pass.
        dir.swap(fresh);
        SbProject p = savedBook();
        const QByteArray before = readFile(p.Path);
        p.Path = c.prepare(*this);
        EXPECT_FALSE(p.Save(false, false)) << c.name;
        EXPECT_TRUE(p.FileError.contains(QLatin1String(c.error)))
            << c.name << ": " << p.FileError.toStdString();
        EXPECT_TRUE(p.Changed) << c.name;
        EXPECT_EQ(readFile(path(QStringLiteral("book.sgb"))), before) << c.name;
        // Without write permission restored, the folder's contents could not be deleted when the
        // QTemporaryDir goes away.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(ProjectSave, UncommittedSaveFileLeavesNoTrace)
{
    writeFile(path(QStringLiteral("f")), "old");
    {
        // The inner block matters: the destructor of SaveFile does the tidying, so the checks have
        // to follow its end.
        SaveFile file(path(QStringLiteral("f")));
        ASSERT_TRUE(file.open());
        file.device().write("half written");
    } // not committed
    EXPECT_EQ(readFile(path(QStringLiteral("f"))), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("~f"))));
}

TEST_F(ProjectSave, LinkToADeletedSourceWarnsOncePerObjectAndStillSaves)
{
    const QString gone = path(QStringLiteral("gone.sgb"));
    SbProject p;
    p.Path = path(QStringLiteral("book.sgb"));
    p.AddNewLayout(
        makeLayout(QStringLiteral("L"), QString(), JoinSharePath(gone, QStringLiteral("L"))));
    p.AddNewSong(
        makeSong(QStringLiteral("A"), QString(), JoinSharePath(gone, QStringLiteral("A"))));
    p.AddNewSong(
        makeSong(QStringLiteral("B"), QString(), JoinSharePath(gone, QStringLiteral("Bee"))));
    // A link without the separator names no source, so C is saved without a warning; the three
    // messages come from L, A and B, one each although they share one missing file.
    p.AddNewSong(makeSong(QStringLiteral("C"), QString(), QStringLiteral("no separator")));
    ScriptedInteraction ui;
    ASSERT_TRUE(p.Save(true, false, &ui)) << p.FileError.toStdString();
    ASSERT_EQ(ui.messages.size(), 3u);
    // The message names the title in the source, Bee, and not the local title B; U+20AC is the
    // character between path and title in a link.
    EXPECT_EQ(ui.messages[2].text,
              QStringLiteral("Cantorelle could not open the linked project '") + gone +
                  QChar(0x20AC) + QStringLiteral("Bee'.\n\nFile does not exist."));
    EXPECT_EQ(ui.messages[2].icon, UserInteraction::Icon::Warning);
    EXPECT_EQ(loaded(p.Path).SongCount(), 3);
    EXPECT_FALSE(QFile::exists(gone));
}

TEST_F(ProjectSave, LinkedObjectsArePushedUnderTheSourceTitles)
{
    const QString source = path(QStringLiteral("master.sgb"));
    writeProject(source, {QStringLiteral("Intro"), QStringLiteral("Psalm 23 (master)")},
                 {QStringLiteral("Basic")});
    const QString sourceSongLink = JoinSharePath(source, QStringLiteral("Psalm 23 (master)"));
    const QString sourceLayoutLink = JoinSharePath(source, QStringLiteral("Basic"));

    SbProject p;
    p.Path = path(QStringLiteral("book.sgb"));
    p.AddNewLayout(makeLayout(QStringLiteral("My chords"), QStringLiteral("G7"), sourceLayoutLink));
    const SongPtr song =
        makeSong(QStringLiteral("Psalm 23"), QStringLiteral("{\\rtf1 new words}"), sourceSongLink);
    // Uncommitted typing must stay out of the push: Update is not called, so the source has to
    // receive new words.
    song->setEditText(QStringLiteral("{\\rtf1 still being typed}"));
    p.AddNewSong(song);
    ScriptedInteraction ui;
    ASSERT_TRUE(p.Save(true, false, &ui)) << p.FileError.toStdString();
    EXPECT_TRUE(ui.messages.empty());

    // The source holds the committed text under its own title, without a link.
    SbProject m = loaded(source);
    ASSERT_EQ(m.SongCount(), 2);
    EXPECT_EQ(m.Song(0)->Text(), QStringLiteral("{\\rtf1 Intro}"));
    EXPECT_EQ(m.Song(1)->Title(), QStringLiteral("Psalm 23 (master)"));
    EXPECT_EQ(m.Song(1)->Text(), QStringLiteral("{\\rtf1 new words}"));
    EXPECT_TRUE(m.Song(1)->SharePath.isEmpty());
    EXPECT_EQ(m.Layout(0)->Title, QStringLiteral("Basic"));
    EXPECT_EQ(m.Layout(0)->CodedChord(0), QStringLiteral("G7"));

    // This file and the objects keep their own titles and links.
    SbProject b = loaded(p.Path);
    EXPECT_EQ(b.Song(0)->Title(), QStringLiteral("Psalm 23"));
    EXPECT_EQ(b.Song(0)->SharePath, sourceSongLink);
    EXPECT_EQ(b.Layout(0)->Title, QStringLiteral("My chords"));
    // The push writes under the source title without a link, so these checks catch a save that
    // leaves the object itself renamed or unlinked.
    EXPECT_EQ(song->Title(), QStringLiteral("Psalm 23"));
    EXPECT_EQ(song->SharePath, sourceSongLink);
    EXPECT_EQ(p.Layout(0)->SharePath, sourceLayoutLink);
}

TEST_F(ProjectSave, NothingIsPushedWithoutSaveLinksOrTheRemoteTitle)
{
    const QString source = path(QStringLiteral("master.sgb"));
    writeProject(source, {QStringLiteral("Intro")});
    const QByteArray before = readFile(source);
    for (bool saveLinks : {false, true}) {
        SbProject p;
        p.Path = path(QStringLiteral("book.sgb"));
        // With false the link is valid, so only the flag holds the push back; with true the title
        // is missing from the source, which gives one message.
        p.AddNewSong(makeSong(QStringLiteral("Intro"), QStringLiteral("x"),
                              JoinSharePath(source, saveLinks ? QStringLiteral("Missing")
                                                              : QStringLiteral("Intro"))));
        ScriptedInteraction ui;
        ASSERT_TRUE(p.Save(saveLinks, false, &ui));
        // A link whose title is gone from its source is not passed over in silence.
        EXPECT_EQ(ui.messages.size(), saveLinks ? 1u : 0u);
        EXPECT_EQ(readFile(source), before);
    }
}

TEST_F(ProjectSave, LinkIntoTheFileBeingSavedIsSkipped)
{
    SbProject p = savedBook();
    // The file on disk holds only First at this point, so looking up Second there would warn, and
    // pushing into the project would overwrite Second with the text of First.
    p.Song(0)->SharePath = JoinSharePath(p.Path, QStringLiteral("Second"));
    p.Song(0)->setText(QStringLiteral("{\\rtf1 mine}"));
    ScriptedInteraction ui;
    ASSERT_TRUE(p.Save(true, false, &ui)) << p.FileError.toStdString();
    EXPECT_TRUE(ui.messages.empty());
    SbProject b = loaded(p.Path);
    EXPECT_EQ(b.Song(0)->Text(), QStringLiteral("{\\rtf1 mine}"));
    EXPECT_EQ(b.Song(1)->Text(), QStringLiteral("{\\rtf1 Second}"));
}
