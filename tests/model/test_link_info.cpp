// The Link information dialog's logic, Break links, and Load from file.
#include "ProjectBuilder.h"
#include "base/UserInteraction.h"
#include "model/LinkInfo.h"
#include "model/LoadFromProject.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace testsupport;
using Kind = SbProject::LinkKind;

namespace {

// Decodes the literal as UTF-8, so that every expected text below compares as a QString.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Gives each test its own temporary folder with two real project files: source.sgb to link to and
// self.sgb as the open book. The member project only takes the path of self.sgb and is not loaded
// from it, so it starts without songs and the first AddNewSong lands at position 0.
class LinkInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The song titles are deliberately out of order and mixed in case: a list sorted by bytes
        // would read Remote, Zebra, apple, while the dialog has to show apple, Remote, Zebra.
        source = dir.filePath(q("source.sgb"));
        writeProject(source, {q("Zebra"), q("Remote"), q("apple")}, {q("Grid"), q("Alt")});
        self = dir.filePath(q("self.sgb"));
        // The file has to exist on disk, not just as a path, because a later test makes a symbolic
        // and a hard link to it.
        writeProject(self, {q("own")});
        // This path is what browse() compares a chosen file with to refuse linking a book to
        // itself.
        project.Path = self;
    }

    QTemporaryDir dir;
    QString source, self;
    SbProject project;
};

} // namespace

TEST_F(LinkInfoTest, ResolvedLinkFromTheMenu)
{
    // A song ahead of the linked one makes position 1 differ from the default 0, so a dialog that
    // ignored its position argument would show 'first' instead.
    project.AddNewSong(makeSong(q("first")));
    project.AddNewSong(makeSong(q("Mine"), QString(), JoinSharePath(source, q("Remote"))));
    // The third argument is the zero-based position within the kind. The last one tells whether
    // the dialog was opened by a link that needs repair: false gives the cancel button the caption
    // 'Close', true gives 'Cancel'.
    LinkInfo info(project, Kind::Song, 1, false);
    EXPECT_EQ(info.caption(), q("'Mine' linking"));
    EXPECT_EQ(info.listLabel(), q("Select song to link to"));
    EXPECT_EQ(info.cancelCaption(), q("Close"));
    EXPECT_EQ(info.relinkCaption(), q("Relink"));
    EXPECT_EQ(info.infoText(), q("'Mine' is loaded from the project listed below."));
    EXPECT_TRUE(info.relinkEnabled());
    EXPECT_TRUE(info.breakEnabled());
    EXPECT_EQ(info.projectPath(), source);
    EXPECT_EQ(info.titles(), QStringList({q("apple"), q("Remote"), q("Zebra")}));
    // The selection is an index into the sorted titles, not into the source file. 'Remote' is at 1
    // in both here, with apple before it in the list and Zebra before it in the file.
    EXPECT_EQ(info.selected(), 1);
}

