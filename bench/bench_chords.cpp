// Transposing and recolouring songs of typical and very large size.
#include "HeadlessGuiApp.h"
#include "chords/Markup.h"
#include "chords/Transpose.h"

#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

// A song of the given number of lines: a layout marker every 40 lines, two or
// three chords a line.
QString song(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i) {
        if (i % 40 == 0)
            text += QString::fromUtf8(i % 80 == 0 ? "«G  Layout1»\n" : "«Bb Layout2»\n");
        text += QString::fromUtf8(
            "‹G›Amazing grace how ‹C/G›sweet the ‹G›sound that saved a ‹Em7›wretch\n");
    }
    return text;
}

void BM_TransposeSong(benchmark::State& state)
{
    // The application must exist before the first QTextDocument is laid out or asked for fonts.
    ensureGuiApplication("bench_chords");
    const QString text = song(int(state.range(0)));
    for (auto _ : state) {
        // Transposing changes the document in place, so each iteration starts from a new one;
        // building it is kept off the clock.
        state.PauseTiming();
        QTextDocument doc;
        doc.setPlainText(text);
        state.ResumeTiming();
        // characterCount() includes the final paragraph separator, so one less is the last valid
        // position and the range spans the whole song.
        const auto r = transpose::transposeRange(&doc, 0, doc.characterCount() - 1, 3);
        benchmark::DoNotOptimize(r.chordsChanged);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_TransposeSong)->Arg(60)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ColorMarkers(benchmark::State& state)
{
    ensureGuiApplication("bench_chords");
    const QString text = song(int(state.range(0)));
    for (auto _ : state) {
        // A new document each time, so that the markers being coloured have never been coloured
        // before.
        state.PauseTiming();
        QTextDocument doc;
        doc.setPlainText(text);
        state.ResumeTiming();
        benchmark::DoNotOptimize(markup::colorMarkers(&doc));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ColorMarkers)->Arg(60)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_IsInChordAtEveryPosition(benchmark::State& state)
{
    const QString text = song(int(state.range(0)));
    for (auto _ : state) {
        int inside = 0;
        // The end position, after the last character, is asked about too: 60 lines make 4226
        // characters and so 4227 calls per iteration.
        for (qsizetype p = 0; p <= text.size(); ++p)
            inside += markup::isInChord(text, p);
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_IsInChordAtEveryPosition)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
