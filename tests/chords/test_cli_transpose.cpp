// cantorelle-cli transpose and info --text, end to end on a songbook file.
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Goes through a QTextDocument because a song stores the text that rtf::songTextFromDocument makes
// of a document, not the plain string.
SongPtr songWith(const QString& title, const QString& plain)
{
    QTextDocument doc;
    doc.setPlainText(plain);
    auto song = std::make_shared<SbSong>();
    song->setTitle(title);
    song->setText(rtf::songTextFromDocument(&doc));
    return song;
}

class CliTranspose : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp makes gtest skip the test body, so the command does not run
        // against a book that could not be written.
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("book.sgb"));
        SbProject project;
        project.AddNewSong(songWith(QStringLiteral("Two keys"),
                                    s("«C  Layout1» ‹Am7/G›la\nla «F  Layout1» ‹Bb›")));
        // The chord stands before the layout marker, so the song does not open with a key and
        // transposing it is refused.
        project.AddNewSong(songWith(QStringLiteral("Unmarked"), s("la ‹C› «C  Layout1»")));
        // Save is given no file name, so Path has to be set before it.
        project.Path = path;
        ASSERT_TRUE(project.Save(false, false)) << project.FileError.toStdString();
    }

    // Reads the book back from disk with a project of its own, so the tests see what the command
    // wrote. A title that is not found leaves the document empty, and the caller's comparison
    // fails.
    QString songText(const QString& title)
    {
        SbProject project;
        project.Path = path;
        EXPECT_TRUE(project.Load()) << project.FileError.toStdString();
        QTextDocument doc;
        if (const SongPtr song = project.Song(title))
            (void)rtf::readSongText(song->Text(), &doc);
        return markup::plainText(&doc);
    }

    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(CliTranspose, TransposesAndSavesTheSong)
{
    const CliRun run =
        runCli({QStringLiteral("transpose"), path, QStringLiteral("--song"),
                QStringLiteral("Two keys"), QStringLiteral("--by"), QStringLiteral("2")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(songText(QStringLiteral("Two keys")),
              s("«D  Layout1» ‹Bm7/A›la\nla «G  Layout1» ‹C›"));

    // Two semitones down undo the two up: G returns to F, and C to Bb with its flat. Here --by
    // comes before --song, and its value starts with a dash yet must be read as an amount.
    const CliRun back =
        runCli({QStringLiteral("transpose"), path, QStringLiteral("--by"), QStringLiteral("-2"),
                QStringLiteral("--song"), QStringLiteral("Two keys")});
    EXPECT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(songText(QStringLiteral("Two keys")),
              s("«C  Layout1» ‹Am7/G›la\nla «F  Layout1» ‹Bb›"));
}

TEST_F(CliTranspose, RefusalsLeaveTheFileAlone)
{
    // Taken before three refused runs and compared once after them, so a byte changed by one of
    // the three would show.
    const QByteArray before = readFile(path);
    const CliRun unmarked =
        runCli({QStringLiteral("transpose"), path, QStringLiteral("--song"),
                QStringLiteral("Unmarked"), QStringLiteral("--by"), QStringLiteral("1")});
    EXPECT_EQ(unmarked.exitCode, 1);
    EXPECT_TRUE(unmarked.err.contains(QLatin1String(
        "The song must have a chord layout (key) marker at the beginning of the song.")));

    const CliRun missing =
        runCli({QStringLiteral("transpose"), path, QStringLiteral("--song"), QStringLiteral("Nope"),
                QStringLiteral("--by"), QStringLiteral("1")});
    EXPECT_EQ(missing.exitCode, 1);
    const CliRun badAmount =
        runCli({QStringLiteral("transpose"), path, QStringLiteral("--song"),
                QStringLiteral("Two keys"), QStringLiteral("--by"), QStringLiteral("up")});
    // An amount that is not a number gives 2, while a song that is absent or cannot be transposed
    // gives 1.
    EXPECT_EQ(badAmount.exitCode, 2);
    EXPECT_EQ(readFile(path), before);
}

TEST_F(CliTranspose, InfoTextGivesEachSongsPlainText)
{
    const CliRun run = runCli({QStringLiteral("info"), QStringLiteral("--text"), path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray songs =
        QJsonDocument::fromJson(run.out.toUtf8()).object().value(QLatin1String("songs")).toArray();
    // Stops on a wrong count, since the lines below index both songs.
    ASSERT_EQ(songs.size(), 2);
    EXPECT_EQ(songs[0].toObject().value(QLatin1String("text")).toString(),
              s("«C  Layout1» ‹Am7/G›la\nla «F  Layout1» ‹Bb›"));
    EXPECT_EQ(songs[1].toObject().value(QLatin1String("text")).toString(),
              s("la ‹C› «C  Layout1»"));

    const CliRun plain = runCli({QStringLiteral("info"), path});
    EXPECT_FALSE(plain.out.contains(QLatin1String("\"text\"")));
}
