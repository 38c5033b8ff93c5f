// The Link information dialog, the Link() handler, Break links and Load from file,
// driven through their controls with scripted answers.
#include "../ProjectBuilder.h"
#include "base/UserInteraction.h"
#include "model/ui/LinkCommands.h"
#include "model/ui/frmLink.h"
#include "model/ui/frmSelectObjects.h"
#include "support/TestSupport.h"
#include "support/WaitFor.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace testsupport;
using Kind = SbProject::LinkKind;

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// Gives each test a fresh folder with two files: source.sgb, holding two songs and a layout to
// link to, and book.sgb, the project's own file.
class LinkDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        source = dir.filePath(q("source.sgb"));
        writeProject(source, {q("Zebra"), q("Remote")}, {q("Grid")});
        project.Path = dir.filePath(q("book.sgb"));
        // Only the file on disk gets the song 'x'. The project in memory is not loaded from it, so
        // the first song a test adds is Song(0).
        writeProject(project.Path, {q("x")});
    }

    QTemporaryDir dir;
    QString source;
    SbProject project;
    // Plays the user: fileNames and answers are queues used up one entry per question, and
    // messages collects what was asked. With no answer left a question gets Yes, and with no file
    // name left the file dialog counts as cancelled.
    ScriptedInteraction ui;
};

} // namespace

TEST_F(LinkDialogs, MovedSourceThenLinkByBrowsing)
{
    // The link names gone.sgb, which is never written, so the dialog opens on a dead link: it can
    // be broken, but there is nothing yet to link to.
    project.AddNewSong(
        makeSong(q("Mine"), q("stored"), JoinSharePath(dir.filePath(q("gone.sgb")), q("Remote"))));
    frmLink dialog(project, Kind::Song, 0, true, ui);
    EXPECT_EQ(dialog.windowTitle(), q("'Mine' linking"));
    EXPECT_EQ(child<QPushButton>(dialog, "cmdCancel")->text(), q("Cancel"));
    auto* relink = child<QPushButton>(dialog, "cmdRelink");
    EXPECT_EQ(relink->text(), q("Link"));
    EXPECT_FALSE(relink->isEnabled());
    EXPECT_TRUE(child<QPushButton>(dialog, "cmdBreak")->isEnabled());
    EXPECT_TRUE(child<QLabel>(dialog, "lblInfo")->text().contains(q("is no longer valid")));
    EXPECT_EQ(child<QLabel>(dialog, "lblList")->text(), q("Select song to link to"));

    // Queued before the click, because the click itself asks for the file.
    ui.fileNames = {source};
    dialog.show();
    child<QPushButton>(dialog, "cmdBrowse")->click();
    auto* list = child<QListWidget>(dialog, "lstObjects");
    EXPECT_EQ(list->count(), 2);
    // The old link's song name is looked up in the newly chosen file. 'Remote' exists there, so it
    // is selected at once and Link becomes available without a choice in the list.
    EXPECT_EQ(list->currentItem()->text(), q("Remote"));
    EXPECT_EQ(child<QLineEdit>(dialog, "txtPath")->text(), source);
    EXPECT_EQ(child<QLabel>(dialog, "lblInfo")->text(),
              q("Click 'Link' to change the file linking."));
    EXPECT_TRUE(relink->isEnabled());
    // Focus may only arrive once events are processed, so this waits instead of checking at once.
    WAIT_TRUE(list->hasFocus());

    relink->click(); // the stored words differ: asked, and Yes
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(q("'Remote' in 'source.sgb' differs from 'Mine'.")));
    EXPECT_FALSE(dialog.fCancel());
    EXPECT_TRUE(dialog.relinked());
    // Relinking changes the existing song in place: the dialog hands back the same object that the
    // project holds.
    EXPECT_EQ(dialog.song(), project.Song(0));
    EXPECT_EQ(project.Song(0)->SharePath, JoinSharePath(source, q("Remote")));
    EXPECT_EQ(project.Song(0)->Text(), q("{\\rtf1 Remote}"));
}

