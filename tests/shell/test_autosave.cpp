/*
 * Drives Autosave::tick by hand against a real songbook in a temporary folder and checks both the
 * reports and what lands on disk. The fixture saves a one-song book, leaves an edit pending in
 * that song and points the settings at a folder for copies; the tests then adjust the settings and
 * call tick, so minutes pass without waiting. The minute counter lives in the shared autosave
 * object, so the number and order of ticks within a test matter. The last test hands the same
 * project and settings to an AutosaveTimer.
 */
#include "base/AppFolder.h"
#include "model/ProjectBuilder.h"
#include "shell/Autosave.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testsupport::loaded;
using testsupport::makeSong;
using testsupport::readFile;

namespace {

class AutosaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without its
        // folder and saved book.
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("copies"));
        project.Path = dir.filePath(QStringLiteral("Book.sgb"));
        project.AddNewSong(makeSong(QStringLiteral("One")));
        // The save has to come before the edit below: the file then holds the song as made, and
        // only the working copy holds the edited text.
        ASSERT_TRUE(project.Save(false, false));
        // An open song window's edit, not yet committed.
        project.Song(0)->setEditText(QStringLiteral("{\\rtf1 edited}"));
        project.Changed = true;
        settings.Autosave = true;
        // With 3, the first two ticks only count and the third writes the copy.
        settings.AutosaveFreq = 3;
        settings.AutosaveDir = dir.filePath(QStringLiteral("copies"));
    }
    QString copy() const
    {
        // The book's folder name is derived from its full path, not just its file name, so this
        // must be asked for while project.Path is set.
        return dir.filePath(QStringLiteral("copies/") + Autosave::bookFolderName(project.Path) +
                            QStringLiteral("/Autosave copy of Book.sgb"));
    }
    // A folder that cannot be made, whoever runs the test: its parent is a file.
    QString unmakeable() const
    {
        testsupport::writeFile(dir.filePath(QStringLiteral("a-file")), "x");
        return dir.filePath(QStringLiteral("a-file/copies"));
    }

    // Declared first and so destroyed last: the folder is removed only after the project and the
    // autosave object are gone.
    QTemporaryDir dir;
    SbProject project;
    Settings settings;
    Autosave autosave;
};

TEST_F(AutosaveTest, CopyIsWrittenEveryFreqMinutesWithTheWorkingCopies)
{
    // The file's bytes before any tick, compared again once the copy has been written.
    const QByteArray real = readFile(project.Path);
    EXPECT_EQ(autosave.tick(&project, settings).outcome, Autosave::Outcome::Counted);
    EXPECT_EQ(autosave.tick(&project, settings).outcome, Autosave::Outcome::Counted);
    EXPECT_FALSE(QFile::exists(copy()));

    const Autosave::Report result = autosave.tick(&project, settings);
    EXPECT_EQ(result.outcome, Autosave::Outcome::Saved);
    EXPECT_EQ(result.path, copy());
    // The count went 1, 2, 3 and starts over once the copy is made.
    EXPECT_EQ(autosave.AutosaveMinutes, 0);

    // The project is as before: same path, still changed, its file untouched.
    EXPECT_EQ(project.Path, dir.filePath(QStringLiteral("Book.sgb")));
    EXPECT_TRUE(project.Changed);
    EXPECT_EQ(readFile(project.Path), real);
    // Text() gives the committed text, so the edit reached the copy without being committed to the
    // open song.
    EXPECT_EQ(project.Song(0)->Text(), QStringLiteral("{\\rtf1 One}"));

    // The copy loads, with the edit in it.
    const SbProject copied = loaded(copy());
    ASSERT_EQ(copied.SongCount(), 1);
    EXPECT_EQ(copied.Song(0)->Text(), QStringLiteral("{\\rtf1 edited}"));
}

TEST_F(AutosaveTest, AMissingFolderIsMadeAndBooksOfOneNameAreKeptApart)
{
    settings.AutosaveFreq = 1;
    settings.AutosaveDir = dir.filePath(QStringLiteral("not/yet/there"));
    SbProject other;
    QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
    // Same file name as the fixture's book but another folder, which must be enough to give it a
    // copy folder of its own. This book is never saved itself; its path serves to name the copy.
    other.Path = dir.filePath(QStringLiteral("elsewhere/Book.sgb"));
    other.AddNewSong(makeSong(QStringLiteral("Two")));

    const Autosave::Report first = autosave.tick(&project, settings);
    const Autosave::Report second = autosave.tick(&other, settings);
    ASSERT_EQ(first.outcome, Autosave::Outcome::Saved) << first.message.toStdString();
    ASSERT_EQ(second.outcome, Autosave::Outcome::Saved) << second.message.toStdString();
    EXPECT_NE(first.path, second.path);
    for (const QString& path : {first.path, second.path}) {
        // What follows the dash is what tells the two books apart; the name of the copy itself is
        // the same for both.
        EXPECT_TRUE(path.startsWith(settings.AutosaveDir + QStringLiteral("/Book.sgb-")));
        EXPECT_TRUE(path.endsWith(QStringLiteral("/Autosave copy of Book.sgb")));
    }
    EXPECT_EQ(loaded(first.path).Song(0)->Title(), QStringLiteral("One"));
    EXPECT_EQ(loaded(second.path).Song(0)->Title(), QStringLiteral("Two"));
    // The same book keeps its place from one copy to the next.
    EXPECT_EQ(autosave.tick(&project, settings).path, first.path);
}

