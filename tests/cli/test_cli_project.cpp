// cantorelle-cli info, resave and make-template.
#include "model/Paths.h"
#include "model/SbProject.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Runs the batch tool's info, resave and make-template on a sample songbook and on small files in
// scratch folders, and checks exit status, both output streams and the files written. The info
// tests parse the JSON from standard output, while the other verbs are judged by comparing bytes
// or by loading the result with SbProject. Tests that write use a temporary folder of their own,
// so they depend on no order.
QString sample()
{
    return testDataPath(QStringLiteral("model/sample.sgb"));
}

} // namespace

TEST(CliProject, InfoSummarisesTheSongbook)
{
    const CliRun r = runCli({QStringLiteral("info"), sample()});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Output that is not JSON gives an empty object here, not an error, so it would show up as
    // failed value checks below.
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o[QStringLiteral("title")].toString(), QStringLiteral("Hymns & Carols"));
    EXPECT_EQ(o[QStringLiteral("settings")][QStringLiteral("leftMargin")].toDouble(), 0.75);
    EXPECT_EQ(o[QStringLiteral("settings")][QStringLiteral("chordSpace")].toDouble(), 0.2);
    EXPECT_EQ(o[QStringLiteral("fonts")][QStringLiteral("contentsHeading")][QStringLiteral("name")]
                  .toString(),
              QStringLiteral("Georgia"));

    const QJsonArray layouts = o[QStringLiteral("layouts")].toArray();
    ASSERT_EQ(layouts.size(), 3);
    EXPECT_EQ(layouts[0][QStringLiteral("chords")].toArray().size(), 51);
    // The chord is printed in its coded form between the marks U+2039 and U+203A, not as a chord
    // name.
    EXPECT_EQ(layouts[0][QStringLiteral("chords")][1].toString(),
              QStringLiteral("\u2039~102\u203Am"));
    EXPECT_EQ(layouts[1][QStringLiteral("link")][QStringLiteral("title")].toString(),
              QStringLiteral("Minor master"));
    // The key must be present with an explicit null: a missing key would read as undefined, for
    // which isNull() is false.
    EXPECT_TRUE(layouts[0][QStringLiteral("link")].isNull());

    const QJsonArray songs = o[QStringLiteral("songs")].toArray();
    ASSERT_EQ(songs.size(), 3);
    const QJsonObject psalm = songs[1].toObject();
    // Song numbers start at 1 and array indexes at 0, so songs[1] carries number 2.
    EXPECT_EQ(psalm[QStringLiteral("number")].toInt(), 2);
    EXPECT_EQ(psalm[QStringLiteral("title")].toString(),
              QStringLiteral("K\u00f6nig \u2013 Psalm 23"));
    EXPECT_EQ(psalm[QStringLiteral("rtfSize")].toInt(),
              readFile(testDataPath(QStringLiteral("model/song-b.rtf"))).size());
    EXPECT_EQ(psalm[QStringLiteral("link")][QStringLiteral("project")].toString(),
              QStringLiteral("/srv/songs/master.sgb"));
    EXPECT_EQ(songs[0][QStringLiteral("copyright")].toString(),
              QStringLiteral("\u00a9 1998 Mara Voss"));
}

TEST(CliProject, InfoIsWrittenAsTheIndentedDocumentSongBySong)
{
    // The songs are written one at a time; the whole is still what the document
    // gives, byte for byte.
    for (const QString& option : {QStringLiteral("--text"), QString()}) {
        QStringList args{QStringLiteral("info"), sample()};
        // The empty entry stands for a run without the option; passing it on would hand the tool
        // an empty argument.
        if (!option.isEmpty())
            args << option;
        const CliRun r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QByteArray out = r.out.toUtf8();
        // Parsing and writing again puts the text into Qt's own form, with sorted keys and its
        // indentation, so a key out of order or a stray space in the tool's output breaks the
        // equality.
        EXPECT_EQ(out, QJsonDocument::fromJson(out).toJson(QJsonDocument::Indented));
    }
}

