// The chord display options of the batch tool, read back from the PDF with
// pdftotext -bbox and from the text export.
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "support/PdfWords.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using testsupport::runCli;

namespace {

using Word = testsupport::PdfWord;
using testsupport::readPdfWords;

// The word standing in the chord row right above a lyric word, starting where it starts.
const Word* chordAbove(const std::vector<Word>& words, const Word& lyric)
{
    // Y grows down the page, so a chord's yMax is its lower edge. A candidate may overlap the
    // lyric's top by at most 1 point, must end less than 12 points above it and must start within
    // 0.5 points of its left edge. Among several the lowest wins.
    const Word* nearest = nullptr;
    for (const Word& w : words)
        if (w.yMax <= lyric.yMin + 1 && lyric.yMin - w.yMax < 12 &&
            std::abs(w.xMin - lyric.xMin) < 0.5 && (!nearest || w.yMax > nearest->yMax))
            nearest = &w;
    // Null when no word qualifies, so callers must test it. Otherwise it points into the caller's
    // vector, which has to outlive it.
    return nearest;
}

// Saves a one-song book to a temporary directory before each test, so the tests exercise the batch
// tool on a real file and judge only what it writes, its exit code and its error text.
class CliChordDisplay : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString book;

    void SetUp() override
    {
        QTextDocument doc;
        doc.setPlainText(
            QString::fromUtf8("\u00abA  Main\u00bb\u2039A\u203aAmazing \u2039D\u203agrace, "
                              "how \u2039E7\u203asweet the sound\n"));
        auto song = std::make_shared<SbSong>();
        song->setTitle(QStringLiteral("Amazing Grace"));
        song->setText(rtf::songTextFromDocument(&doc));
        SbProject proj;
        proj.AddNewSong(song);
        book = dir.filePath(QStringLiteral("book.sgb"));
        // Save is given no file name, so the path has to be set first; the tool later opens the
        // same path.
        proj.Path = book;
        // A fatal failure in SetUp keeps the test body from running without a book.
        ASSERT_TRUE(proj.Save(false, false)) << proj.FileError.toStdString();
    }
    // Leaves out the contents and the index, so their words cannot be mistaken for those of the
    // song sheet. Repeated calls overwrite the same out.pdf, which works because the words are
    // read before returning.
    std::vector<Word> pdf(const QStringList& options)
    {
        const QString out = dir.filePath(QStringLiteral("out.pdf"));
        const auto r =
            runCli(QStringList{QStringLiteral("pdf"), book, out, QStringLiteral("--no-contents"),
                               QStringLiteral("--no-index")} +
                   options);
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void.
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return readPdfWords(out);
    }
};

} // namespace

TEST_F(CliChordDisplay, CapoShapesStandAboveTheSameSyllablesWithTheSoundingChordBeside)
{
    const auto plain = pdf({});
    const auto capo =
        pdf({QStringLiteral("--capo"), QStringLiteral("2"), QStringLiteral("--capo-both"),
             QStringLiteral("--diagrams"), QStringLiteral("guitar")});
    // A capo on fret 2 raises the sound by two semitones, so the shapes lie two below the sounding
    // chords: A is played as G, D as C and E7 as D7.
    const struct
    {
        const char* lyric;
        const char* sounding;
        const char* shape;
    } cases[] = {{"Amazing", "A", "G"}, {"grace,", "D", "C"}, {"sweet", "E7", "D7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lyric);
        // The last such word: the title says "Amazing" too.
        auto find = [&](const std::vector<Word>& words) -> const Word* {
            const Word* found = nullptr;
            for (const Word& w : words)
                if (w.text == QLatin1String(c.lyric))
                    found = &w;
            return found;
        };
        const Word* plainLyric = find(plain);
        const Word* capoLyric = find(capo);
        ASSERT_TRUE(plainLyric && capoLyric);
        // The lyrics keep their columns; the diagrams push them down the page.
        EXPECT_NEAR(plainLyric->xMin, capoLyric->xMin, 0.01);
        EXPECT_GT(capoLyric->yMin, plainLyric->yMin + 40);
        const Word* before = chordAbove(plain, *plainLyric);
        const Word* after = chordAbove(capo, *capoLyric);
        ASSERT_TRUE(before && after);
        EXPECT_EQ(before->text, QLatin1String(c.sounding));
        EXPECT_EQ(after->text, QLatin1String(c.shape));
        // The sounding chord, smaller, on the same row right after the shape.
        bool beside = false;
        // The sounding chord must start within 30 points to the right of the shape, end within 3
        // points of its lower edge and have a lower box, which tells it from a chord of full size.
        for (const Word& w : capo)
            if (w.text == QLatin1String(c.sounding) && w.xMin > after->xMin &&
                w.xMin - after->xMin < 30 && std::abs(w.yMax - after->yMax) < 3 &&
                (w.yMax - w.yMin) < (after->yMax - after->yMin))
                beside = true;
        EXPECT_TRUE(beside);
    }
    // The note's text is split at spaces into separate words, so "Capo" is looked for without its
    // fret number.
    bool note = false;
    for (const Word& w : capo)
        note = note || w.text == QLatin1String("Capo");
    EXPECT_TRUE(note);
}

TEST_F(CliChordDisplay, TextExportWritesNumbersAndRefusesBadValues)
{
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    auto r = runCli({QStringLiteral("text"), book, out, QStringLiteral("--chords"),
                     QStringLiteral("--notation"), QStringLiteral("nashville"),
                     QStringLiteral("--transpose"), QStringLiteral("-2")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Transposing moves key and chords together, so the numbers stay those of A, D and E7 in A.
    // The spacing is exact: "grace," starts at column 8 and "sweet" at 19, so ten spaces follow
    // the one-character "4".
    EXPECT_TRUE(testsupport::readFile(out).contains("1       4" + QByteArray(10, ' ') +
                                                    "57 \r\nAmazing grace, how sweet"));
    r = runCli({QStringLiteral("text"), book, out, QStringLiteral("--chords"),
                QStringLiteral("--transpose"), QStringLiteral("-2")});
    // Stops here on failure, because out would still hold the previous export and the next check
    // would read that.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(testsupport::readFile(out).contains("G       C" + QByteArray(10, ' ') + "D7 \r\n"));

    // One bad value per option: a fret out of range, a transposition that is not a number, and two
    // unknown names. Each must end with exit code 2 and an error message.
    for (const QStringList& bad :
         {QStringList{QStringLiteral("--capo"), QStringLiteral("12")},
          QStringList{QStringLiteral("--transpose"), QStringLiteral("x")},
          QStringList{QStringLiteral("--notation"), QStringLiteral("solfege")},
          QStringList{QStringLiteral("--diagrams"), QStringLiteral("banjo")}}) {
        r = runCli(QStringList{QStringLiteral("pdf"), book, dir.filePath(QStringLiteral("x.pdf"))} +
                   bad);
        EXPECT_EQ(r.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
}