TEST_F(LinkInfoTest, MovedSourceOpenedByLinkThenLinkedByBrowsing)
{
    // Nothing is ever written at this path, so the link has a well-formed share path whose file is
    // missing.
    const QString gone = dir.filePath(q("moved-away.sgb"));
    project.AddNewSong(makeSong(q("a")));
    project.AddNewSong(makeSong(q("b")));
    project.AddNewSong(makeSong(q("Mine"), q("stored"), JoinSharePath(gone, q("Remote"))));
    LinkInfo info(project, Kind::Song, 2, true);
    EXPECT_EQ(info.cancelCaption(), q("Cancel"));
    EXPECT_EQ(info.infoText(), q("The linking information for 'Mine' is no longer valid.  You "
                                 "can manually locate the link below."));
    EXPECT_FALSE(info.relinkEnabled());
    // A link to a file that cannot be found can be broken.
    EXPECT_TRUE(info.breakEnabled());
    EXPECT_EQ(info.relinkCaption(), q("Link"));
    // No source could be loaded, so there is nothing to choose from and relinking stays disabled
    // until browse() supplies a file.
    EXPECT_TRUE(info.titles().isEmpty());

    // An empty result means the file was accepted; a refusal comes back as the message to show.
    EXPECT_EQ(info.browse(source), QString());
    // The text names the button as it reads.
    EXPECT_EQ(info.infoText(), q("Click 'Link' to change the file linking."));
    // After browsing, the remote title of the old link is looked up in the new file, so the user
    // need not pick the entry again.
    EXPECT_EQ(info.titles()[info.selected()], q("Remote"));
    // The question is asked because the stored text 'stored' differs from the text of 'Remote' in
    // the source.
    EXPECT_EQ(info.relinkQuestion(),
              q("'Remote' in 'source.sgb' differs from 'Mine'.  Linking replaces the words and "
                "chords of 'Mine' with those of 'Remote'.\nDo you want to continue?"));
    ASSERT_TRUE(info.relink());
    // The song is fetched from the project again after relinking, and info.song() must agree with
    // it; a dialog still holding a different object would hand a stale song to its caller.
    const SongPtr now = project.Song(2);
    EXPECT_EQ(info.song(), now);
    EXPECT_EQ(now->Title(), q("Mine"));
    // SongIndex counts from one, so the song at position 2 carries number 3. Relinking takes the
    // text of the source but keeps the title and number of the place.
    EXPECT_EQ(now->SongIndex(), 3);
    EXPECT_EQ(now->Text(), q("{\\rtf1 Remote}"));
    EXPECT_EQ(now->SharePath, JoinSharePath(source, q("Remote")));
}

TEST_F(LinkInfoTest, SourceWithoutTheRemoteTitleSelectsNothingUnrelated)
{
    // Neither the remote title 'Renamed' nor the own title 'Mine' occurs in the source, so both
    // ways of preselecting an entry fail.
    project.AddNewLayout(makeLayout(q("Mine"), QString(), JoinSharePath(source, q("Renamed"))));
    LinkInfo info(project, Kind::Layout, 0, true);
    EXPECT_EQ(info.listLabel(), q("Select layout to link to"));
    EXPECT_EQ(info.projectPath(), source);
    EXPECT_EQ(info.titles(), QStringList({q("Alt"), q("Grid")}));
    // Neither entry is this layout: Enter must not take one of them.
    EXPECT_EQ(info.selected(), -1);
    EXPECT_FALSE(info.relinkEnabled());
    // With no entry selected, relink() refuses by returning false, so a caller that ignores
    // relinkEnabled() still cannot link to an arbitrary entry.
    EXPECT_FALSE(info.relink());
    EXPECT_TRUE(info.breakEnabled());
    // Index 1 of the sorted list Alt, Grid is 'Grid', although the file itself was written with
    // Grid first.
    info.select(1);
    EXPECT_TRUE(info.relinkEnabled());
    EXPECT_EQ(info.relinkQuestion(),
              q("'Grid' in 'source.sgb' differs from 'Mine'.  Linking replaces the chords of "
                "'Mine' with those of 'Grid'.\nDo you want to continue?"));
    ASSERT_TRUE(info.relink());
    EXPECT_EQ(project.Layout(0)->Title, q("Mine"));
    // For a layout the chords are what the source supplies; the title stays 'Mine', and the share
    // path now ends in the title that was picked.
    EXPECT_EQ(project.Layout(0)->CodedChord(0), q("chord of Grid"));
    EXPECT_EQ(project.Layout(0)->SharePath, JoinSharePath(source, q("Grid")));
}

TEST_F(LinkInfoTest, TheEntryWithTheOwnTitleIsChosenAndTheSameContentIsNotAsked)
{
    // The source no longer has the remote title, but has this song's own title.
    project.AddNewSong(makeSong(q("Zebra"), QString(), JoinSharePath(source, q("Gone"))));
    project.AddNewSong(makeSong(q("Unrelated")));
    // Two titles are tried in turn: 'Gone', from the link, is missing in the source, so the song's
    // own title 'Zebra' decides.
    LinkInfo byLink(project, Kind::Song, 0, true);
    EXPECT_EQ(byLink.titles()[byLink.selected()], q("Zebra"));
    EXPECT_EQ(byLink.relinkQuestion(), QString()); // the same words: nothing to ask

    // An unlinked song has no remote title to try, and 'Unrelated' is not in the source either, so
    // browsing loads the list but selects nothing.
    LinkInfo browsed(project, Kind::Song, 1, false);
    EXPECT_EQ(browsed.browse(source), QString());
    EXPECT_EQ(browsed.selected(), -1);
    EXPECT_FALSE(browsed.relinkEnabled());
}

