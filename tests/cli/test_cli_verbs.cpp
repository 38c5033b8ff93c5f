// The batch tool's one argument parser: every verb answers --help with its usage and
// refuses unknown options and wrong argument counts with it.
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using testsupport::CliRun;
using testsupport::runCli;

// Both the listing check and the per-verb checks walk this array, so a verb left out of it gets
// neither.
const char* const kVerbs[] = {
    "adjust-fonts", "export-chordpro", "import", "import-chordpro", "info",
    "make-book",    "make-template",   "pdf",    "resave",          "text",
    "transpose",    "version"};

// The tool's own --help is run once and searched for each verb; then each verb is run twice, with
// --help and with an unknown option. Help must exit with 0, a refusal with 2.
TEST(CliVerbs, EveryVerbHasHelpAndRefusesUnknownOptionsWithItsUsage)
{
    const CliRun list = runCli({QStringLiteral("--help")});
    EXPECT_EQ(list.exitCode, 0);
    for (const char* verb : kVerbs) {
        const QString name = QString::fromLatin1(verb);
        // The expectations below are the same for each verb, so the trace is what tells which one
        // failed.
        SCOPED_TRACE(verb);
        // The spaces around the name make it match as a whole word: "  import " is not satisfied
        // by the entry for import-chordpro, where a hyphen follows.
        EXPECT_TRUE(list.out.contains(QStringLiteral("  ") + name + QLatin1Char(' ')));

        const QString usage = QStringLiteral("usage: cantorelle-cli ") + name;
        const CliRun help = runCli({name, QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(usage)) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(QStringLiteral("-h, --help")));
        // Help that was asked for goes to standard output alone; the refusal below puts the same
        // usage on the error stream.
        EXPECT_TRUE(help.err.isEmpty());

        const CliRun unknown = runCli({name, QStringLiteral("--bogus"), QStringLiteral("x")});
        EXPECT_EQ(unknown.exitCode, 2);
        EXPECT_TRUE(unknown.err.contains(QStringLiteral("Unknown option 'bogus'")))
            << unknown.err.toStdString();
        EXPECT_TRUE(unknown.err.contains(usage));
    }
}

TEST(CliVerbs, WrongArgumentCountsAndMissingValuesShowTheUsage)
{
    // Each row is a full argument list and the verb whose usage must appear. One and three paths
    // for resave lie on either side of the two it takes; a trailing --song or --title lacks its
    // value.
    const struct
    {
        QStringList args;
        const char* usage;
    } cases[] = {
        {{QStringLiteral("resave"), QStringLiteral("a")}, "resave"},
        {{QStringLiteral("resave"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         "resave"},
        {{QStringLiteral("version"), QStringLiteral("extra")}, "version"},
        {{QStringLiteral("make-book"), QStringLiteral("book.sgb")}, "make-book"},
        {{QStringLiteral("info"), QStringLiteral("a.sgb"), QStringLiteral("--song")}, "info"},
        {{QStringLiteral("import"), QStringLiteral("a"), QStringLiteral("b"),
          QStringLiteral("--title")},
         "import"},
    };
    for (const auto& c : cases) {
        const CliRun r = runCli(c.args);
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(
            r.err.contains(QStringLiteral("usage: cantorelle-cli ") + QString::fromLatin1(c.usage)))
            << r.err.toStdString();
    }
    // A required option left out is named.
    const CliRun noTitle =
        runCli({QStringLiteral("import"), QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(noTitle.exitCode, 2);
    EXPECT_TRUE(noTitle.err.contains(QStringLiteral("--title is required")));
}

TEST(CliVerbs, TextWarnsOfReplacedCharactersOrWritesUtf8)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("in.txt"));
    const QString book = dir.filePath(QStringLiteral("book.sgb"));
    ASSERT_TRUE(testsupport::writeFile(source, "G\nUp \xE2\x86\x92 here\n"));
    ASSERT_EQ(runCli({QStringLiteral("import"), source, book, QStringLiteral("--title"),
                      QStringLiteral("Arrow")})
                  .exitCode,
              0);

    const QString out = dir.filePath(QStringLiteral("out.txt"));
    const CliRun cp = runCli({QStringLiteral("text"), book, out});
    // Replacing a character is a warning, so the run still succeeds and writes its file.
    EXPECT_EQ(cp.exitCode, 0) << cp.err.toStdString();
    EXPECT_TRUE(cp.err.contains(QStringLiteral("warning: The song 'Arrow' holds the character "
                                               "'\u2192' (U+2192)")))
        << cp.err.toStdString();
    // The arrow has become a question mark, and the line that went in with LF comes out with CR
    // LF.
    EXPECT_TRUE(testsupport::readFile(out).contains("Up ? here\r\n"));

    // The same output path is used again, so the verb must also accept a file that already exists.
    const CliRun utf8 = runCli({QStringLiteral("text"), book, out, QStringLiteral("--utf8")});
    EXPECT_EQ(utf8.exitCode, 0);
    EXPECT_TRUE(utf8.err.isEmpty()) << utf8.err.toStdString();
    EXPECT_TRUE(testsupport::readFile(out).contains("Up \xE2\x86\x92 here\r\n"));
}

} // namespace
