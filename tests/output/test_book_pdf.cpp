// The book PDF read back with pdftotext -bbox: where the words really landed.
#include "editor/Rtf.h"
#include "model/BookPage.h"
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
    QStringList warnings;
    BookPdfOptions o;
    o.warning = [&warnings](const QString& message) { warnings << message; };
    const Result<BookPdfResult> r = writeBookPdf(proj, pdf, o);
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_TRUE(warnings.isEmpty());
    const auto pages = readWords(pdf);
    // Contents, three pages of Amazing Grace, one of Abide, the index.
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(r->pages, 6);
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
    const Result<BookPdfResult> r = writeBookPdf(proj, pdf, o);
    ASSERT_TRUE(r);
    const auto pages = readWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0][0].text, QStringLiteral("2."));

    QStringList unknown;
    EXPECT_EQ(
        chooseSongs(proj, QStringList{QStringLiteral("Nope"), QStringLiteral("Abide")}, &unknown)
            .size(),
        1u);
    EXPECT_EQ(unknown, QStringList{QStringLiteral("Nope")});

    const Result<BookPdfResult> bad =
        writeBookPdf(proj, dir.filePath(QStringLiteral("no/such/dir.pdf")), o);
    EXPECT_FALSE(bad);
    EXPECT_FALSE(bad.error().isEmpty());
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
    auto run = [&](int threads, const QString& name, QStringList& shown) {
        // Each run as if in a process of its own: another hash seed.
        QHashSeed::resetRandomGlobalSeed();
        BookPdfOptions o;
        o.layoutThreads = threads;
        o.warning = [&shown](const QString& message) { shown << message; };
        const QString path = dir.filePath(name);
        const Result<BookPdfResult> r = writeBookPdf(proj, path, o);
        EXPECT_TRUE(r) << r.error().toStdString();
        EXPECT_EQ(r->songsWithErrors, QStringList{QStringLiteral("Broken")});
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        const qsizetype at = bytes.indexOf("/CreationDate (D:");
        EXPECT_GE(at, 0);
        if (at >= 0)
            bytes.replace(at, bytes.indexOf(')', at) - at, "/CreationDate (D:");
        return bytes;
    };
    QStringList one, two, three;
    const QByteArray alone = run(0, QStringLiteral("alone.pdf"), one);
    const QByteArray shared = run(3, QStringLiteral("shared.pdf"), two);
    EXPECT_GT(alone.size(), 10000);
    EXPECT_TRUE(alone == shared);
    EXPECT_TRUE(run(3, QStringLiteral("again.pdf"), three) == shared);
    EXPECT_EQ(one, QStringList{songErrorMessage()});
    EXPECT_EQ(two, QStringList{songErrorMessage()});
}

} // namespace

