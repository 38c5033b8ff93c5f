// A set list as one PDF: `cantorelle-cli pdf --set NAME` prints its songs in its
// order, each with its own transposition and capo, read back with pdftotext.
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using testsupport::runCli;

namespace {

SongPtr chordSong(const QString& title, const QString& chord)
{
    QTextDocument doc;
    doc.setPlainText(
        QString::fromUtf8("\u00abA  Main\u00bb\u2039%1\u203aWords of %2\n").arg(chord, title));
    auto song = std::make_shared<SbSong>();
    song->setTitle(title);
    song->setText(rtf::songTextFromDocument(&doc));
    return song;
}

// The text of each page of a PDF.
QStringList pageTexts(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

class SetListPdf : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString book;
    QString out;

    void SetUp() override
    {
        SbProject p;
        p.AddNewSong(chordSong(QStringLiteral("Alpha"), QStringLiteral("A")));
        p.AddNewSong(chordSong(QStringLiteral("Bravo"), QStringLiteral("E")));
        p.AddNewSong(chordSong(QStringLiteral("Charlie"), QStringLiteral("E")));
        p.Song(1)->setCapo(3);
        // Bravo twice: once up two semitones, once as it stands with its own capo;
        // Alpha with a capo at 2 for the night.
        p.setSetLists(
            {{QStringLiteral("Late show"),
              {{p.Song(1), 2, 0}, {p.Song(0), 0, 2}, {p.Song(1), 0, SetListEntry::SongCapo}},
              {}},
             {QStringLiteral("Empty"), {}, {}}});
        book = dir.filePath(QStringLiteral("book.sgb"));
        out = dir.filePath(QStringLiteral("set.pdf"));
        p.Path = book;
        ASSERT_TRUE(p.Save(false, false)) << p.FileError.toStdString();
    }
};

} // namespace

TEST_F(SetListPdf, PrintsTheSetInItsOrderWithEachEntrysChords)
{
    const auto r = runCli(
        {QStringLiteral("pdf"), book, out, QStringLiteral("--set"), QStringLiteral("late SHOW")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList pages = pageTexts(out);
    ASSERT_EQ(pages.size(), 4) << pages.join(QStringLiteral("\n----\n")).toStdString();
    // The contents list every entry in the set's order (Bravo twice), numbered by
    // its place in the set; then the songs in that order, and no index.
    static const QRegularExpression line(QStringLiteral(R"(([A-Za-z]+) ?\.{3,} *(\d+))"));
    QStringList contents;
    for (auto it = line.globalMatch(pages[0]); it.hasNext();) {
        const auto m = it.next();
        contents << m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    EXPECT_EQ(contents, (QStringList{QStringLiteral("Bravo 1"), QStringLiteral("Alpha 2"),
                                     QStringLiteral("Bravo 3")}))
        << pages[0].toStdString();
    const char* titles[] = {"Bravo", "Alpha", "Bravo"};
    // In the key of A: E up two is F#, no capo; A under a capo at 2 is fingered G;
    // E with the song's own capo at 3 is fingered Db (the key's fifth in Gb).
    const char* chords[] = {"F#", "G", "Db"};
    const char* capoNotes[] = {nullptr, "Capo 2", "Capo 3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QString& page = pages[i + 1];
        EXPECT_TRUE(page.contains(QLatin1String(titles[i]))) << page.toStdString();
        const QStringList lines = page.split(QLatin1Char('\n'));
        QString chordLine;
        for (int l = 1; l < lines.size(); ++l)
            if (lines[l].contains(QStringLiteral("Words of")))
                chordLine = lines[l - 1].trimmed();
        EXPECT_EQ(chordLine, QLatin1String(chords[i])) << page.toStdString();
        if (capoNotes[i])
            EXPECT_TRUE(page.contains(QLatin1String(capoNotes[i]))) << page.toStdString();
        else
            EXPECT_FALSE(page.contains(QLatin1String("Capo"))) << page.toStdString();
    }
}

// Numbered pages: each entry of the contents gives its own song's page, the song
// there twice at both of its places.
TEST_F(SetListPdf, NumberedContentsGiveEachEntrysPage)
{
    const auto r = runCli({QStringLiteral("pdf"), book, out, QStringLiteral("--set"),
                           QStringLiteral("Late show"), QStringLiteral("--page-numbers")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList pages = pageTexts(out);
    ASSERT_EQ(pages.size(), 4);
    static const QRegularExpression line(QStringLiteral(R"((\d+)\. ([A-Za-z]+) ?\.{3,} *(\d+))"));
    int entries = 0;
    for (auto it = line.globalMatch(pages[0]); it.hasNext(); ++entries) {
        const auto m = it.next();
        EXPECT_EQ(m.captured(1).toInt(), entries + 1);
        const int page = m.captured(3).toInt();
        EXPECT_EQ(page, entries + 2);
        ASSERT_LE(page, pages.size());
        EXPECT_TRUE(pages[page - 1].contains(m.captured(2))) << page;
    }
    EXPECT_EQ(entries, 3) << pages[0].toStdString();
}

TEST_F(SetListPdf, RefusesUnknownAndEmptySetLists)
{
    struct Case
    {
        QStringList args;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--set"), QStringLiteral("Matinee")},
         "no set list named 'Matinee'; the book's set lists: Late show, Empty"},
        {{QStringLiteral("--set"), QStringLiteral("Empty")}, "the set list 'Empty' has no songs"},
        {{QStringLiteral("--set"), QStringLiteral("Empty"), QStringLiteral("--songs"),
          QStringLiteral("Alpha")},
         "give one of --songs, --songs-file or --set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto r = runCli(QStringList{QStringLiteral("pdf"), book, out} + c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }

    SbProject none;
    none.AddNewSong(chordSong(QStringLiteral("Alpha"), QStringLiteral("A")));
    none.Path = dir.filePath(QStringLiteral("none.sgb"));
    ASSERT_TRUE(none.Save(false, false));
    const auto r = runCli(
        {QStringLiteral("pdf"), none.Path, out, QStringLiteral("--set"), QStringLiteral("X")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QLatin1String("the book has no set lists"))) << r.err.toStdString();
}
