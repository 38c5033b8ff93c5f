// cantorelle-cli pdf on a saved songbook.
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Runs the command-line program's pdf command on a sample songbook and judges it by exit code,
// error text and the PDF it leaves behind. The PDFs are read back with poppler's pdftotext and
// pdfinfo, started as child processes, so both tools must be installed where QProcess can find
// them. Page totals are compared between runs rather than with fixed numbers. Every test has its
// own temporary directory, but some runs reuse one output path, so a PDF must be read before the
// next run replaces it.
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString& text)
{
    // pdftotext ends each page with a form feed, so the feeds give the page count with blank pages
    // included: "a\fb\f" is 2. Empty text, as when the tool did not start, gives 0.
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
    // Rules out a count of 0, with which the comparison with 2 * sheets below could hold for two
    // unreadable PDFs.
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
    // The CRLF ending checks that the carriage return does not become part of the title looked up.
    ASSERT_TRUE(writeFile(list, QByteArrayLiteral("Amazing Grace\r\n")));
    const QString fromFile = dir.filePath(QStringLiteral("file.pdf"));
    ASSERT_EQ(runCli({QStringLiteral("pdf"), book, fromFile, QStringLiteral("--songs-file"), list,
                      QStringLiteral("--no-contents"), QStringLiteral("--no-index")})
                  .exitCode,
              0);
    EXPECT_EQ(pageCount(pdfText(fromFile)), sheets);
}

// The text returned includes a page size entry such as "612 x 792 pts (letter)", which the rows
// below search for.
QString pdfInfo(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// --paper, --landscape, --page-numbers and --keep-stanzas change the PDF of this run,
// never the book.
TEST(CliPdf, PaperAndPageOptions)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("book.sgb"));
    const QByteArray bytes = readFile(testDataPath(QStringLiteral("model/sample.sgb")));
    // Works on a copy, so that the byte comparison further down can detect a write to the book
    // without putting the shared sample at risk.
    ASSERT_TRUE(writeFile(book, bytes));
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    // Sizes are in points, 72 to the inch, width first: 6x9in is 6 * 72 = 432 by 9 * 72 = 648, and
    // 148 mm is 148 / 25.4 * 72 = 419.5, shown as 420. A Letter booklet puts two 612-point pages
    // side by side, hence 1224.
    const struct
    {
        QStringList args;
        const char* size;
    } rows[] = {
        {{}, "612 x 792 pts (letter)"},
        {{QStringLiteral("--paper"), QStringLiteral("a4")}, "595 x 842 pts (A4)"},
        {{QStringLiteral("--paper"), QStringLiteral("A5"), QStringLiteral("--landscape")},
         "595 x 420 pts (A5)"},
        {{QStringLiteral("--paper=legal")}, "612 x 1008 pts"},
        {{QStringLiteral("--paper"), QStringLiteral("6x9in")}, "432 x 648 pts"},
        {{QStringLiteral("--paper"), QStringLiteral("148x210mm")}, "420 x 595 pts"},
        // Imposed: A5 pages on A4 sheets, Letter pages on Tabloid, both landscape.
        {{QStringLiteral("--paper=a5"), QStringLiteral("--booklet")}, "842 x 595 pts (A4)"},
        {{QStringLiteral("--paper=a5"), QStringLiteral("--two-up")}, "842 x 595 pts (A4)"},
        {{QStringLiteral("--booklet")}, "1224 x 792 pts"},
    };
    // The rows also mix "--paper a4" with "--paper=legal", and lower with upper case names, so
    // both forms have to be accepted.
    for (const auto& r : rows) {
        const CliRun run = runCli(QStringList{QStringLiteral("pdf"), book, out} + r.args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(pdfInfo(out).contains(QLatin1String(r.size))) << r.size << "\n"
                                                                  << pdfInfo(out).toStdString();
    }

    const CliRun numbered =
        runCli({QStringLiteral("pdf"), book, out, QStringLiteral("--page-numbers"),
                QStringLiteral("--keep-stanzas")});
    ASSERT_EQ(numbered.exitCode, 0) << numbered.err.toStdString();
    // The feed after the last page would leave an empty final entry, which SkipEmptyParts drops.
    const QStringList pages = pdfText(out).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Entry i is page i + 1 and its number is the last text on the page, so entry 0 must end in
    // "1". Pages holding only white space are not checked but still advance the count.
    for (int i = 0; i < pages.size(); ++i)
        if (!pages[i].trimmed().isEmpty())
            EXPECT_TRUE(pages[i].trimmed().endsWith(QString::number(i + 1))) << i;
    // Compared after all the successful runs, so a change made to the book by any of them would
    // show.
    EXPECT_EQ(readFile(book), bytes);

    const CliRun bad =
        runCli({QStringLiteral("pdf"), book, out, QStringLiteral("--paper"), QStringLiteral("b5")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("'b5'"))) << bad.err.toStdString();
}