TEST_F(LinkInfoTest, LinksIntoAMovedFileFollowItInOneStep)
{
    const QString gone = dir.filePath(q("moved-away.sgb"));
    const QString elsewhere = dir.filePath(q("other.sgb"));
    // This second source exists and also holds a 'Remote', so a link into it must be told apart by
    // its file and not by its title.
    writeProject(elsewhere, {q("Remote")});
    // Four objects point into the missing file: First, Second, Lost and the layout. Each probes a
    // different outcome, and the stored text shows afterwards which of them were refreshed.
    project.AddNewSong(makeSong(q("First"), q("stored"), JoinSharePath(gone, q("Remote"))));
    project.AddNewSong(makeSong(q("Second"), q("stored"), JoinSharePath(gone, q("Zebra"))));
    project.AddNewSong(makeSong(q("Lost"), q("stored"), JoinSharePath(gone, q("Not there"))));
    project.AddNewSong(makeSong(q("Other"), q("stored"), JoinSharePath(elsewhere, q("Remote"))));
    project.AddNewLayout(makeLayout(q("Grid here"), q("old"), JoinSharePath(gone, q("Grid"))));

    LinkInfo info(project, Kind::Song, 0, true);
    info.browse(source);
    ASSERT_TRUE(info.relink());
    // The two are Second and the layout. First has just been relinked, Lost names a title the new
    // file lacks, and Other is linked to a file that still exists.
    EXPECT_EQ(info.othersOfMovedFile(), 2);
    EXPECT_EQ(info.relinkOthersQuestion(),
              q("2 other songs and layouts of this songbook are linked to '%1', which cannot be "
                "found.  '%2' holds them too.\nDo you want to link them all to '%2'?")
                  .arg(gone, source));
    // The pointer is taken before the step so that the check below can prove the object was
    // updated in place rather than replaced.
    const SongPtr second = project.Song(1);
    // Only the changed songs are returned. The layout is relinked too, which is why the question
    // counts 2 while this list has one entry.
    const std::vector<SongPtr> songs = info.relinkOthers();
    ASSERT_EQ(songs.size(), 1u);
    EXPECT_EQ(songs[0], second); // the same object, with the new content
    EXPECT_EQ(second->Title(), q("Second"));
    EXPECT_EQ(second->Text(), q("{\\rtf1 Zebra}"));
    EXPECT_EQ(second->SharePath, JoinSharePath(source, q("Zebra")));
    EXPECT_EQ(project.Layout(0)->CodedChord(0), q("chord of Grid"));
    EXPECT_EQ(project.Layout(0)->SharePath, JoinSharePath(source, q("Grid")));
    // A title the new file lacks, and a link to another file, stay as they were.
    EXPECT_EQ(project.Song(2)->SharePath, JoinSharePath(gone, q("Not there")));
    EXPECT_EQ(project.Song(3)->SharePath, JoinSharePath(elsewhere, q("Remote")));
    // Lost still points into the missing file, but the new file cannot serve it, so the question
    // does not come back.
    EXPECT_EQ(info.relinkOthersQuestion(), QString());
}

TEST_F(LinkInfoTest, AResolvedLinkOffersNoOthers)
{
    project.AddNewSong(makeSong(q("First"), q("stored"), JoinSharePath(source, q("Remote"))));
    project.AddNewSong(makeSong(q("Second"), q("stored"), JoinSharePath(source, q("Zebra"))));
    // The first link is still valid when the dialog opens. Choosing another entry is then a change
    // of mind about one song, not a sign that the file moved, so Second is left out.
    LinkInfo info(project, Kind::Song, 0, false);
    info.select(int(info.titles().indexOf(q("apple"))));
    ASSERT_TRUE(info.relink());
    EXPECT_EQ(info.othersOfMovedFile(), 0);
    EXPECT_EQ(info.relinkOthersQuestion(), QString());
}

