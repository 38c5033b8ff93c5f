// Song sheet layout alone: one corpus-sized song (30 lines, 90 chords) measured on a
// PainterSurface at printer resolution, every character with its own font set.
#include "HeadlessGuiApp.h"
#include "model/SbProject.h"
#include "output/PainterSurface.h"
#include "output/SongLayout.h"

#include <QImage>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// One line in 0xAB/0xBB marks, then 30 identical lines with three chords each in 0x2039/0x203A
// marks, so 30 x 3 = 90; the last newline leaves an empty paragraph at the end.
QString songText()
{
    QString text =
        QString(QChar(0xAB)) + QStringLiteral("G  Layout1") + QChar(0xBB) + QLatin1Char('\n');
    for (int i = 0; i < 30; ++i)
        text += QString(QChar(0x2039)) + QStringLiteral("G") + QChar(0x203A) +
                QStringLiteral("Amazing grace how ") + QChar(0x2039) + QStringLiteral("C/G") +
                QChar(0x203A) + QStringLiteral("sweet the sound that ") + QChar(0x2039) +
                QStringLiteral("D7") + QChar(0x203A) + QStringLiteral("saved a wretch\n");
    return text;
}

void BM_LayoutSong(benchmark::State& state)
{
    // Comes first because Qt's font classes need a running QGuiApplication.
    ensureGuiApplication("bench_layout");
    SbProject project;
    SbSong song;
    QTextDocument doc;
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(18);
    doc.setDefaultFont(font);
    doc.setPlainText(songText());
    // One pixel is enough, since the layout takes only measurements from the device; its
    // resolution is what counts.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(47244); // 1200 dots per inch
    device.setDotsPerMeterY(47244);
    // Made once outside the loop, so font measurements the surface keeps from one pass serve the
    // next.
    PainterSurface surface(&device);
    for (auto _ : state) {
        SongLayout layout = LayoutSong(project, song, doc, surface, false);
        benchmark::DoNotOptimize(layout.lines.data());
    }
    // Makes the reported rate characters per second; characterCount() also counts paragraph
    // separators.
    state.SetItemsProcessed(state.iterations() * doc.characterCount());
}
BENCHMARK(BM_LayoutSong)->Unit(benchmark::kMicrosecond);

} // namespace
