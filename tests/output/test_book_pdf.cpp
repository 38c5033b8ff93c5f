// The book PDF read back with pdftotext -bbox: where the words really landed.
#include "base/UserInteraction.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "output/BookPdf.h"
#include "output/SongLayout.h"

#include <QFile>
#include <QHashFunctions>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

struct Word
{
    double xMin, yMin, xMax, yMax;
    QString text;
};
using Page = std::vector<Word>;

std::vector<Page> readWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<Page> pages;
    static const QRegularExpression re(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.emplace_back();
            continue;
        }
        pages.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                                m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return pages;
}

SongPtr makeSong(const QString& title, const QString& plain)
{
    QTextDocument doc;
    doc.setPlainText(plain);
    auto s = std::make_shared<SbSong>();
    s->setTitle(title);
    s->setText(rtf::songTextFromDocument(&doc));
    s->setCopyright(QStringLiteral("Words: John Newton"));
    return s;
}

struct BookPdfTest : ::testing::Test
{
    QTemporaryDir dir;
    SbProject proj;
    ScriptedInteraction ui;

    BookPdfTest()
    {
        proj.ChordFont.Bold = true;
        QString verses;
        for (int i = 0; i < 60; ++i)
            verses += QString::fromUtf8("\xe2\x80\xb9G\xe2\x80\xba"
                                        "Amazing \xe2\x80\xb9"
                                        "C7\xe2\x80\xba"
                                        "grace, how \xe2\x80\xb9"
                                        "D\xe2\x80\xbasweet the sound\n");
        proj.AddNewSong(makeSong(QStringLiteral("Amazing Grace"), verses));
        proj.AddNewSong(makeSong(QStringLiteral("Abide"), QStringLiteral("Abide with me")));
    }
};

TEST_F(BookPdfTest, ChordsStandAboveTheirLettersAndFootersLineUp)
{
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    const BookPdfResult r = writeBookPdf(proj, pdf, BookPdfOptions{}, &ui);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(ui.messages.empty());
    const auto pages = readWords(pdf);
    // Contents, three pages of Amazing Grace, one of Abide, the index.
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(r.pages, 6);
    EXPECT_EQ(pages[0][0].text, QStringLiteral("My"));

    int checked = 0;
    std::vector<double> footerY;
    for (size_t p = 1; p <= 4; ++p) {
        double titleY = -100;
        for (const Word& w : pages[p])
            if (w.text == QLatin1String("1."))
                titleY = w.yMin;
        for (const Word& lyric : pages[p]) {
            if (std::abs(lyric.yMin - titleY) < 1)
                continue;
            const char* chord = lyric.text == QLatin1String("Amazing")  ? "G"
                                : lyric.text == QLatin1String("grace,") ? "C7"
                                : lyric.text == QLatin1String("sweet")  ? "D"
                                                                        : nullptr;
            if (!chord)
                continue;
            // The chord's word starts where the lyric word starts, one row higher.
            const Word* above = nullptr;
            for (const Word& w : pages[p])
                if (w.text == QLatin1String(chord) && w.yMax <= lyric.yMin + 1 &&
                    lyric.yMin - w.yMax < 12 && std::abs(w.xMin - lyric.xMin) < 0.5)
                    above = &w;
            EXPECT_TRUE(above) << "page " << p << " " << lyric.text.toStdString() << " at "
                               << lyric.xMin << "," << lyric.yMin;
            ++checked;
        }
        for (const Word& w : pages[p])
            if (w.text == QLatin1String("Document"))
                footerY.push_back(w.yMin);
    }
    EXPECT_EQ(checked, 180);
    ASSERT_EQ(footerY.size(), 4u);
    for (double y : footerY)
        EXPECT_NEAR(y, footerY[0], 0.01);
    // The footer sits above the one-inch bottom margin.
    EXPECT_LT(footerY[0], 792 - 72);
}

TEST_F(BookPdfTest, OptionsChooseSongsOverheadsAndLists)
{
    const QString pdf = dir.filePath(QStringLiteral("abide.pdf"));
    BookPdfOptions o;
    o.songTitles = QStringList{QStringLiteral("Abide")};
    o.songSheets = false;
    o.overheads = true;
    o.contents = false;
    o.index = false;
    const BookPdfResult r = writeBookPdf(proj, pdf, o, &ui);
    ASSERT_TRUE(r.ok);
    const auto pages = readWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0][0].text, QStringLiteral("2."));

    QStringList unknown;
    EXPECT_EQ(
        chooseSongs(proj, QStringList{QStringLiteral("Nope"), QStringLiteral("Abide")}, &unknown)
            .size(),
        1u);
    EXPECT_EQ(unknown, QStringList{QStringLiteral("Nope")});

    const BookPdfResult bad =
        writeBookPdf(proj, dir.filePath(QStringLiteral("no/such/dir.pdf")), o, &ui);
    EXPECT_FALSE(bad.ok);
    EXPECT_FALSE(bad.error.isEmpty());
}

// Two exports of a book give the same bytes (but for the creation date), whether
// the songs are laid out on the drawing thread or ahead of it on others; a song that
// cannot be laid out is reported in book order either way.
TEST_F(BookPdfTest, SameBytesEveryRunWithOrWithoutLayoutThreads)
{
    for (int i = 0; i < 12; ++i) {
        auto song =
            makeSong(QStringLiteral("Song %1").arg(i), QString::fromUtf8("\xe2\x80\xb9"
                                                                         "Am\xe2\x80\xba"
                                                                         "caf\xc3\xa9 line ") +
                                                           QString::number(i).repeated(i * 40));
        proj.AddNewSong(song);
    }
    // An unclosed chord marker: the song cannot be laid out.
    proj.AddNewSong(makeSong(QStringLiteral("Broken"), QString::fromUtf8("\xe2\x80\xb9G open")));
    auto run = [&](int threads, const QString& name, ScriptedInteraction& shown) {
        // Each run as if in a process of its own: another hash seed.
        QHashSeed::resetRandomGlobalSeed();
        BookPdfOptions o;
        o.layoutThreads = threads;
        const QString path = dir.filePath(name);
        const BookPdfResult r = writeBookPdf(proj, path, o, &shown);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.songsWithErrors, QStringList{QStringLiteral("Broken")});
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        const qsizetype at = bytes.indexOf("/CreationDate (D:");
        EXPECT_GE(at, 0);
        if (at >= 0)
            bytes.replace(at, bytes.indexOf(')', at) - at, "/CreationDate (D:");
        return bytes;
    };
    ScriptedInteraction one, two, three;
    const QByteArray alone = run(0, QStringLiteral("alone.pdf"), one);
    const QByteArray shared = run(3, QStringLiteral("shared.pdf"), two);
    EXPECT_GT(alone.size(), 10000);
    EXPECT_TRUE(alone == shared);
    EXPECT_TRUE(run(3, QStringLiteral("again.pdf"), three) == shared);
    ASSERT_EQ(one.messages.size(), 1u);
    ASSERT_EQ(two.messages.size(), 1u);
    EXPECT_EQ(one.messages[0].text, songErrorMessage());
    EXPECT_EQ(two.messages[0].text, songErrorMessage());
}

} // namespace