TEST_F(LinkInfoTest, UnlinkedSongCanBeLinkedButNotBroken)
{
    // This song has the same title as the entry chosen below. Relinking goes by position, so its
    // text 'mine' has to survive.
    project.AddNewSong(makeSong(q("Remote"), q("mine")));
    project.AddNewSong(makeSong(q("Plain")));
    LinkInfo info(project, Kind::Song, 1, false);
    EXPECT_EQ(info.infoText(), q("'Plain' is not loaded from another project."));
    EXPECT_FALSE(info.breakEnabled());
    EXPECT_FALSE(info.relinkEnabled());
    EXPECT_EQ(info.relinkCaption(), q("Link"));
    EXPECT_TRUE(info.projectPath().isEmpty());

    info.browse(source);
    // 'Plain' has neither a link nor a matching title in the source, so the entry must be selected
    // by hand before relink() can succeed.
    info.select(int(info.titles().indexOf(q("Remote"))));
    ASSERT_TRUE(info.relink());
    // Only the linked object changes, though another song bears the remote title.
    EXPECT_EQ(project.Song(0)->Text(), q("mine"));
    EXPECT_EQ(project.Song(1)->Title(), q("Plain"));
    EXPECT_EQ(project.Song(1)->Text(), q("{\\rtf1 Remote}"));
}

TEST_F(LinkInfoTest, BrowsingRefusesTheOpenFileHoweverItIsNamed)
{
    project.AddNewSong(makeSong(q("Plain")));
    const QString symlink = dir.filePath(q("alias.sgb"));
    const QString hardlink = dir.filePath(q("second-name.sgb"));
    ASSERT_TRUE(QFile::link(self, symlink));
    // QFile::link makes a symbolic link on Unix, so the hard link needs the system call. A hard
    // link is a second full name of the same file, which resolving symbolic links does not reveal.
    ASSERT_EQ(::link(QFile::encodeName(self).constData(), QFile::encodeName(hardlink).constData()),
              0);
    // The folder 'sub' is never created, so this spelling only leads to self.sgb once the '..' has
    // been resolved in the text of the path.
    const QString sneaky = dir.path() + q("/./sub/../self.sgb");

    LinkInfo info(project, Kind::Song, 0, false);
    // One dialog object takes all four attempts, and projectPath() must stay empty after each: a
    // refused file leaves nothing behind.
    for (const QString& path : {self, symlink, hardlink, sneaky}) {
        EXPECT_EQ(info.browse(path), q("You cannot link a file to itself.")) << path.toStdString();
        EXPECT_TRUE(info.projectPath().isEmpty());
    }
    EXPECT_EQ(info.browse(QString()), QString()); // a cancelled file dialog
    EXPECT_EQ(info.infoText(), q("'Plain' is not loaded from another project."));
}

TEST_F(LinkInfoTest, AFileThatDoesNotLoadOnlyDisablesRelink)
{
    project.AddNewSong(makeSong(q("Mine"), QString(), JoinSharePath(source, q("Remote"))));
    const QString junk = dir.filePath(q("junk.sgb"));
    // The content lacks the header of a project file, so loading fails although the file can be
    // read.
    ASSERT_TRUE(writeFile(junk, "not a songbook"));
    LinkInfo info(project, Kind::Song, 0, false);
    info.browse(junk);
    EXPECT_FALSE(info.relinkEnabled());
    EXPECT_TRUE(info.titles().isEmpty());
    EXPECT_FALSE(info.relink());
    // The failed attempt changes only what the dialog shows; the song keeps its working link to
    // the first source.
    EXPECT_EQ(project.Song(0)->SharePath, JoinSharePath(source, q("Remote")));
}