namespace {
QString pdfInfo(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page, as pdftotext lays it out.
QStringList pageTexts(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
} // namespace

// The PDF's pages are of the book's paper.
TEST_F(BookPdfTest, PagesAreOfTheBooksPaper)
{
    const QString pdf = dir.filePath(QStringLiteral("paper.pdf"));
    const struct
    {
        paper::Paper paper;
        const char* size;
    } rows[] = {
        {paper::Paper(), "612 x 792 pts (letter)"},
        {paper::named(paper::Size::A4), "595 x 842 pts (A4)"},
        {paper::named(paper::Size::A5), "420 x 595 pts (A5)"},
        {paper::named(paper::Size::Legal), "612 x 1008 pts"},
        {paper::custom(6, 9, paper::Unit::Inches), "432 x 648 pts"},
    };
    for (const auto& r : rows) {
        bookpage::setPaper(proj, r.paper);
        ASSERT_TRUE(writeBookPdf(proj, pdf, BookPdfOptions{}).ok());
        EXPECT_TRUE(pdfInfo(pdf).contains(QLatin1String(r.size))) << r.size << "\n"
                                                                  << pdfInfo(pdf).toStdString();
    }
    paper::Paper a4 = paper::named(paper::Size::A4);
    a4.landscape = true;
    bookpage::setPaper(proj, a4);
    ASSERT_TRUE(writeBookPdf(proj, pdf, BookPdfOptions{}).ok());
    EXPECT_TRUE(pdfInfo(pdf).contains(QLatin1String("842 x 595 pts")))
        << pdfInfo(pdf).toStdString();
}

// A numbered book: every page shows its number at the foot, the contents give the
// page each song's title lands on (as read back from the PDF, songs sharing pages
// included), a two-page song starts on a left-hand page, and the song numbers stay
// those of the book in both editions.
TEST_F(BookPdfTest, NumberedBookListsThePagesItsSongsLandOn)
{
    bookpage::setPagination(proj, {true, true});
    proj.fCantorelleText = false;
    proj.AddNewSong(makeSong(QStringLiteral("Be Thou"), QStringLiteral("Be thou my vision")));
    proj.AddNewSong(makeSong(QStringLiteral("Come Thou"), QStringLiteral("Come thou fount")));
    for (int i = 0; i < 4; ++i) {
        proj.Songs()[size_t(i)]->setCopyright(QString());
        proj.Songs()[size_t(i)]->setSongIndex(int16_t(i == 0 ? 7 : 10 + i));
    }
    // Amazing Grace as long as makes two pages.
    int verses = 20;
    for (; verses < 120; ++verses) {
        proj.Songs()[0]->setText(
            makeSong(QStringLiteral("Amazing Grace"),
                     QStringLiteral("Amazing grace, how sweet the sound\n").repeated(verses))
                ->Text());
        if (songSheetPages(proj, *proj.Songs()[0]) == 2)
            break;
    }
    ASSERT_EQ(songSheetPages(proj, *proj.Songs()[0]), 2);
    const QString pdf = dir.filePath(QStringLiteral("numbered.pdf"));
    BookPdfOptions o;
    o.overheads = true;
    const Result<BookPdfResult> r = writeBookPdf(proj, pdf, o);
    ASSERT_TRUE(r) << r.error().toStdString();
    const QStringList pages = pageTexts(pdf);
    ASSERT_EQ(pages.size(), r->pages);

    // Every page ends with its number.
    for (int i = 0; i < pages.size(); ++i) {
        const QStringList lines = pages[i].trimmed().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.back().trimmed(), QString::number(i + 1)) << "page " << i + 1;
    }
    // A line of a page starting with a song's heading.
    auto heads = [&](int page, const QString& heading) {
        for (const QString& line : pages[page].split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(heading))
                return true;
        return false;
    };
    // The contents: "7. Amazing Grace .... N" where N is the page the title is on.
    static const QRegularExpression entry(QStringLiteral(R"((\d+)\. (\S.*?) ?\.{3,} *(\d+))"));
    std::map<QString, int> listedPage;
    for (auto it = entry.globalMatch(pages[0]); it.hasNext();) {
        const auto m = it.next();
        const int page = m.captured(3).toInt();
        ASSERT_GE(page, 1);
        ASSERT_LE(page, pages.size());
        const QString heading = m.captured(1) + QStringLiteral(". ") + m.captured(2);
        listedPage[m.captured(2)] = page;
        EXPECT_TRUE(heads(page - 1, heading)) << heading.toStdString() << " on page " << page;
    }
    EXPECT_EQ(listedPage.size(), 4u);
    // Amazing Grace, the song of two pages, starts on a left-hand (even) page; the
    // three short songs share the rest of its second page, each below the one
    // before; the overheads, one a page, show the songs under the numbers of the
    // song sheets.
    ASSERT_EQ(r->songs.size(), 8u);
    for (size_t i = 0; i < r->songs.size(); ++i) {
        const BookSongPlace& s = r->songs[i];
        EXPECT_EQ(s.number, s.title == QLatin1String("Amazing Grace") ? 7
                            : s.title == QLatin1String("Abide")       ? 11
                            : s.title == QLatin1String("Be Thou")     ? 12
                                                                      : 13);
        const QString heading = QString::number(s.number) + QStringLiteral(". ") + s.title;
        EXPECT_TRUE(heads(s.firstPage, heading)) << s.firstPage;
        EXPECT_EQ(s.overhead, i >= 4);
        if (!s.overhead) {
            EXPECT_EQ(listedPage[s.title], s.firstPage + 1) << s.title.toStdString();
        }
    }
    EXPECT_EQ(r->songs[0].title, QStringLiteral("Amazing Grace"));
    EXPECT_EQ((r->songs[0].firstPage + 1) % 2, 0) << r->songs[0].firstPage;
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(r->songs[i].firstPage, r->songs[0].firstPage + 1) << i;
        EXPECT_GT(r->songs[i].top, r->songs[i - 1].top) << i;
    }
    for (size_t i = 4; i < 8; ++i) {
        EXPECT_EQ(r->songs[i].firstPage, r->songs[0].firstPage + 2 + int(i - 4) + (i > 4 ? 1 : 0));
        EXPECT_EQ(r->songs[i].top, 0);
    }
    // The contents, the two pages of Amazing Grace (the short songs on its second),
    // four overheads (the first of two pages) and the index.
    EXPECT_EQ(r->pages, 1 + 2 + 5 + 1);
}

// On a page songs share, each song's copyright stands right under its last line and
// the foot (the book's footer, the credit, the page number) is printed once.
TEST_F(BookPdfTest, ASharedPageKeepsEachCopyrightWithItsSong)
{
    bookpage::setPagination(proj, {true, true});
    proj.tFooterText = QStringLiteral("Valley Church");
    proj.Songs()[0]->setText(makeSong(QString(), QStringLiteral("Amazing grace"))->Text());
    proj.Songs()[1]->setCopyright(QStringLiteral("Words: Henry Lyte"));
    const QString pdf = dir.filePath(QStringLiteral("shared.pdf"));
    BookPdfOptions o;
    o.contents = false;
    o.index = false;
    const Result<BookPdfResult> r = writeBookPdf(proj, pdf, o);
    ASSERT_TRUE(r) << r.error().toStdString();
    ASSERT_EQ(r->pages, 1);
    const std::vector<Page> pages = readWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    auto top = [&](const QString& text, int nth = 0) {
        for (const Word& w : pages[0])
            if (w.text == text && nth-- == 0)
                return w.yMin;
        return -1.0;
    };
    auto count = [&](const QString& text) {
        return std::count_if(pages[0].begin(), pages[0].end(),
                             [&](const Word& w) { return w.text == text; });
    };
    // Amazing Grace, its copyright, then Abide and its own.
    ASSERT_GT(top(QStringLiteral("grace")), 0);
    EXPECT_GT(top(QStringLiteral("John")), top(QStringLiteral("grace")));
    EXPECT_GT(top(QStringLiteral("Abide")), top(QStringLiteral("John")));
    EXPECT_GT(top(QStringLiteral("Henry")), top(QStringLiteral("me")));
    EXPECT_LT(top(QStringLiteral("Henry")), top(QStringLiteral("Valley")));
    // One foot: the footer text, the credit and the page number once.
    EXPECT_EQ(count(QStringLiteral("Valley")), 1);
    EXPECT_EQ(count(QStringLiteral("Zelvo")), 1);
    EXPECT_EQ(count(QStringLiteral("1")), 1);
    EXPECT_GT(top(QStringLiteral("1")), top(QStringLiteral("Valley")));
}
