// CairoPdfSurface rendered back with pdftoppm: the text of a page goes to cairo in
// groups by colour and size, yet every line keeps its colour and whatever is drawn
// over text still covers it.
#include "output/CairoPdfSurface.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t Red = 0x0000FF; // 0x00BBGGRR
constexpr uint32_t Black = 0;
constexpr uint32_t White = 0xFFFFFF;

// The first page of pdf at 72 dots per inch (one pixel a point, 20 twips).
QImage render(const QTemporaryDir& dir, const QByteArray& pdf)
{
    QFile f(dir.filePath(QStringLiteral("page.pdf")));
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size())
        return {};
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"),
             f.fileName(), dir.filePath(QStringLiteral("page"))});
    p.waitForFinished(60000);
    return QImage(dir.filePath(QStringLiteral("page.ppm")));
}

// How many pixels in the band of rows [top, bottom) are mostly red, and how many dark.
struct Ink
{
    int red = 0, dark = 0;
};
Ink inkIn(const QImage& img, int top, int bottom)
{
    Ink ink;
    for (int y = top; y < bottom && y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 100 && c.blue() < 100)
                ++ink.red;
            else if (qGray(c.rgb()) < 100)
                ++ink.dark;
        }
    return ink;
}

TEST(CairoPdfSurface, GroupedTextKeepsColoursAndWhatCoversIt)
{
    QTemporaryDir dir;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        CairoPdfSurface surface(
            &out, QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        surface.setCreationDate(QStringLiteral("2026-01-01T00:00:00Z"));
        // Lines of alternating colour, each drawn a character at a time as a song is:
        // chords (red) over lyrics (black), twice, at 40, 80, 120 and 160 points.
        const char* lines[] = {"G   C   D", "Amazing grace", "Em  Am", "how sweet the sound"};
        for (int i = 0; i < 4; ++i) {
            surface.setFont(QStringLiteral("DejaVu Sans"), i % 2 ? 18 : 14);
            surface.setForeColor(i % 2 ? Black : Red);
            surface.setPosition(1440, 800.0f * float(i + 1));
            for (const char* c = lines[i]; *c; ++c)
                surface.print(QString(QLatin1Char(*c)), false);
        }
        // A white box over the second chord line hides it: drawn after the text, it
        // must stay above it.
        surface.fillRect(0, 2300, 12240, 900, White);
        // Black text again after the box, in the box's band: it shows.
        surface.setFont(QStringLiteral("DejaVu Sans"), 18);
        surface.setForeColor(Black);
        surface.setPosition(7200, 2400);
        surface.print(QStringLiteral("Refrain"), false);
        ASSERT_TRUE(surface.finish()) << qPrintable(surface.error());
    }
    const QImage page = render(dir, out.data());
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not render the page";

    const Ink chords = inkIn(page, 40, 60), lyrics = inkIn(page, 80, 105),
              hidden = inkIn(page, 115, 145), last = inkIn(page, 160, 185);
    EXPECT_GT(chords.red, 20);
    EXPECT_EQ(chords.dark, 0);
    EXPECT_GT(lyrics.dark, 50);
    EXPECT_EQ(lyrics.red, 0);
    EXPECT_EQ(hidden.red, 0) << "the box no longer covers the chords drawn before it";
    EXPECT_GT(hidden.dark, 20) << "the text drawn after the box is missing";
    EXPECT_GT(last.dark, 50);
    EXPECT_EQ(last.red, 0);
}

} // namespace
