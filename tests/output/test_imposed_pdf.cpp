// Booklet and 2-up PDFs read back with poppler's tools: the sheets' count and size,
// and which pages each sheet side holds, left and right.
#include "base/UserInteraction.h"
#include "editor/Rtf.h"
#include "model/BookPage.h"
#include "model/SbProject.h"
#include "output/BookPdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each sheet side's page numbers (the book's pages' feet) as "left|right", a blank
// half as "_": the numbers are the words standing alone on the side's lowest line
// in each half.
QStringList sidesOf(const QString& pdf, double sheetWidth)
{
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    struct Half
    {
        double y = -1;
        QString number = QStringLiteral("_");
    };
    std::vector<std::array<Half, 2>> sides;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            sides.emplace_back();
            continue;
        }
        Half& half = sides.back()[m.captured(1).toDouble() < sheetWidth / 2 ? 0 : 1];
        const double y = m.captured(2).toDouble();
        if (y > half.y) {
            half.y = y;
            half.number = m.captured(3);
        }
    }
    QStringList out;
    for (const auto& s : sides)
        out.append(s[0].number + QLatin1Char('|') + s[1].number);
    return out;
}

SongPtr makeSong(int number, const QString& title)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Amazing grace, how sweet the sound"));
    auto s = std::make_shared<SbSong>();
    s->setTitle(title);
    s->setText(rtf::songTextFromDocument(&doc));
    s->setSongIndex(int16_t(number));
    return s;
}

// Five songs of a page each, every page numbered: on A5 a booklet takes two A4
// sheets printed both sides and 2-up three sides of A4; on Legal, which has no sheet
// twice its size, 2-up turns the Legal paper and makes the pages smaller. No half
// holds a page that belongs elsewhere and the blank halves stay blank.
TEST(ImposedPdf, BookletAndTwoUpPutThePagesOnTheirSheets)
{
    QTemporaryDir dir;
    SbProject proj;
    proj.fCantorelleText = false; // no credit line under the page numbers
    for (int i = 1; i <= 5; ++i)
        proj.AddNewSong(makeSong(i, QStringLiteral("Song %1").arg(i)));
    bookpage::setPagination(proj, {false, true});
    const QStringList twoUp{QStringLiteral("1|2"), QStringLiteral("3|4"), QStringLiteral("5|_")};
    const struct
    {
        paper::Size paper;
        imposition::Layout layout;
        const char* sheet;
        double sheetWidth;
        QStringList sides;
    } rows[] = {
        {paper::Size::A5,
         imposition::Layout::Booklet,
         "842 x 595 pts (A4)",
         842,
         {QStringLiteral("_|1"), QStringLiteral("2|_"), QStringLiteral("_|3"),
          QStringLiteral("4|5")}},
        {paper::Size::A5, imposition::Layout::TwoUp, "842 x 595 pts (A4)", 842, twoUp},
        {paper::Size::Legal, imposition::Layout::TwoUp, "1008 x 612 pts", 1008, twoUp},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sheet);
        bookpage::setPaper(proj, paper::named(row.paper));
        BookPdfOptions o;
        o.contents = false;
        o.index = false;
        o.layout = row.layout;
        const QString pdf = dir.filePath(QStringLiteral("imposed.pdf"));
        const Result<BookPdfResult> r = writeBookPdf(proj, pdf, o);
        ASSERT_TRUE(r) << r.error().toStdString();
        EXPECT_EQ(r->pages, 5);
        EXPECT_EQ(r->sheetSides, row.sides.size());
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QLatin1String(row.sheet))) << info.toStdString();
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Pages: +%1\n").arg(row.sides.size()))))
            << info.toStdString();
        EXPECT_EQ(sidesOf(pdf, row.sheetWidth), row.sides);
    }
}

} // namespace
