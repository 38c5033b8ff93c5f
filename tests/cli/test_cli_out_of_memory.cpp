// The batch tool out of memory: a message naming the files and exit status 1,
// never an abort (exit 134) or a crash, wherever the allocation fails.
#include "model/SbProject.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A book of one song of about megabytes of RTF: a layout marker, then chords on
// every line.
QString writeBigBook(const QString& folder, int megabytes)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255"
                                 "\\green0\\blue0;\\red0\\green0\\blue255;}\\f0 "
                                 "\\cf2\\'abD  Layout1\\'bb\\cf0\\par ");
    const QString verse = QStringLiteral("\\cf1\\'8bD\\'9b\\cf0 Find that be morning "
                                         "\\cf1\\'8bGm\\'9b\\cf0 full until sea up,\\par ");
    rtf.reserve(qsizetype(megabytes) << 20);
    while (rtf.size() < (qsizetype(megabytes) << 20))
        rtf += verse;
    rtf += QLatin1Char('}');
    SbProject p;
    // A small song first, so that layout workers run beside the drawing of the big one.
    auto small = std::make_shared<SbSong>();
    small->setTitle(QStringLiteral("Small song"));
    small->setText(QStringLiteral("{\\rtf1\\ansi la la\\par}"));
    p.AddNewSong(small);
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Big song"));
    song->setText(rtf);
    p.AddNewSong(song);
    p.Path = folder + QStringLiteral("/big.sgb");
    EXPECT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
    return p.Path;
}

} // namespace

// Under a 150 MB address-space limit the 12 MB song does not fit (its text and the
// reader's runs; the song is laid out while it is drawn): the failure midway
// through reading it unwinds through the reader and the PDF writer (whose ending
// allocates too) to the message.
TEST(CliOutOfMemory, APdfThatRunsOutOfMemorySaysSoNamingItsFiles)
{
    QTemporaryDir dir;
    writeBigBook(dir.path(), 12);
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral("ulimit -v 150000; exec \"$0\" pdf big.sgb out.pdf"), cliPath()});
    const CliRun r = finishCli(p);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_EQ(r.err, QStringLiteral("cantorelle-cli pdf: there is not enough memory to finish "
                                    "with 'big.sgb', 'out.pdf'.\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
}
