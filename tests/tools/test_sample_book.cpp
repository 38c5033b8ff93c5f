// The sample songbook in data/samples: what it must show off, and that it is the one
// its sources make.
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Loads the finished book and reads each song's stored text back into a document, so the checks
// see what the editor's reader would give.
TEST(SampleBook, HoldsChordsKeysBreaksAndParagraphFormats)
{
    SbProject book;
    book.Path = testsupport::appDataPath(QStringLiteral("samples/sample.sgb"));
    ASSERT_TRUE(book.Load()) << book.FileError.toStdString();
    EXPECT_GE(book.SongCount(), 10);

    QSet<QString> keys;
    // Gathered over the whole book: one song with a page break, a centred or an indented paragraph
    // is enough.
    bool pageBreak = false, centred = false, indented = false;
    for (const SongPtr& song : book.Songs()) {
        SCOPED_TRACE(song->Title().toStdString());
        EXPECT_FALSE(song->Copyright().isEmpty());
        QTextDocument doc;
        ASSERT_TRUE(rtf::readSongText(song->Text(), &doc));
        const QString text = doc.toPlainText();
        EXPECT_TRUE(text.contains(QChar(markup::ChordOpen)));
        const auto first =
            markup::layoutMarkerAt(text, text.indexOf(QChar(markup::LayoutOpen)) + 1);
        // Needed besides the loop below, which would run zero times and pass for a song without a
        // layout marker.
        ASSERT_TRUE(first.has_value());
        // The ++p steps past the bracket just found; without it indexOf would return the same
        // place again and the loop would not end.
        for (qsizetype p = 0; (p = text.indexOf(QChar(markup::LayoutOpen), p)) >= 0; ++p) {
            const auto marker = markup::layoutMarkerAt(text, p + 1);
            ASSERT_TRUE(marker.has_value());
            EXPECT_TRUE(book.LayoutExists(marker->layoutTitle))
                << marker->layoutTitle.toStdString();
            keys.insert(marker->keyName);
        }
        pageBreak |= text.contains(QChar(markup::PageBreak));
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            centred |= b.blockFormat().alignment() == Qt::AlignHCenter;
            indented |= b.blockFormat().leftMargin() > 0;
        }
    }
    EXPECT_GE(keys.size(), 2);
    EXPECT_TRUE(pageBreak);
    EXPECT_TRUE(centred);
    EXPECT_TRUE(indented);
}

// Builds the book anew in a temporary directory with the command-line program and compares it with
// the stored one, so a change to the sources, the layouts or the writer shows up here.
TEST(SampleBook, IsWhatItsSourcesMake)
{
    QTemporaryDir dir;
    const QDir sources(testsupport::appDataPath(QStringLiteral("samples/src")));
    QStringList args = {
        QStringLiteral("make-book"),
        dir.filePath(QStringLiteral("sample.sgb")),
        QStringLiteral("--title"),
        QStringLiteral("Sample Songbook"),
        QStringLiteral("--footer"),
        QStringLiteral("Cantorelle sample songbook: traditional and public-domain songs"),
        QStringLiteral("--layouts"),
        testsupport::appDataPath(QStringLiteral("layout-template.txt"))};
    // Sorted by name, so the songs are passed in the same order whatever order the file system
    // lists them in.
    for (const QString& name :
         sources.entryList({QStringLiteral("*.song")}, QDir::Files, QDir::Name))
        args << sources.filePath(name);
    QProcess p;
    p.start(testsupport::cliPath(), args);
    // False also when the program can't be started, so the exit code is read just after a finished
    // run.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    // Compares whole files, which asks make-book to give identical bytes for identical input.
    // Comparing inside EXPECT_TRUE keeps the books' contents out of a failure message.
    EXPECT_TRUE(
        testsupport::readFile(dir.filePath(QStringLiteral("sample.sgb"))) ==
        testsupport::readFile(testsupport::appDataPath(QStringLiteral("samples/sample.sgb"))))
        << "data/samples/sample.sgb is out of date: run scripts/make-sample.sh";
}

} // namespace
