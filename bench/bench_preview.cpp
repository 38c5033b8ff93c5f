// The preview's two costs: drawing a page at 200% from a layout it already has (what
// scrolling, resizing and rescaling do), and laying out a three-page song anew at
// screen resolution (what a new song, Refresh and Overhead do). Drawing goes to a
// window-sized image through the same painter surface the window paints with, so
// this is the software rasteriser's work for one repaint.
#include "HeadlessGuiApp.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "output/PainterSurface.h"
#include "output/PreviewGeometry.h"
#include "output/RenderSong.h"
#include "output/SongLayout.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// 45 lines with three chords each: three pages in 18 point Times New Roman.
SbProject threePageBook(SongPtr* out)
{
    QString text =
        QString(QChar(0xAB)) + QStringLiteral("G  Layout1") + QChar(0xBB) + QLatin1Char('\n');
    for (int i = 0; i < 45; ++i)
        text += QString(QChar(0x2039)) + QStringLiteral("G") + QChar(0x203A) +
                QStringLiteral("Amazing grace how ") + QChar(0x2039) + QStringLiteral("C/G") +
                QChar(0x203A) + QStringLiteral("sweet the sound that ") + QChar(0x2039) +
                QStringLiteral("D7") + QChar(0x203A) + QStringLiteral("saved a wretch\n");
    QTextDocument doc;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(18);
    doc.setDefaultFont(font);
    doc.setPlainText(text);
    SbProject project;
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Amazing Grace"));
    song->setText(rtf::songTextFromDocument(&doc));
    project.AddNewSong(song);
    *out = song;
    return project;
}

// A maximised preview on a 1920 x 1080 screen.
QImage windowImage()
{
    QImage image(1900, 960, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780); // 96 dots per inch
    image.setDotsPerMeterY(3780);
    return image;
}

void BM_PreviewRedrawAt200(benchmark::State& state)
{
    ensureGuiApplication("bench_preview");
    SongPtr song;
    const SbProject project = threePageBook(&song);
    QImage image = windowImage();
    PainterSurface surface(&image);
    const SongLayout layout = LayoutSong(project, *song, surface, false);
    if (layout.lastPage < 2)
        state.SkipWithError("the song is not three pages long");
    const PreviewViewport viewport{float(image.width()) * 15, float(image.height()) * 15, 450, 240,
                                   240};
    int value = 0;
    for (auto _ : state) {
        const PreviewGeometry g = previewGeometry(layout.lastPage + 1, 2.0f, viewport, value, 0);
        value = (value + 3) % std::max(1, g.vertical.maximum);
        {
            QPainter workspace(&image);
            workspace.fillRect(image.rect(), QColor(0x80, 0x80, 0x80));
        }
        RenderPlacement placement;
        placement.printer = false;
        placement.horizontalOffset = g.horizontalOffset;
        placement.verticalOffset = g.verticalOffset;
        placement.scale = 2.0f;
        (void)RenderSong(layout, project, surface, placement);
        surface.finish();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PreviewRedrawAt200)->Unit(benchmark::kMillisecond);

void BM_PreviewLayoutThreePages(benchmark::State& state)
{
    ensureGuiApplication("bench_preview");
    SongPtr song;
    const SbProject project = threePageBook(&song);
    QImage image = windowImage();
    PainterSurface surface(&image);
    for (auto _ : state) {
        const SongLayout layout = LayoutSong(project, *song, surface, false);
        benchmark::DoNotOptimize(layout.lines.data());
        state.counters["pages"] = layout.lastPage + 1;
    }
}
BENCHMARK(BM_PreviewLayoutThreePages)->Unit(benchmark::kMillisecond);

// The same with a fresh surface each time: no font or width measured before.
void BM_PreviewLayoutThreePagesFreshSurface(benchmark::State& state)
{
    ensureGuiApplication("bench_preview");
    SongPtr song;
    const SbProject project = threePageBook(&song);
    QImage image = windowImage();
    for (auto _ : state) {
        PainterSurface surface(&image);
        const SongLayout layout = LayoutSong(project, *song, surface, false);
        benchmark::DoNotOptimize(layout.lines.data());
    }
}
BENCHMARK(BM_PreviewLayoutThreePagesFreshSurface)->Unit(benchmark::kMillisecond);

} // namespace
