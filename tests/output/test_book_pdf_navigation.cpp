// The book PDF's outline, links, metadata, fonts and reproducibility, read back with
// qpdf's JSON and poppler's tools.
#include "editor/Rtf.h"
#include "model/BookPage.h"
#include "model/SbProject.h"
#include "output/BookPdf.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QByteArray run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

SongPtr makeSong(int number, const QString& title, const QString& plain)
{
    QTextDocument doc;
    doc.setPlainText(plain);
    auto s = std::make_shared<SbSong>();
    s->setTitle(title);
    s->setText(rtf::songTextFromDocument(&doc));
    s->setSongIndex(int16_t(number));
    return s;
}

// What a reader sees of the PDF: the outline as "title -> page" lines (children
// indented), and per page the links as target pages with their rectangles.
struct Navigation
{
    struct Link
    {
        int target = 0;
        double left, top, right, bottom; // points from the page's top-left
    };
    QStringList outline;
    std::map<int, std::vector<Link>> links; // by page, from 1
    int pages = 0;
    std::map<QString, double> destinationTops; // points from the page's top
};

Navigation readNavigation(const QString& pdf)
{
    const QJsonObject json =
        QJsonDocument::fromJson(run(QStringLiteral("qpdf"), {QStringLiteral("--json=2"), pdf}))
            .object();
    Navigation nav;
    std::map<QString, int> pageOf; // page object -> page number
    for (const QJsonValue& page : json[QLatin1String("pages")].toArray()) {
        pageOf[page[QLatin1String("object")].toString()] =
            page[QLatin1String("pageposfrom1")].toInt();
        ++nav.pages;
    }
    std::function<void(const QJsonArray&, const QString&)> walk = [&](const QJsonArray& items,
                                                                      const QString& indent) {
        for (const QJsonValue& item : items) {
            nav.outline.append(QStringLiteral("%1%2 -> %3")
                                   .arg(indent, item[QLatin1String("title")].toString())
                                   .arg(item[QLatin1String("destpageposfrom1")].toInt()));
            walk(item[QLatin1String("kids")].toArray(), indent + QLatin1String("  "));
        }
    };
    walk(json[QLatin1String("outlines")].toArray(), QString());

    const QJsonObject objects = json[QLatin1String("qpdf")].toArray()[1].toObject();
    auto value = [&](const QJsonValue& ref) {
        return objects[QLatin1String("obj:") + ref.toString()][QLatin1String("value")];
    };
    std::map<QString, int> named; // named destination -> page number
    for (const QJsonValue& object : objects) {
        const QJsonArray names = object[QLatin1String("value")][QLatin1String("/Names")].toArray();
        for (qsizetype i = 0; i + 1 < names.size(); i += 2) {
            const QJsonArray dest = names[i + 1].toArray();
            named[names[i].toString()] = pageOf[dest[0].toString()];
            // qpdf writes a name as "u:song-1".
            if (dest.size() > 3 && dest[1].toString() == QLatin1String("/XYZ"))
                nav.destinationTops[names[i].toString().mid(2)] = 792 - dest[3].toDouble();
        }
    }
    for (const auto& [object, number] : pageOf) {
        for (const QJsonValue& ref : value(object)[QLatin1String("/Annots")].toArray()) {
            const QJsonValue annot = value(ref);
            if (annot[QLatin1String("/Subtype")].toString() != QLatin1String("/Link"))
                continue;
            const QJsonValue dest = annot[QLatin1String("/Dest")];
            const QJsonArray r = annot[QLatin1String("/Rect")].toArray();
            Navigation::Link link;
            link.target =
                dest.isString() ? named[dest.toString()] : pageOf[dest.toArray()[0].toString()];
            link.left = r[0].toDouble();
            link.right = r[2].toDouble();
            link.top = 792 - std::max(r[1].toDouble(), r[3].toDouble());
            link.bottom = 792 - std::min(r[1].toDouble(), r[3].toDouble());
            nav.links[number].push_back(link);
        }
    }
    return nav;
}

struct BookPdfNavigationTest : ::testing::Test
{
    QTemporaryDir dir;
    SbProject proj;

    BookPdfNavigationTest()
    {
        proj.setTitle(QStringLiteral("Hymns of the Valley"));
        QString verses;
        for (int i = 0; i < 60; ++i)
            verses += QString::fromUtf8("\xe2\x80\xb9G\xe2\x80\xba"
                                        "Amazing grace, how sweet the sound\n");
        proj.AddNewSong(makeSong(1, QStringLiteral("Amazing Grace"), verses));
        proj.AddNewSong(
            makeSong(2, QString::fromUtf8("Abide \xc3\xa0 moi"), QStringLiteral("Abide with me")));
        proj.AddNewSong(
            makeSong(3, QStringLiteral("Be Thou My Vision"), QStringLiteral("Be thou")));
    }
};

