// cantorelle-cli pdf on a saved songbook.
#include "support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString& text)
{
    return int(text.count(QLatin1Char('\f')));
}

TEST(CliPdf, WritesTheBookAndHonoursItsOptions)
{
    QTemporaryDir dir;
    const QString book = testDataPath(QStringLiteral("model/sample.sgb"));
    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    ASSERT_EQ(runCli({QStringLiteral("pdf"), book, all}).exitCode, 0);
    const QString whole = pdfText(all);
    EXPECT_TRUE(whole.contains(QStringLiteral("Amazing Grace")));
    EXPECT_TRUE(
        whole.contains(QStringLiteral("Document created with Cantorelle by Zelvo Software")));

    // One song, no lists: fewer pages; with its overhead beside it, twice as many.
    const QString one = dir.filePath(QStringLiteral("one.pdf"));
    ASSERT_EQ(runCli({QStringLiteral("pdf"), book, one, QStringLiteral("--songs"),
                      QStringLiteral("Amazing Grace"), QStringLiteral("--no-contents"),
                      QStringLiteral("--no-index")})
                  .exitCode,
              0);
    const int sheets = pageCount(pdfText(one));
    EXPECT_GE(sheets, 1);
    EXPECT_LT(sheets, pageCount(whole));
    const QString both = dir.filePath(QStringLiteral("both.pdf"));
    ASSERT_EQ(runCli({QStringLiteral("pdf"), book, both, QStringLiteral("--songs"),
                      QStringLiteral("Amazing Grace"), QStringLiteral("--no-contents"),
                      QStringLiteral("--no-index"), QStringLiteral("--with-overheads")})
                  .exitCode,
              0);
    EXPECT_EQ(pageCount(pdfText(both)), 2 * sheets);

    // The same choice from a file of titles, one a line.
    const QString list = dir.filePath(QStringLiteral("titles.txt"));
    ASSERT_TRUE(writeFile(list, QByteArrayLiteral("Amazing Grace\r\n")));
    const QString fromFile = dir.filePath(QStringLiteral("file.pdf"));
    ASSERT_EQ(runCli({QStringLiteral("pdf"), book, fromFile, QStringLiteral("--songs-file"), list,
                      QStringLiteral("--no-contents"), QStringLiteral("--no-index")})
                  .exitCode,
              0);
    EXPECT_EQ(pageCount(pdfText(fromFile)), sheets);
}

TEST(CliPdf, RefusesBadArguments)
{
    QTemporaryDir dir;
    const QString book = testDataPath(QStringLiteral("model/sample.sgb"));
    const QString out = dir.filePath(QStringLiteral("x.pdf"));
    const CliRun unknown = runCli(
        {QStringLiteral("pdf"), book, out, QStringLiteral("--songs"), QStringLiteral("Nope")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Nope")));
    EXPECT_EQ(runCli({QStringLiteral("pdf"), book}).exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("pdf"), book, out, QStringLiteral("--bogus")}).exitCode, 2);
    EXPECT_NE(
        runCli({QStringLiteral("pdf"), dir.filePath(QStringLiteral("missing.sgb")), out}).exitCode,
        0);
}

} // namespace