TEST_F(LinkDialogs, EnterOnAnUnrelatedBookReplacesNothing)
{
    // This song has no link and shares its name with nothing in source.sgb, so browsing has no
    // entry to preselect.
    project.AddNewSong(makeSong(q("Mine"), q("my own words")));
    frmLink dialog(project, Kind::Song, 0, false, ui);
    dialog.show();
    ui.fileNames = {source};
    child<QPushButton>(dialog, "cmdBrowse")->click();
    auto* list = child<QListWidget>(dialog, "lstObjects");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), -1);
    auto* relink = child<QPushButton>(dialog, "cmdRelink");
    EXPECT_FALSE(relink->isEnabled());
    // With no row selected, Return in the list must neither link nor close the dialog.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(project.Song(0)->Text(), q("my own words"));

    // Choosing one asks first, naming both; No keeps the song and the dialog.
    list->setCurrentRow(1);
    ASSERT_TRUE(relink->isEnabled());
    // Just one No is queued, for the question that the click on Link raises.
    ui.answers = {UserInteraction::Answer::No};
    relink->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    // The name is taken from the list itself, so the check holds whichever song stands in row 1.
    EXPECT_EQ(ui.messages[0].text,
              q("'%1' in 'source.sgb' differs from 'Mine'.  Linking replaces the words and chords "
                "of 'Mine' with those of '%1'.\nDo you want to continue?")
                  .arg(list->item(1)->text()));
    EXPECT_EQ(ui.messages[0].buttons, UserInteraction::Buttons::YesNo);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.relinked());
    EXPECT_EQ(project.Song(0)->Text(), q("my own words"));
    EXPECT_TRUE(project.Song(0)->SharePath.isEmpty());
}

TEST_F(LinkDialogs, LinksIntoAMovedFileFollowWhenAsked)
{
    const QString gone = dir.filePath(q("gone.sgb"));
    // These words equal those of 'Remote' in source.sgb, so relinking this song raises no question
    // about differing words and the single message left is the one about the other link.
    project.AddNewSong(
        makeSong(q("Remote"), q("{\\rtf1 Remote}"), JoinSharePath(gone, q("Remote"))));
    project.AddNewSong(makeSong(q("Z"), q("stored"), JoinSharePath(gone, q("Zebra"))));
    frmLink dialog(project, Kind::Song, 0, true, ui);
    dialog.show();
    ui.fileNames = {source};
    child<QPushButton>(dialog, "cmdBrowse")->click();
    child<QPushButton>(dialog, "cmdRelink")->click(); // same words: only the others are asked
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        q("One other song or layout of this songbook is linked to '%1'").arg(gone)));
    EXPECT_TRUE(dialog.relinked());
    // Lists just the followers; the song the dialog was opened for is not among them.
    ASSERT_EQ(dialog.alsoRelinked().size(), 1u);
    EXPECT_EQ(dialog.alsoRelinked()[0], project.Song(1));
    EXPECT_EQ(project.Song(1)->SharePath, JoinSharePath(source, q("Zebra")));
    // The follower takes its words from the new file too. Its stored text differed, yet the one
    // Yes covered it without a second question.
    EXPECT_EQ(project.Song(1)->Text(), q("{\\rtf1 Zebra}"));
}