TEST_F(AutosaveTest, TheProgramsFolderIsNeverWritten)
{
    settings.AutosaveFreq = 1;
    settings.AutosaveDir = AppFolder();
    // Listed before the tick, so that anything created and left behind ahead of the refusal would
    // show as an extra entry.
    const QStringList before = QDir(AppFolder()).entryList();
    const Autosave::Report result = autosave.tick(&project, settings);
    EXPECT_EQ(result.outcome, Autosave::Outcome::Failed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("belongs to the program")))
        << result.message.toStdString();
    EXPECT_EQ(QDir(AppFolder()).entryList(), before);
}

TEST_F(AutosaveTest, ACopyLeavesTheLayoutsUnsavedMarks)
{
    settings.AutosaveFreq = 1;
    // The test keeps its own pointer to the layout it shares with the project, and so sees the
    // mark that saving the project clears.
    auto layout = std::make_shared<SbLayout>();
    layout->Title = QStringLiteral("Grid");
    layout->Changed = true;
    project.AddNewLayout(layout);
    EXPECT_EQ(autosave.tick(&project, settings).outcome, Autosave::Outcome::Saved);
    EXPECT_TRUE(layout->Changed);
    // A real save clears them.
    ASSERT_TRUE(project.Save(false, false));
    EXPECT_FALSE(layout->Changed);
}

TEST_F(AutosaveTest, NothingCountsWithoutAProjectOrWithAutosaveOff)
{
    // One short of the fixture's 3, so a single tick that counted would write a copy and reset the
    // counter.
    autosave.AutosaveMinutes = 2;
    EXPECT_EQ(autosave.tick(nullptr, settings).outcome, Autosave::Outcome::Idle);
    settings.Autosave = false;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(autosave.tick(&project, settings).outcome, Autosave::Outcome::Idle);
    EXPECT_EQ(autosave.AutosaveMinutes, 2);
    // SetUp made this folder, so empty here means that nothing was written rather than that the
    // folder is missing.
    EXPECT_TRUE(QDir(settings.AutosaveDir).isEmpty());
}

TEST_F(AutosaveTest, CounterCarriesOverToTheNextProject)
{
    autosave.tick(&project, settings);
    autosave.tick(&project, settings);
    // The two ticks above belong to the other project, yet the third saves this one: the counter
    // is kept per Autosave object, not per project. Without a path there is no book folder either,
    // so the copy goes straight into the autosave folder.
    SbProject next; // never saved: no file name after the prefix
    EXPECT_EQ(autosave.tick(&next, settings).outcome, Autosave::Outcome::Saved);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("copies/Autosave copy of "))));
    EXPECT_TRUE(next.Path.isEmpty());
    EXPECT_FALSE(next.Changed);
}

TEST_F(AutosaveTest, FreqOfOneOrLessCopiesOnEveryTick)
{
    for (int freq : {1, 0, -3}) {
        settings.AutosaveFreq = int16_t(freq);
        EXPECT_EQ(autosave.tick(&project, settings).outcome, Autosave::Outcome::Saved) << freq;
    }
}

TEST_F(AutosaveTest, FailureIsReportedAndLeavesTheProjectAlone)
{
    settings.AutosaveFreq = 1;
    settings.AutosaveDir = unmakeable();
    const Autosave::Report result = autosave.tick(&project, settings);
    EXPECT_EQ(result.outcome, Autosave::Outcome::Failed);
    EXPECT_TRUE(result.message.startsWith(
        QStringLiteral("Cantorelle could not create an Autosave copy of 'Book.sgb'.\n\n")));
    // The opening text with its two line breaks is 61 characters long, so more than 66 means that
    // at least six characters of reason follow it.
    EXPECT_GT(result.message.size(), 66);
    // A failed attempt restarts the count too, so the next one comes after a full period.
    EXPECT_EQ(autosave.AutosaveMinutes, 0);
    EXPECT_EQ(project.Path, dir.filePath(QStringLiteral("Book.sgb")));
    EXPECT_TRUE(project.Changed);

    // No folder at all fails too, rather than writing wherever the program runs.
    settings.AutosaveDir.clear();
    const Autosave::Report noFolder = autosave.tick(&project, settings);
    EXPECT_EQ(noFolder.outcome, Autosave::Outcome::Failed);
    EXPECT_TRUE(noFolder.message.endsWith(QStringLiteral("No autosave folder is set.")));
}

TEST_F(AutosaveTest, TimerTicksEveryMinuteAndNeverNestsAFailure)
{
    settings.AutosaveFreq = 1;
    settings.AutosaveDir = unmakeable();
    // Both getters reach the fixture's live objects. The settings lambda spells out its return
    // type because a deduced one would be a copy.
    AutosaveTimer timer([this] { return &project; },
                        [this]() -> const Settings& { return settings; });
    EXPECT_EQ(timer.timer().interval(), 60000);
    EXPECT_TRUE(timer.timer().isActive());

    // The failure handler's message box runs an event loop; a tick in it is skipped.
    int failures = 0;
    Autosave::Outcome nested{};
    QObject::connect(&timer, &AutosaveTimer::failed, [&](const QString&) {
        ++failures;
        nested = timer.tick().outcome;
    });
    EXPECT_EQ(timer.tick().outcome, Autosave::Outcome::Failed);
    // One failure shows two things: the handler ran, so nested was really set, and the tick inside
    // it did not raise the signal again.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(nested, Autosave::Outcome::Idle);
}

} // namespace
