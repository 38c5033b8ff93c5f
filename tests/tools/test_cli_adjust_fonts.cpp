// cantorelle-cli adjust-fonts end to end on a songbook file.
#include "editor/DocumentFormat.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Literals reach Qt as UTF-8, which the chord brackets outside ASCII need.
QString q(const char* s)
{
    return QString::fromUtf8(s);
}

// A song of Times New Roman 18 words with an Arial 14 chord between them.
SongPtr songWithFonts(const QString& title)
{
    // The three inserts fix the ranges the tests query: "Amazing " is 0 to 8, the bracketed chord
    // 8 to 11 and "grace" 11 to 16.
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat words, chord;
    words.setFontFamilies({q("Times New Roman")});
    words.setFontPointSize(18);
    chord.setFontFamilies({q("Arial")});
    chord.setFontPointSize(14);
    c.insertText(q("Amazing "), words);
    c.insertText(q("\u2039G\u203a"), chord);
    c.insertText(q("grace"), words);
    auto song = std::make_shared<SbSong>();
    song->setTitle(title);
    song->setText(rtf::songTextFromDocument(&doc));
    return song;
}

// GoogleTest builds a new fixture per test, so each one gets its own temporary folder and book,
// and changes made by one test can't reach the other.
class CliAdjustFonts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = dir.filePath(q("book.sgb"));
        SbProject p;
        p.Path = path;
        p.AddNewSong(songWithFonts(q("One")));
        p.AddNewSong(songWithFonts(q("Two")));
        // A fatal failure here makes GoogleTest skip the test body, so the command is not run on a
        // book that was never written.
        ASSERT_TRUE(p.Save(false, false));
    }

    // Loads the book from disk on each call, so the answer reflects what the command saved. A
    // range with mixed sizes gives an empty optional, which equals no number, so comparing with
    // 14.0 also proves the range is uniform. The checks are EXPECT because ASSERT needs a function
    // returning void.
    std::optional<double> sizeAt(const QString& title, int start, int end)
    {
        SbProject p;
        p.Path = path;
        EXPECT_TRUE(p.Load());
        QTextDocument doc;
        EXPECT_TRUE(rtf::readSongText(p.Song(title)->Text(), &doc));
        return docformat::fontSize(doc, start, end);
    }

    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(CliAdjustFonts, ChangesEverySongOrOne)
{
    // This run leaves both songs at 14 throughout, and the next one relies on that.
    CliRun run = runCli({q("adjust-fonts"), path, q("--find-name"), q("Times New Roman"),
                         q("--find-size"), q("18"), q("--set-size"), q("14")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, q("2 of 2 songs changed\n"));
    EXPECT_EQ(sizeAt(q("Two"), 0, 8), 14.0);
    EXPECT_EQ(sizeAt(q("Two"), 8, 11), 14.0); // the chord was 14 already, in Arial
    EXPECT_EQ(sizeAt(q("Two"), 11, 16), 14.0);

    // With no name searched, size 14 matches the Arial chord as well as the words, so 0 to 16
    // becomes 20 in one song. The total in the message counts the songs selected, hence 1 of 1.
    run = runCli({q("adjust-fonts"), path, q("--song"), q("One"), q("--find-size"), q("14"),
                  q("--set-size"), q("20"), q("--set-bold"), q("on")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, q("1 of 1 songs changed\n"));
    EXPECT_EQ(sizeAt(q("One"), 0, 16), 20.0);
    EXPECT_EQ(sizeAt(q("Two"), 0, 16), 14.0);
}

TEST_F(CliAdjustFonts, RefusesWhatTheDialogRefuses)
{
    // Taken before the first refused command, to be compared once the whole table has run.
    const QByteArray before = readFile(path);
    struct Row
    {
        QStringList args;
        int exitCode;
        const char* err;
    };
    // Code 2 goes with arguments that are refused for what they say, code 1 with a well-formed
    // request naming a song the book lacks.
    const Row rows[] = {
        {{q("--find-size"), q("12")}, 2, "You have not selected any changes to make."},
        {{q("--find-size"), q("big"), q("--set-size"), q("9")},
         2,
         "You must select a font size to search for."},
        {{q("--set-bold"), q("maybe")}, 2, "--set-bold takes on or off"},
        {{q("--set-color"), q("nocolour")}, 2, "--set-color takes a colour"},
        {{q("--frobnicate"), q("1")}, 2, "Unknown option"},
        {{q("--song"), q("Three"), q("--set-size"), q("9")},
         1,
         "there is no song titled \"Three\""},
    };
    for (const Row& row : rows) {
        const CliRun run = runCli(QStringList{q("adjust-fonts"), path} + row.args);
        EXPECT_EQ(run.exitCode, row.exitCode) << row.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(q(row.err))) << run.err.toStdString();
    }
    EXPECT_EQ(readFile(path), before);
}