TEST_F(LinkDialogs, CancelEscapeAndTheFrame)
{
    project.AddNewSong(makeSong(q("Mine"), QString(), JoinSharePath(source, q("Remote"))));
    {
        frmLink fromMenu(project, Kind::Song, 0, false, ui);
        EXPECT_EQ(child<QPushButton>(fromMenu, "cmdCancel")->text(), q("Close"));
        fromMenu.show();
        fromMenu.close(); // the frame leaves fCancel as it came in
        EXPECT_FALSE(fromMenu.fCancel());
        // The same dialog is shown again, so that Escape is seen to turn fCancel from false to
        // true.
        fromMenu.show();
        QTest::keyClick(&fromMenu, Qt::Key_Escape);
        EXPECT_TRUE(fromMenu.fCancel());
    }
    // The fourth argument is also the starting value of fCancel. Opened with true, as during
    // Link(), closing by the frame therefore counts as cancelling, while the dialog opened with
    // false above stays uncancelled.
    frmLink byLink(project, Kind::Song, 0, true, ui);
    byLink.show();
    byLink.close();
    EXPECT_TRUE(byLink.fCancel());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(LinkDialogs, BreakLinkAsksFirst)
{
    project.AddNewSong(makeSong(q("Mine"), q("text"), JoinSharePath(source, q("Remote"))));
    frmLink dialog(project, Kind::Song, 0, false, ui);
    dialog.show();
    // One No for the first click; the queue is then empty, so the second click gets Yes.
    ui.answers = {UserInteraction::Answer::No};
    child<QPushButton>(dialog, "cmdBreak")->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(project.Song(0)->SharePath.isEmpty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].buttons, UserInteraction::Buttons::YesNo);
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);

    child<QPushButton>(dialog, "cmdBreak")->click(); // Yes
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.broken());
    EXPECT_TRUE(project.Song(0)->SharePath.isEmpty());
    // Breaking removes the link alone; the words last stored in the song stay.
    EXPECT_EQ(project.Song(0)->Text(), q("text"));
}

TEST_F(LinkDialogs, BrowsingToTheOwnFileWarns)
{
    project.AddNewSong(makeSong(q("Mine")));
    frmLink dialog(project, Kind::Song, 0, false, ui);
    // The project's own path is refused as a source, so the path field checked below stays empty.
    ui.fileNames = {project.Path};
    child<QPushButton>(dialog, "cmdBrowse")->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, q("You cannot link a file to itself."));
    EXPECT_TRUE(child<QLineEdit>(dialog, "txtPath")->text().isEmpty());
}

TEST_F(LinkDialogs, HandlerCancelStopsLinkAndContinueGoesOn)
{
    const QString gone = dir.filePath(q("gone.sgb"));
    // The layout's link is dead and the song's is good. Link() handles the layout first, so the
    // dialog comes up for 'L' before the song is touched.
    project.AddNewLayout(makeLayout(q("L"), QString(), JoinSharePath(gone, q("Grid"))));
    project.AddNewSong(makeSong(q("S"), q("stored"), JoinSharePath(source, q("Remote"))));
    std::vector<QString> captions;
    // Runs in place of showing the dialog modally: it receives the finished dialog, presses its
    // buttons and returns a result as exec() would, 0 for rejected and 1 for accepted.
    auto cancel = [&](QDialog& d) {
        captions.push_back(d.windowTitle());
        child<QPushButton>(d, "cmdCancel")->click();
        return 0;
    };
    // Cancelling makes Link() return false and stop there, so even the song with a good link keeps
    // its stored words.
    EXPECT_FALSE(project.Link(linkcommands::linkDialogHandler(nullptr, ui, cancel)));
    EXPECT_EQ(captions, std::vector<QString>{q("'L' linking")});
    EXPECT_EQ(project.Song(0)->Text(), q("stored")); // not reached

    // Relinking the layout to the source lets Link() go on to the song.
    ui.fileNames = {source};
    auto relink = [&](QDialog& d) {
        child<QPushButton>(d, "cmdBrowse")->click();
        child<QPushButton>(d, "cmdRelink")->click();
        return 1;
    };
    EXPECT_TRUE(project.Link(linkcommands::linkDialogHandler(nullptr, ui, relink)));
    EXPECT_EQ(project.Layout(0)->SharePath, JoinSharePath(source, q("Grid")));
    // The song's link was good all along, so its words are refreshed from source.sgb once the
    // layout no longer holds up the run.
    EXPECT_EQ(project.Song(0)->Text(), q("{\\rtf1 Remote}"));
}