// Contents, three pages of Amazing Grace, one of Abide, their overheads, the index;
// "Be Thou My Vision" is listed but not in the PDF, so its entries link nowhere.
TEST_F(BookPdfNavigationTest, OutlineAndListLinksLeadToTheSongsPages)
{
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    BookPdfOptions o;
    o.songTitles =
        QStringList{QStringLiteral("Amazing Grace"), QString::fromUtf8("Abide \xc3\xa0 moi")};
    o.overheads = true;
    const Result<BookPdfResult> r = writeBookPdf(proj, pdf, o);
    ASSERT_TRUE(r) << r.error().toStdString();

    const Navigation nav = readNavigation(pdf);
    ASSERT_EQ(nav.pages, r->pages);
    const int index = nav.pages;
    const int abideOverhead = index - 1;
    EXPECT_EQ(nav.outline,
              (QStringList{
                  QStringLiteral("Contents -> 1"),
                  QStringLiteral("1. Amazing Grace -> 2"),
                  QString::fromUtf8("2. Abide \xc3\xa0 moi -> 5"),
                  QStringLiteral("Overheads -> 6"),
                  QStringLiteral("  1. Amazing Grace -> 6"),
                  QString::fromUtf8("  2. Abide \xc3\xa0 moi -> %1").arg(abideOverhead),
                  QStringLiteral("Index -> %1").arg(index),
              }));

    // The list pages alone have links: one per song held, on the song's entry.
    ASSERT_EQ(nav.links.size(), 2u);
    const std::vector<Navigation::Link>& contents = nav.links.at(1);
    const std::vector<Navigation::Link>& indexLinks = nav.links.at(index);
    ASSERT_EQ(contents.size(), 2u);
    ASSERT_EQ(indexLinks.size(), 2u);
    EXPECT_EQ(contents[0].target, 2);
    EXPECT_EQ(contents[1].target, 5);
    // The index sorts "Abide" first.
    EXPECT_EQ(indexLinks[0].target, 5);
    EXPECT_EQ(indexLinks[1].target, 2);

    // Each link covers its entry's words, from the title to the song number.
    const QString words = QString::fromUtf8(
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    struct Box
    {
        double x0, y0, x1, y1;
        QString text;
    };
    std::vector<Box> boxes;
    for (auto it = word.globalMatch(words); it.hasNext();) {
        const auto m = it.next();
        boxes.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    int covered = 0;
    for (const Box& title : boxes) {
        const int link = title.text == QLatin1String("Amazing") ? 0
                         : title.text == QLatin1String("Abide") ? 1
                                                                : -1;
        if (link < 0)
            continue;
        const Navigation::Link& l = contents[size_t(link)];
        EXPECT_LE(l.left, title.x0 + 0.5) << title.text.toStdString();
        EXPECT_LE(l.top, title.y0 + 0.5) << title.text.toStdString();
        EXPECT_GE(l.bottom, title.y1 - 0.5) << title.text.toStdString();
        // The entry's last word on its line is the song number.
        double numberRight = 0;
        for (const Box& b : boxes)
            if (std::abs(b.y0 - title.y0) < 0.5)
                numberRight = std::max(numberRight, b.x1);
        EXPECT_GE(l.right, numberRight - 0.5) << title.text.toStdString();
        EXPECT_GT(numberRight, title.x1 + 50);
        ++covered;
    }
    EXPECT_EQ(covered, 2);
}

// A set list holding a song twice: its contents list both entries, each linking to
// its own place, as the outline does.
TEST_F(BookPdfNavigationTest, SetListContentsLinkEachEntryToItsOwnPlace)
{
    const QString pdf = dir.filePath(QStringLiteral("set.pdf"));
    BookPdfOptions o;
    o.entries = bookEntries({proj.Songs()[1], proj.Songs()[0], proj.Songs()[1]});
    o.index = false;
    const Result<BookPdfResult> r = writeBookPdf(proj, pdf, o);
    ASSERT_TRUE(r) << r.error().toStdString();
    const Navigation nav = readNavigation(pdf);
    const QString abide = QString::fromUtf8("2. Abide \xc3\xa0 moi");
    EXPECT_EQ(nav.outline, (QStringList{QStringLiteral("Contents -> 1"), abide + " -> 2",
                                        QStringLiteral("1. Amazing Grace -> 3"), abide + " -> 6"}));
    ASSERT_EQ(nav.links.size(), 1u);
    std::vector<int> targets;
    for (const Navigation::Link& l : nav.links.at(1))
        targets.push_back(l.target);
    EXPECT_EQ(targets, (std::vector<int>{2, 3, 6}));
}

// Songs sharing a page: the outline and the contents lead to that page, each song's
// destination at its own title.
TEST_F(BookPdfNavigationTest, ASongBelowAnotherIsFoundAtItsTitle)
{
    bookpage::setPagination(proj, {true, false});
    const QString pdf = dir.filePath(QStringLiteral("shared.pdf"));
    BookPdfOptions o;
    o.index = false;
    const Result<BookPdfResult> r = writeBookPdf(proj, pdf, o);
    ASSERT_TRUE(r) << r.error().toStdString();
    ASSERT_EQ(r->songs.size(), 3u);
    ASSERT_GT(r->songs[2].top, 0) << "Be Thou goes below Abide";
    const Navigation nav = readNavigation(pdf);
    for (size_t i = 0; i < r->songs.size(); ++i) {
        SCOPED_TRACE(i);
        const QString name = QStringLiteral("song-%1").arg(i + 1);
        EXPECT_TRUE(nav.outline.contains(QStringLiteral("%1. %2 -> %3")
                                             .arg(r->songs[i].number)
                                             .arg(r->songs[i].title)
                                             .arg(r->songs[i].firstPage + 1)));
        EXPECT_EQ(nav.links.at(1)[i].target, r->songs[i].firstPage + 1);
        // The top margin (an inch) and the song's place below it, in points.
        const double top = r->songs[i].top > 0 ? proj.sTopMargin * 72 + r->songs[i].top / 20 : 0;
        ASSERT_EQ(nav.destinationTops.count(name), 1u);
        EXPECT_NEAR(nav.destinationTops.at(name), top, 0.5);
    }
}

// A booklet of the six pages (contents, three of Amazing Grace, Abide, index) on two
// sheets: sides [_ | contents], [AG 1 | _], [index | AG 2], [AG 3 | Abide]. The
// outline and the lists' links lead to the sheet side holding the page.
TEST_F(BookPdfNavigationTest, ABookletsOutlineAndLinksLeadToTheSheetHoldingThePage)
{
    const QString pdf = dir.filePath(QStringLiteral("booklet.pdf"));
    BookPdfOptions o;
    o.songTitles =
        QStringList{QStringLiteral("Amazing Grace"), QString::fromUtf8("Abide \xc3\xa0 moi")};
    o.layout = imposition::Layout::Booklet;
    const Result<BookPdfResult> r = writeBookPdf(proj, pdf, o);
    ASSERT_TRUE(r) << r.error().toStdString();
    ASSERT_EQ(r->pages, 6);
    const Navigation nav = readNavigation(pdf);
    ASSERT_EQ(nav.pages, 4);
    EXPECT_EQ(nav.outline, (QStringList{
                               QStringLiteral("Contents -> 1"),
                               QStringLiteral("1. Amazing Grace -> 2"),
                               QString::fromUtf8("2. Abide \xc3\xa0 moi -> 4"),
                               QStringLiteral("Index -> 3"),
                           }));
    // Contents on the right half of side 1, the index on the left half of side 3
    // (Letter pages on a Tabloid sheet, 1224 points wide).
    ASSERT_EQ(nav.links.size(), 2u);
    ASSERT_EQ(nav.links.at(1).size(), 2u);
    ASSERT_EQ(nav.links.at(3).size(), 2u);
    EXPECT_EQ(nav.links.at(1)[0].target, 2);
    EXPECT_EQ(nav.links.at(1)[1].target, 4);
    EXPECT_EQ(nav.links.at(3)[0].target, 4);
    EXPECT_EQ(nav.links.at(3)[1].target, 2);
    for (const auto& l : nav.links.at(1))
        EXPECT_GE(l.left, 612);
    for (const auto& l : nav.links.at(3))
        EXPECT_LE(l.right, 612);
}

TEST_F(BookPdfNavigationTest, MetadataEmbeddedSubsetFontsAndTheSameBytesEveryRun)
{
    // A saved book: the PDF's creation date is the file's, so two runs agree.
    proj.Path = dir.filePath(QStringLiteral("hymns.sgb"));
    ASSERT_TRUE(testsupport::writeFile(proj.Path, "saved"));
    auto write = [&](const QString& name) {
        const QString path = dir.filePath(name);
        const Result<BookPdfResult> r = writeBookPdf(proj, path, BookPdfOptions{});
        EXPECT_TRUE(r) << r.error().toStdString();
        return path;
    };
    const QString first = write(QStringLiteral("one.pdf"));
    EXPECT_EQ(testsupport::readFile(first),
              testsupport::readFile(write(QStringLiteral("two.pdf"))));

    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {first}));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +Hymns of the Valley\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator: +Cantorelle\n"))));
    EXPECT_TRUE(info.contains(QStringLiteral("CreationDate:")));

    // Every font embedded as a subset, with a map back to Unicode for copying text.
    const QStringList fonts = QString::fromUtf8(run(QStringLiteral("pdffonts"), {first}))
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    for (const QString& line : fonts.mid(2)) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(f.size(), 7) << line.toStdString();
        EXPECT_TRUE(f[0].contains(u'+')) << line.toStdString();
        EXPECT_EQ(f.mid(f.size() - 5, 3), (QStringList{QStringLiteral("yes"), QStringLiteral("yes"),
                                                       QStringLiteral("yes")}))
            << line.toStdString();
    }
    EXPECT_TRUE(QString::fromUtf8(run(QStringLiteral("pdftotext"), {first, QStringLiteral("-")}))
                    .contains(QString::fromUtf8("Abide \xc3\xa0 moi")));

    // A build date given from outside wins over the file's.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    const QString dated = write(QStringLiteral("dated.pdf"));
    qunsetenv("SOURCE_DATE_EPOCH");
    EXPECT_TRUE(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {dated}))
                    .contains(QStringLiteral("2023")));
}

} // namespace
