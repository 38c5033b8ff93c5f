// ChordPro files in unusual shapes: an export into a folder that stops part way
// says which files it wrote, and a file with a UTF-32 byte-order mark is read.
#include "model/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "tools/ChordPro.h"
#include "tools/ChordProFiles.h"
#include "tools/ExportStopNote.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(ExportStopped, AFolderExportThatStopsSaysHowManyFilesItWroteAndWhich)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("book.sgb"));
    writeProject(
        book, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    const QString out = dir.filePath(QStringLiteral("out"));
    struct Case
    {
        const char* blocked; // a folder where this song's file goes
        QString note;
    } cases[] = {
        {"0003-C.cho",
         QStringLiteral("2 of 4 files were written into '%1' before the export stopped: "
                        "0001-A.cho to 0002-B.cho, the first 2 songs of the book.")
             .arg(out)},
        {"0002-B.cho",
         QStringLiteral("1 of 4 files was written into '%1' before the export stopped: "
                        "0001-A.cho.")
             .arg(out)},
        {"0001-A.cho", QStringLiteral("No file was written into '%1'.").arg(out)},
    };
    for (const Case& c : cases) {
        QDir(out).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(out + QLatin1Char('/') + QLatin1String(c.blocked)));
        const CliRun run = runCli({QStringLiteral("export-chordpro"), book, out});
        EXPECT_EQ(run.exitCode, 1) << c.blocked;
        EXPECT_TRUE(run.err.contains(c.note)) << c.blocked << ": " << run.err.toStdString();
    }
    // An export that went through, or into one file, has nothing to add.
    const SbProject p = loaded(book);
    EXPECT_EQ(exportnote::writtenBeforeStop(p, out, chordpro::ExportResult{}), QString());
    chordpro::ExportResult failed;
    failed.ok = false;
    EXPECT_EQ(exportnote::writtenBeforeStop(p, dir.filePath(QStringLiteral("all.cho")), failed),
              QString());
}

TEST(ChordProBom, FilesWithAUtf32ByteOrderMarkAreRead)
{
    const QString text = QStringLiteral("{title: Caf\u00e9 \U0001F3B5}\n[Am]D\u00e9j\u00e0 vu\n");
    for (const QStringConverter::Encoding e :
         {QStringConverter::Utf32LE, QStringConverter::Utf32BE, QStringConverter::Utf16LE,
          QStringConverter::Utf16BE, QStringConverter::Utf8}) {
        QStringEncoder encoder(e, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encoder(text);
        EXPECT_EQ(chordpro::decode(bytes), text) << QStringConverter::nameForEncoding(e);
    }
}