TEST_F(LinkDialogs, MenuCommandsMarkTheProjectChanged)
{
    project.AddNewSong(makeSong(q("S")));
    project.AddNewLayout(makeLayout(q("L")));
    auto close = [&](QDialog& d) {
        child<QPushButton>(d, "cmdCancel")->click();
        return 0;
    };
    // Closing the dialog without a change leaves the project unmarked for a song, but marks it
    // changed for a layout.
    linkcommands::showLinkInformation(nullptr, project, Kind::Song, 0, ui, close);
    EXPECT_FALSE(project.Changed);
    linkcommands::showLinkInformation(nullptr, project, Kind::Layout, 0, ui, close);
    EXPECT_TRUE(project.Changed);

    // Reset, because the layout call above has already set the flag and would hide what
    // breakAllLinks does.
    project.Changed = false;
    // The first call gets this No and must leave the flag alone; the second finds the queue empty
    // and gets Yes.
    ui.answers = {UserInteraction::Answer::No};
    EXPECT_FALSE(linkcommands::breakAllLinks(project, ui));
    EXPECT_FALSE(project.Changed);
    EXPECT_TRUE(linkcommands::breakAllLinks(project, ui));
    EXPECT_TRUE(project.Changed);
    EXPECT_TRUE(ui.messages.back().text.startsWith(q("Choosing this option will break all links")));
}

TEST_F(LinkDialogs, LoadFromFile)
{
    const QString junk = dir.filePath(q("junk.sgb"));
    ASSERT_TRUE(writeFile(junk, "not a songbook at all"));
    bool shown = false;
    // Records whether the selection dialog was ever reached; an unreadable file has to fail before
    // that.
    auto never = [&](QDialog&) {
        shown = true;
        return 0;
    };
    ui.fileNames = {junk};
    EXPECT_TRUE(linkcommands::loadFromFile(nullptr, project, Kind::Song, ui, never).empty());
    EXPECT_FALSE(shown);
    // The file dialog opens in the project's folder.
    ASSERT_EQ(ui.fileDialogStarts.size(), 1u);
    // Both sides go through QDir, so a difference in spelling such as a trailing slash does not
    // matter.
    EXPECT_EQ(QDir(ui.fileDialogStarts[0]).absolutePath(), QDir(dir.path()).absolutePath());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(q("Cantorelle could not open the project file '") +
                                               junk + q("'\n\n")));
    EXPECT_TRUE(ui.messages[0].text.contains(q("Invalid file format.")));
    EXPECT_FALSE(project.Changed);

    // Cancelling the file dialog ends the command quietly.
    EXPECT_TRUE(linkcommands::loadFromFile(nullptr, project, Kind::Song, ui, never).empty());
    // Still the one message from the junk file: cancelling adds none.
    EXPECT_EQ(ui.messages.size(), 1u);

    ui.fileNames = {source};
    auto pickBoth = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), q("Select"));
        EXPECT_EQ(child<QLabel>(d, "lblSelect")->text(), q("Select songs"));
        auto* list = child<QListWidget>(d, "lstObjects");
        // The list is sorted by name: SetUp wrote 'Zebra' before 'Remote', but 'Remote' comes
        // first here.
        EXPECT_EQ(list->item(0)->text(), q("Remote"));
        EXPECT_EQ(list->item(1)->text(), q("Zebra"));
        list->item(0)->setSelected(true);
        list->item(1)->setSelected(true);
        auto* linked = child<QCheckBox>(d, "chkLinked");
        EXPECT_FALSE(linked->isChecked());
        // Linking is off unless ticked. Ticked, each song added keeps a share path to the file it
        // came from, as checked on 'Zebra' below.
        linked->setChecked(true);
        child<QPushButton>(d, "cmdOk")->click();
        return 1;
    };
    const auto added = linkcommands::loadFromFile(nullptr, project, Kind::Song, ui, pickBoth);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_TRUE(added[0].linked);
    EXPECT_EQ(project.Song(q("Zebra"))->SharePath, JoinSharePath(source, q("Zebra")));
    EXPECT_TRUE(project.Changed);

    // Ok with nothing selected adds nothing but marks the project changed.
    project.Changed = false;
    ui.fileNames = {source};
    auto okOnly = [&](QDialog& d) {
        child<QPushButton>(d, "cmdOk")->click();
        return 1;
    };
    EXPECT_TRUE(linkcommands::loadFromFile(nullptr, project, Kind::Layout, ui, okOnly).empty());
    EXPECT_TRUE(project.Changed);
}
