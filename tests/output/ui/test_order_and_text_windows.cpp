/*
 * Drives the song order window and the text export through their actions and buttons, then looks
 * at the project or at the written file. The order tests build a project of numbered songs and
 * compare the titles the window shows with the order the project keeps, which changes only on OK.
 * The export tests share a temporary folder, a project with one song and a scripted user. File
 * names and answers must be in the script before the call that asks for them, because the dialogs
 * run inside that call.
 */
#include "base/UserInteraction.h"
#include "model/ProjectBuilder.h"
#include "output/ui/frmContents.h"
#include "output/ui/frmTextFile.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using testsupport::makeSong;
using testsupport::readFile;

namespace {

// Numbers the songs 1, 2, 3 in the order of the titles. Song(n) is read straight after the nth
// add, counting from 0, so this relies on AddNewSong putting each song at the end.
SbProject projectWith(const QStringList& titles)
{
    SbProject project;
    project.setTitle(QStringLiteral("Book"));
    int n = 0;
    for (const QString& t : titles) {
        project.AddNewSong(makeSong(t));
        project.Song(n)->setSongIndex(int16_t(n + 1));
        ++n;
    }
    return project;
}

// ASSERT_NE leaves only this helper, which is why it returns void. A missing action is recorded as
// a failure and the null pointer is not used, but the calling test goes on.
void trigger(QWidget& dialog, const char* action)
{
    auto* a = dialog.findChild<QAction*>(QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

// A missing button is handled as in trigger. click() sends its signals before it returns, so
// callers can check the dialog's result in the next statement.
void press(QWidget& dialog, const char* button)
{
    auto* b = dialog.findChild<QPushButton*>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// Gives texts such as "1 Abide" in the order the project keeps its songs, so one comparison covers
// both the numbers and the sequence.
QStringList order(const SbProject& project)
{
    QStringList titles;
    for (const SongPtr& s : project.Songs())
        titles << QString::number(s->SongIndex()) + QLatin1Char(' ') + s->Title();
    return titles;
}

TEST(SongOrderWindow, MovesAndSortsThenOkRenumbers)
{
    ScriptedInteraction ui;
    SbProject project =
        projectWith({QStringLiteral("Zion"), QStringLiteral("amazing"), QStringLiteral("Abide")});
    frmContents dialog(project, ui);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Songbook contents"));
    auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("lstSongs"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("3"));

    trigger(dialog, "Up"); // first row: nothing moves
    EXPECT_EQ(dialog.shownTitles(), QStringList({"Zion", "amazing", "Abide"}));
    // Moving the third row up swaps it with the second. The current row goes from 2 to 1 with the
    // song, so pressing Up again would move the same song on.
    grid->setCurrentCell(2, 1);
    trigger(dialog, "Up");
    EXPECT_EQ(dialog.shownTitles(), QStringList({"Zion", "Abide", "amazing"}));
    EXPECT_EQ(grid->currentRow(), 1);
    trigger(dialog, "SortDescending");
    // The sort tells capitals from small letters: "Z" has code 90 and "a" code 97, so "amazing"
    // comes after "Zion" going up and before it going down.
    EXPECT_EQ(dialog.shownTitles(), QStringList({"amazing", "Zion", "Abide"}));
    trigger(dialog, "SortAscending");
    EXPECT_EQ(dialog.shownTitles(), QStringList({"Abide", "Zion", "amazing"}));
    // The first column numbers the rows, not the songs: Abide was 3 at the start and now shows 1.
    // The project itself is still unchanged.
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_FALSE(project.Changed);

    press(dialog, "cmdOk");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(project.Changed);
    EXPECT_EQ(order(project), QStringList({"1 Abide", "2 Zion", "3 amazing"}));
}

TEST(SongOrderWindow, CancelAndOneSongChangeNothing)
{
    ScriptedInteraction ui;
    SbProject project = projectWith({QStringLiteral("B"), QStringLiteral("A")});
    {
        // The block destroys the dialog before the project is checked, so a change made while it
        // closes would be noticed too.
        frmContents dialog(project, ui);
        trigger(dialog, "SortAscending");
        press(dialog, "cmdCancel");
    }
    EXPECT_EQ(order(project), QStringList({"1 B", "2 A"}));
    EXPECT_FALSE(project.Changed);

    SbProject single = projectWith({QStringLiteral("Only")});
    frmContents dialog(single, ui);
    // With a single row there is no neighbour to swap with and nothing to sort, so each command
    // must leave the row where it is.
    for (const char* a : {"Up", "Down", "SortAscending", "SortDescending"})
        trigger(dialog, a);
    EXPECT_EQ(dialog.shownTitles(), QStringList({"Only"}));
    press(dialog, "cmdOk");
    EXPECT_EQ(order(single), QStringList({"1 Only"}));
}

// Gives each test its own temporary folder, which is deleted with the fixture, and a project with
// one song whose text holds a chord.
class TextWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(dir.isValid());
        project = projectWith({QStringLiteral("One")});
        // In RTF \'8b and \'9b are bytes written in hex. They enclose a chord at its place in the
        // word, so this is "Hello" with a C before "llo".
        project.Song(0)->setText(QStringLiteral("{\\rtf1 He\\'8bC\\'9bllo}"));
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    ScriptedInteraction ui;
    SbProject project;
};

TEST_F(TextWindow, CommandsWriteTheChosenFileWithUnsavedEdits)
{
    // The working copy of an open window holds an edit not yet saved.
    project.Song(0)->setEditText(QStringLiteral("{\\rtf1 Ne\\'8bG\\'9bw}"));
    project.Path = path("Sunday.sgb");
    project.setTitle(QStringLiteral("Sunday/evening"));
    ui.fileNames = {path("chords")}; // no extension: ".txt" is added
    ConvertToTextDocument(nullptr, project, ui, [](const SbSong&) { return true; });
    // The dialog offers the title beside the project file.
    ASSERT_EQ(ui.fileDialogStarts.size(), 1u);
    // A slash in the title would be taken for a folder, so "Sunday/evening" is offered as
    // "Sunday_evening".
    EXPECT_EQ(ui.fileDialogStarts[0], path("Sunday_evening.txt"));
    const QByteArray chords = readFile(path("chords.txt"));
    // The chord stands on a line of its own above the words: two blanks for "Ne", then the G over
    // the "w". The lines end in CR LF.
    EXPECT_TRUE(chords.contains("1.  One\r\n  G \r\nNew\r\n")) << chords.constData();
    EXPECT_TRUE(ui.messages.empty());

    // A song without a window exports its saved text.
    ui.fileNames = {path("lyrics.txt")};
    // setEditText left the saved text alone, so the same song now gives "Hello" and not "New". The
    // lyrics have no chord line above it.
    SaveLyricsToTextDocument(nullptr, project, ui, [](const SbSong&) { return false; });
    const QByteArray lyrics = readFile(path("lyrics.txt"));
    EXPECT_TRUE(lyrics.contains("1.  One\r\nHello\r\n")) << lyrics.constData();

    // A cancelled file dialog does nothing.
    ConvertToTextDocument(nullptr, project, ui);
    // Both scripted file names are used up by now, which the script treats as Cancel. No message
    // may follow.
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TextWindow, CancelWritesNothing)
{
    // The file exists beforehand, so the test shows that a cancelled export keeps the earlier
    // contents, not only that it creates no file.
    ASSERT_TRUE(testsupport::writeFile(path("old.txt"), "old"));
    frmTextFile window(project, ui);
    window.TextFile = path("old.txt");
    window.UseChords = true;
    // Pressed while the conversion runs: the first progress step handles events.
    QTimer::singleShot(
        0, &window, [&] { window.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
    // convert() returns only when the job has ended, so the click had to be queued before this
    // call.
    EXPECT_EQ(window.convert(), frmTextFile::Outcome::Cancelled);
    EXPECT_EQ(readFile(path("old.txt")), QByteArray("old"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TextWindow, FailuresAreReportedAndWriteNothing)
{
    frmTextFile window(project, ui);
    // The folder "missing" does not exist, so the file cannot be created there.
    window.TextFile = path("missing/out.txt");
    EXPECT_EQ(window.convert(), frmTextFile::Outcome::Failed);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(
        ui.messages[0].text.startsWith(QStringLiteral("The text file could not be saved.\n\n")));
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);

    // A character the document's code page lacks is named, and the user chooses:
    // UTF-8 (nothing replaced), Windows-1252 with "?", or nothing written.
    project.Song(0)->setCopyright(QStringLiteral("\u4E2D"));
    // One row for each answer. U+4E2D takes the three bytes E4 B8 AD in UTF-8 and becomes a single
    // "?" in Windows-1252.
    struct Case
    {
        const char* file;
        UserInteraction::Answer answer;
        frmTextFile::Outcome outcome;
        QByteArray expected; // in the file; empty: no file
    };
    const Case cases[] = {
        {"question.txt", UserInteraction::Answer::No, frmTextFile::Outcome::Written, "?\r\n"},
        {"utf8.txt", UserInteraction::Answer::Yes, frmTextFile::Outcome::Written,
         "\xE4\xB8\xAD\r\n"},
        {"none.txt", UserInteraction::Answer::Cancel, frmTextFile::Outcome::Cancelled, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The script keeps what earlier rounds recorded. Without clearing, the second round would
        // find two reports and fail the size check.
        ui.messages.clear();
        ui.reports.clear();
        ui.answers = {c.answer};
        frmTextFile again(project, ui);
        again.TextFile = path(c.file);
        EXPECT_EQ(again.convert(), c.outcome);
        // A report, whose list scrolls: a row per song and character.
        EXPECT_TRUE(ui.messages.empty());
        ASSERT_EQ(ui.reports.size(), 1u);
        EXPECT_EQ(
            ui.reports[0].list.rows,
            (std::vector<QStringList>{{QStringLiteral("Song '%1'").arg(project.Song(0)->Title()),
                                       QStringLiteral("the character '\u4E2D' (U+4E2D)")}}));
        EXPECT_EQ(ui.reports[0].buttons, UserInteraction::Buttons::YesNoCancel);
        // An empty array is contained in any contents, so the Cancel row would prove nothing by
        // contains(); it checks that there is no file.
        if (c.expected.isEmpty())
            EXPECT_FALSE(QFileInfo::exists(path(c.file)));
        else
            EXPECT_TRUE(readFile(path(c.file)).contains(c.expected));
    }
}

TEST_F(TextWindow, ChoosingUtf8ReadsTheSongsOnlyOnce)
{
    // The text is made once; the answer only chooses how it is encoded.
    project.Song(0)->setCopyright(QStringLiteral("\u4E2D"));
    ui.answers = {UserInteraction::Answer::Yes};
    // The window asks hasOpenWindow when it reads a song. With one song, a second reading for the
    // UTF-8 text would bring the count to 2.
    int reads = 0;
    frmTextFile window(project, ui);
    window.TextFile = path("once.txt");
    window.hasOpenWindow = [&](const SbSong&) {
        ++reads;
        return false;
    };
    EXPECT_EQ(window.convert(), frmTextFile::Outcome::Written);
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(readFile(path("once.txt")).contains("\xE4\xB8\xAD\r\n"));
}

} // namespace
