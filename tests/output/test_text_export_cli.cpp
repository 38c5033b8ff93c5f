// The text and import verbs of the batch tool, end to end through real project files.
#include "model/SbProject.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::CliRun;
using testsupport::runCli;

// Gives each test a temporary folder of its own, removed with the fixture, so no test finds
// another's books or text files.
class TextVerbs : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    void SetUp() override
    {
        SbProject probe;
        probe.Path = path("probe.sgb");
        // Only this one message skips the test. If saving fails for another reason, the test runs
        // and shows the failure itself.
        if (!probe.Save(false, false) && probe.FileError == QLatin1String("Not implemented."))
            GTEST_SKIP() << "project files cannot be saved yet";
    }
};

TEST_F(TextVerbs, ImportThenExportBothModes)
{
    ASSERT_TRUE(testsupport::writeFile(path("in.txt"), "C     G\r\nHello my friend\n"));
    // The empty first line stands where the chord line would, so the words below it are taken as
    // lyrics. The input is UTF-8, while the export further down writes the accented letter as the
    // single byte E9.
    ASSERT_TRUE(testsupport::writeFile(path("in2.txt"), "\nCaf\xC3\xA9 song\r\n"));
    const QString book = path("book.sgb");

    CliRun r =
        runCli({QStringLiteral("import"), path("in.txt"), book, QStringLiteral("--title"),
                QStringLiteral("Hello"), QStringLiteral("--copyright"), QStringLiteral("Trad.")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Titles are compared without regard to case, so HELLO is refused, and the message names the
    // title already in the book. "Second" then becomes song 2, as the export shows.
    r = runCli({QStringLiteral("import"), path("in2.txt"), book, QStringLiteral("--title"),
                QStringLiteral("HELLO")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(
        r.err.contains(QStringLiteral("This project already contains a song titled 'Hello'.")));
    r = runCli({QStringLiteral("import"), path("in2.txt"), book, QStringLiteral("--title"),
                QStringLiteral("Second")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    r = runCli({QStringLiteral("text"), book, path("chords.txt"), QStringLiteral("--chords")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray chords = testsupport::readFile(path("chords.txt"));
    EXPECT_TRUE(chords.startsWith("Document exported from the Cantorelle songbook '"));
    EXPECT_TRUE(chords.contains("1.  Hello\r\nC     G \r\nHello my friend\r\n\r\n\r\nTrad.\r\n"))
        << chords.constData();
    EXPECT_TRUE(chords.contains("2.  Second\r\n\r\nCaf\xE9 song\r\n")) << chords.constData();

    // Without --chords the same book gives the lyrics alone, with no chord lines.
    r = runCli({QStringLiteral("text"), book, path("lyrics.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(testsupport::readFile(path("lyrics.txt"))
                    .contains("1.  Hello\r\nHello my friend\r\n\r\n\r\nTrad.\r\n"));
}

TEST_F(TextVerbs, RefusalsAndUsage)
{
    // An incomplete command line gives exit code 2, here for a missing title and a missing output
    // file. A complete command that fails gives 1.
    EXPECT_EQ(runCli({QStringLiteral("import"), path("in.txt"), path("b.sgb")}).exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("text"), path("b.sgb")}).exitCode, 2);
    const CliRun missing = runCli({QStringLiteral("text"), path("missing.sgb"), path("out.txt")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Cantorelle could not open the project file.")))
        << missing.err.toStdString();
    // The failed export must not leave an empty output file behind.
    EXPECT_FALSE(QFile::exists(path("out.txt")));

    ASSERT_TRUE(testsupport::writeFile(path("in.txt"), "G\nla\n"));
    // The title is given but empty, so this counts as a refusal with code 1, not as wrong usage,
    // and no book is created.
    const CliRun empty = runCli({QStringLiteral("import"), path("in.txt"), path("b.sgb"),
                                 QStringLiteral("--title"), QString()});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_TRUE(empty.err.contains(QStringLiteral("You must enter a song title")));
    EXPECT_FALSE(QFile::exists(path("b.sgb")));
}

} // namespace