TEST_F(LinkInfoTest, BreakLinkKeepsTheContent)
{
    // The stored text differs from the one in the source, so a break that first refreshed the song
    // would be noticed.
    project.AddNewSong(makeSong(q("Mine"), q("text"), JoinSharePath(source, q("Remote"))));
    LinkInfo info(project, Kind::Song, 0, false);
    EXPECT_EQ(info.breakQuestion(), q("If you choose to break this link, 'Mine' will not be "
                                      "updated in other files.\nDo you want to continue?"));
    // breakQuestion() only supplies the wording. breakLink() acts at once, so the caller has to
    // ask first.
    info.breakLink();
    EXPECT_TRUE(project.Song(0)->SharePath.isEmpty());
    EXPECT_EQ(project.Song(0)->Text(), q("text"));
}

TEST_F(LinkInfoTest, BreakAllLinksClearsEveryLinkAndMarksChanged)
{
    // One song and one layout, because both kinds have to be cleared.
    project.AddNewSong(makeSong(q("s"), QString(), JoinSharePath(source, q("Remote"))));
    project.AddNewLayout(makeLayout(q("l"), QString(), JoinSharePath(source, q("Grid"))));
    BreakAllLinks(project);
    EXPECT_TRUE(project.Song(0)->SharePath.isEmpty());
    EXPECT_TRUE(project.Layout(0)->SharePath.isEmpty());
    EXPECT_TRUE(project.Changed);

    SbProject none; // no links: still marked changed
    BreakAllLinks(none);
    EXPECT_TRUE(none.Changed);
}

// --- Load from file ---

namespace {

// Adds a second project, other.sgb, to copy from, and fills the open book so that titles clash.
// Its ui member answers title prompts from inputs and records what is shown in messages.
class LoadFrom : public LinkInfoTest
{
protected:
    void SetUp() override
    {
        // The base step has to run first: it writes source.sgb, which 'Borrowed' links to, and
        // sets the path of the open book.
        LinkInfoTest::SetUp();
        other = dir.filePath(q("other.sgb"));
        SbProject p;
        p.Path = other;
        p.AddNewSong(makeSong(q("Hymn"), q("their hymn")));
        p.AddNewSong(makeSong(q("Carol")));
        p.AddNewSong(makeSong(q("Borrowed"), QString(), JoinSharePath(source, q("Remote"))));
        p.AddNewLayout(makeLayout(q("Grid"), q("their grid")));
        // The first argument false keeps this save from writing layouts back into linked projects;
        // the second one stores committed texts, not working copies.
        ASSERT_TRUE(p.Save(false, false));
        // Reading the file back gives the tests a project with a path and contents as they come
        // from disk.
        otherProject = loaded(other);
        // Both 'Hymn' and 'Hymn 2' are taken, so a clash on 'Hymn' can be answered once with
        // another title that is taken as well.
        project.AddNewSong(makeSong(q("Hymn"), q("my hymn")));
        project.AddNewSong(makeSong(q("Hymn 2")));
    }

    QString other;
    SbProject otherProject;
    ScriptedInteraction ui;
};

} // namespace

TEST_F(LoadFrom, ListIsSortedAndClashesAskUntilAFreeTitle)
{
    EXPECT_EQ(loadfrom::listTitles(otherProject, Kind::Song),
              QStringList({q("Borrowed"), q("Carol"), q("Hymn")}));
    ui.inputs = {q("Hymn 2"), q("Hymn 3")}; // the first answer is taken as well
    // 'Carol' is free and goes in without a prompt. 'Hymn' clashes, the answer 'Hymn 2' clashes
    // again, and 'Hymn 3' is accepted.
    const auto added =
        loadfrom::addChosen(project, otherProject, Kind::Song, {q("Carol"), q("Hymn")}, false, ui);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[1].title, q("Hymn 3"));
    EXPECT_FALSE(added[1].linked);
    EXPECT_EQ(project.Song(q("Hymn 3"))->Text(), q("their hymn"));
    // The book had two songs and 'Carol' became the third, so the renamed song gets number 4.
    EXPECT_EQ(project.Song(q("Hymn 3"))->SongIndex(), 4);
    EXPECT_EQ(project.Song(q("Hymn"))->Text(), q("my hymn"));
    EXPECT_TRUE(ui.inputs.empty());
}