TEST(CliProject, ResaveGivesTheSameBytes)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("copy.sgb"));
    const CliRun r = runCli({QStringLiteral("resave"), sample(), out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Comparing bytes and not loaded fields also catches data that the reader drops or the writer
    // changes.
    EXPECT_EQ(readFile(out), readFile(sample()));
}

TEST(CliProject, BadFilesExitWithTheReason)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.sgb"));
    // The file exists and can be read, so the refusal has to come from its content.
    writeFile(bad, "/zelvo Software/Cantorelle/ and more");
    const QString missing = dir.filePath(QStringLiteral("missing.sgb"));
    struct Case
    {
        QStringList args;
        // A fragment looked for in standard error, so the text around it may change freely.
        const char* error;
    } cases[] = {
        {{QStringLiteral("info"), bad}, "Invalid file format."},
        {{QStringLiteral("info"), missing}, "File does not exist."},
        {{QStringLiteral("resave"), missing, dir.filePath(QStringLiteral("x.sgb"))},
         "File does not exist."},
        {{QStringLiteral("resave"), sample(), dir.filePath(QStringLiteral("no/such/folder.sgb"))},
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.error;
        EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
        // A failed run must leave standard output empty, so that a caller piping it never takes
        // half a result for a whole one.
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(CliProject, MakeTemplateBuildsLayoutsFromText)
{
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("t.txt"));
    const QString out = dir.filePath(QStringLiteral("t.tpl"));
    writeFile(src, "# two layouts\n[First]\nkey C\nnarrow C - Em\nwide Am7/G Fmaj7/A G7sus4 "
                   "Dm9\n\n[Second]\n");
    const CliRun r = runCli({QStringLiteral("make-template"), src, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    SbProject p;
    p.Path = out;
    ASSERT_TRUE(p.Load());
    ASSERT_EQ(p.LayoutCount(), 2);
    const LayoutPtr first = p.Layout(0);
    // The source names its chords in C, so the same key is set before they are read back as typed.
    first->setKey(QStringLiteral("C"));
    EXPECT_EQ(first->Chord(0), QStringLiteral("C"));
    // The '-' in the narrow row leaves button 1 empty but still takes its place, which is why Em
    // lands on button 2.
    EXPECT_TRUE(first->CodedChord(1).isEmpty());
    EXPECT_EQ(first->Chord(2), QStringLiteral("Em"));
    // Wide buttons in reading order: 36, 37, 35, then 39.
    EXPECT_EQ(first->Chord(36), QStringLiteral("Am7/G"));
    EXPECT_EQ(first->Chord(37), QStringLiteral("Fmaj7/A"));
    EXPECT_EQ(first->Chord(35), QStringLiteral("G7sus4"));
    EXPECT_EQ(first->Chord(39), QStringLiteral("Dm9"));

    writeFile(src, "[A]\nkey C\nnarrow C\nfancy D\n");
    const CliRun bad = runCli({QStringLiteral("make-template"), src, out});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains("line 4: unknown keyword 'fancy'")) << bad.err.toStdString();
}

TEST(CliProject, ShippedTemplateIsBuiltFromItsSource)
{
    QTemporaryDir dir;
    const QString repoData = testDataPath(QStringLiteral("../../data"));
    const QString out = dir.filePath(QStringLiteral("layout.tpl"));
    const CliRun r = runCli(
        {QStringLiteral("make-template"), repoData + QStringLiteral("/layout-template.txt"), out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Editing the source text without rebuilding the shipped template fails here, and the message
    // gives the command to run.
    EXPECT_EQ(readFile(out), readFile(repoData + QStringLiteral("/layout.tpl")))
        << "run: cantorelle-cli make-template data/layout-template.txt data/layout.tpl";

    SbProject p;
    p.Path = out;
    ASSERT_TRUE(p.Load());
    ASSERT_EQ(p.LayoutCount(), 3);
    const LayoutPtr major = p.Layout(QStringLiteral("Major key"));
    const LayoutPtr minor = p.Layout(QStringLiteral("Minor key"));
    // The layouts are looked up by title, so renaming one in the source stops the test here,
    // before a null pointer is used.
    ASSERT_TRUE(major && minor);
    major->setKey(QStringLiteral("D"));
    EXPECT_EQ(major->Chord(1), QStringLiteral("Em"));
    EXPECT_EQ(major->Chord(36), QStringLiteral("Bm7/A")); // first wide button
    // The key is plain E; the minor quality of Em comes from the layout's own chords.
    minor->setKey(QStringLiteral("E"));
    EXPECT_EQ(minor->Chord(0), QStringLiteral("Em"));
    EXPECT_EQ(minor->Chord(7), QStringLiteral("D"));
}
