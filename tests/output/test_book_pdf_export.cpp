// The book PDF's progress reports, cancelling and atomic replacement of the file.
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "output/BookPdf.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Builds a small in-memory book of one-line songs, numbered from 1 but titled from "Song 0", for
// the tests below to export. Each test passes it to writeBookPdf and judges the outcome by the
// returned result, by what the progress callback saw and by what is on disk afterwards. The tests
// share no state: those that write files do so in a temporary directory of their own.
SbProject book(int songs)
{
    SbProject p;
    for (int i = 0; i < songs; ++i) {
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Verse %1 of the song").arg(i));
        auto s = std::make_shared<SbSong>();
        s->setTitle(QStringLiteral("Song %1").arg(i));
        s->setText(rtf::songTextFromDocument(&doc));
        s->setSongIndex(int16_t(i + 1));
        p.AddNewSong(s);
    }
    return p;
}

TEST(BookPdfExport, ProgressCountsEveryPartInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.pdf"));
    BookPdfOptions options;
    options.overheads = true;
    QStringList seen;
    options.progress = [&](int done, int total, const QString& song) {
        // Contents and index count one each, and the three songs count twice, as sheet and as
        // overhead: 8 parts.
        EXPECT_EQ(total, 2 + 3 * 2);
        // Checked before the append, so done is the number of parts already reported, running from
        // 0 to 7.
        EXPECT_EQ(done, seen.size());
        seen.append(song);
        return true;
    };
    const Result<BookPdfResult> r = writeBookPdf(book(3), path, options);
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_FALSE(r->cancelled);
    // The contents and the index report an empty song name.
    EXPECT_EQ(seen, (QStringList{QString(), QStringLiteral("Song 0"), QStringLiteral("Song 1"),
                                 QStringLiteral("Song 2"), QStringLiteral("Song 0"),
                                 QStringLiteral("Song 1"), QStringLiteral("Song 2"), QString()}));
    EXPECT_TRUE(testsupport::readFile(path).startsWith("%PDF"));
}

TEST(BookPdfExport, CancelKeepsTheOldFileAndLeavesNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("book.pdf"));
    ASSERT_TRUE(testsupport::writeFile(path, "the old file"));
    BookPdfOptions options;
    int calls = 0;
    // Returns true twice and false on the third call; the count staying at 3 shows that no call
    // follows the refusal.
    options.progress = [&](int, int, const QString&) { return ++calls < 3; };
    const Result<BookPdfResult> r = writeBookPdf(book(5), path, options);
    // Cancelling is a successful result with its flag set, not an error.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->cancelled);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(testsupport::readFile(path), QByteArray("the old file"));
    // Hidden files are listed too, so a leftover with a dot name would also fail this.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("book.pdf")});
}

TEST(BookPdfExport, AFolderThatCannotBeWrittenIsReportedWithThePath)
{
    const QString path = QStringLiteral("/nonexistent-folder/book.pdf");
    const Result<BookPdfResult> r = writeBookPdf(book(1), path, BookPdfOptions{});
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.error().contains(path)) << r.error().toStdString();
}

} // namespace