TEST_F(LoadFrom, CancelOrEmptyAnswerSkipsOnlyThatEntry)
{
    // An empty optional stands for a cancelled prompt, and an optional holding an empty string for
    // a prompt confirmed without text. Both must skip 'Hymn' and keep 'Carol'.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        // A new book for each answer; with a shared one, 'Carol' would clash in the second round
        // and ask for a title itself.
        SbProject p;
        p.AddNewSong(makeSong(q("Hymn")));
        ui.inputs = {answer};
        const auto added =
            loadfrom::addChosen(p, otherProject, Kind::Song, {q("Carol"), q("Hymn")}, false, ui);
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added[0].title, q("Carol"));
        EXPECT_EQ(p.SongCount(), 2);
    }
}

TEST_F(LoadFrom, AsLinksNamesTheFileAndTheTitleThere)
{
    ui.inputs = {q("Hymn (theirs)")};
    const auto added = loadfrom::addChosen(project, otherProject, Kind::Song,
                                           {q("Borrowed"), q("Hymn")}, true, ui);
    // 'Borrowed' is refused with a message and the loop goes on to 'Hymn', so one refusal does not
    // end the whole import.
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              q("You cannot link 'Borrowed' because it is already linked to another file."));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    EXPECT_TRUE(added[0].linked);
    // The link must carry 'Hymn', the title in the other file. The local name 'Hymn (theirs)'
    // would find nothing there when the link is resolved.
    EXPECT_EQ(project.Song(q("Hymn (theirs)"))->SharePath, JoinSharePath(other, q("Hymn")));

    // Without the box the linked song comes over still linked to its own source.
    const auto plain =
        loadfrom::addChosen(project, otherProject, Kind::Song, {q("Borrowed")}, false, ui);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_TRUE(plain[0].linked);
    EXPECT_EQ(project.Song(q("Borrowed"))->SharePath, JoinSharePath(source, q("Remote")));
}

TEST_F(LoadFrom, LayoutsAndTheOwnFile)
{
    const auto added =
        loadfrom::addChosen(project, otherProject, Kind::Layout, {q("Grid")}, true, ui);
    ASSERT_EQ(added.size(), 1u);
    // The open book has no layouts yet, so 'Grid' comes in without a prompt and no scripted answer
    // is needed.
    EXPECT_EQ(project.Layout(q("Grid"))->CodedChord(0), q("their grid"));
    EXPECT_EQ(project.Layout(q("Grid"))->SharePath, JoinSharePath(other, q("Grid")));

    // A second project object loaded from the open book's path: linking to it is refused, yet
    // copying from it is allowed, as the last check shows.
    const SbProject own = loaded(self);
    EXPECT_TRUE(loadfrom::addChosen(project, own, Kind::Song, {q("own")}, true, ui).empty());
    EXPECT_EQ(ui.messages.back().text, q("You cannot link a file to itself."));
    EXPECT_EQ(loadfrom::addChosen(project, own, Kind::Song, {q("own")}, false, ui).size(), 1u);
}

TEST_F(LoadFrom, OpenFailedMessage)
{
    SbProject bad;
    bad.Path = dir.filePath(q("junk.sgb"));
    ASSERT_TRUE(writeFile(bad.Path, "plain text, not a songbook"));
    // The load is expected to fail and to leave its reason in FileError. The message helper is
    // then given a reason of its own, which it puts after a blank line.
    ASSERT_FALSE(bad.Load());
    EXPECT_TRUE(bad.FileError.contains(q("Invalid file format."))) << bad.FileError.toStdString();
    EXPECT_EQ(loadfrom::openFailedMessage(bad.Path, q("why")),
              q("Cantorelle could not open the project file '") + bad.Path + q("'\n\nwhy"));
}