// --booklet and --two-up impose the pages two to a sheet side; they exclude each other.
TEST(CliPdf, BookletAndTwoUp)
{
    QTemporaryDir dir;
    const QString book = testDataPath(QStringLiteral("model/sample.sgb"));
    const QString out = dir.filePath(QStringLiteral("x.pdf"));
    ASSERT_EQ(runCli({QStringLiteral("pdf"), book, out}).exitCode, 0);
    // The plain run is the baseline for both layouts and has to be counted before the next run
    // overwrites the file.
    const int pages = pageCount(pdfText(out));
    ASSERT_EQ(runCli({QStringLiteral("pdf"), book, out, QStringLiteral("--two-up")}).exitCode, 0);
    // Two pages share a side and an odd last page takes one alone: 5 pages give (5 + 1) / 2 = 3
    // sides.
    EXPECT_EQ(pageCount(pdfText(out)), (pages + 1) / 2);
    ASSERT_EQ(runCli({QStringLiteral("pdf"), book, out, QStringLiteral("--booklet")}).exitCode, 0);
    // A folded sheet holds four pages and counts as two sides even if one is blank. The division
    // must come first, to round up to whole sheets: 5 pages give 8 / 4 = 2 sheets, so 4 sides.
    EXPECT_EQ(pageCount(pdfText(out)), (pages + 3) / 4 * 2);

    const CliRun both = runCli({QStringLiteral("pdf"), book, dir.filePath(QStringLiteral("y.pdf")),
                                QStringLiteral("--booklet"), QStringLiteral("--two-up")});
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_TRUE(both.err.contains(QStringLiteral("--booklet")) &&
                both.err.contains(QStringLiteral("--two-up")))
        << both.err.toStdString();
    // The refused run gets a file name of its own, because x.pdf already exists from the runs
    // above and could not show that nothing was written.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("y.pdf"))));

    const CliRun help = runCli({QStringLiteral("pdf"), QStringLiteral("--help")});
    EXPECT_TRUE(help.out.contains(QStringLiteral("--booklet")) &&
                help.out.contains(QStringLiteral("--two-up")))
        << help.out.toStdString();
}

TEST(CliPdf, RefusesBadArguments)
{
    QTemporaryDir dir;
    const QString book = testDataPath(QStringLiteral("model/sample.sgb"));
    const QString out = dir.filePath(QStringLiteral("x.pdf"));
    const CliRun unknown = runCli(
        {QStringLiteral("pdf"), book, out, QStringLiteral("--songs"), QStringLiteral("Nope")});
    // A title that is not in the book counts as a bad argument, with exit code 2, like the absent
    // output path and the unknown option below.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Nope")));
    EXPECT_EQ(runCli({QStringLiteral("pdf"), book}).exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("pdf"), book, out, QStringLiteral("--bogus")}).exitCode, 2);
    // For a book that does not exist only failure is required, not a particular exit code.
    EXPECT_NE(
        runCli({QStringLiteral("pdf"), dir.filePath(QStringLiteral("missing.sgb")), out}).exitCode,
        0);
}

} // namespace
