// Times the import of chords-over-words songs: for every text/*.txt of a corpus folder
// (bench/gen_corpus.py), decoding, conversion to chord markers, the coloured song
// document and the song's stored text, as the import command does for each song.
//
// usage: bench_import_driver CORPUSDIR [ROUNDS]
// Prints one JSON line per round and a summary with the best round.
#include "BenchFiles.h"
#include "editor/Rtf.h"
#include "model/SbFont.h"
#include "tools/ImportText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <vector>

namespace {

struct Round
{
    double convertSeconds = 0;
    double documentSeconds = 0;
    // Wall time of the whole loop, so it also holds the work that neither of the two step times
    // covers.
    double totalSeconds = 0;
    qsizetype chords = 0;
    qsizetype storedChars = 0;
};

Round runRound(const std::vector<QByteArray>& files, const SbFont& font)
{
    Round r;
    QElapsedTimer total;
    total.start();
    // Summed as whole nanoseconds and turned into seconds once, after the loop.
    qint64 convertNs = 0;
    qint64 documentNs = 0;
    for (const QByteArray& bytes : files) {
        QElapsedTimer t;
        t.start();
        const importtext::Conversion c = importtext::convert(importtext::decodeSource(bytes));
        convertNs += t.nsecsElapsed();
        // Each opening marker counts as one chord. The count runs after convertNs is taken and
        // before the restart, so it adds to the total only.
        r.chords += c.text.count(QChar(0x2039));
        t.restart();
        // Created after the restart, so constructing the document is part of the document step.
        QTextDocument doc;
        importtext::fillDocument(&doc, c.text, font);
        documentNs += t.nsecsElapsed();
        // Left out of both step times; its cost shows as what remains of the total.
        r.storedChars += rtf::songTextFromDocument(&doc).size();
    }
    r.totalSeconds = double(total.nsecsElapsed()) / 1e9;
    r.convertSeconds = double(convertNs) / 1e9;
    r.documentSeconds = double(documentNs) / 1e9;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is made, which picks the platform then. A
    // platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_import_driver CORPUSDIR [ROUNDS]\n");
        return 2;
    }
    const QDir dir(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("text")));
    // atoi gives 0 for text that is not a number; the lower bound of 1 makes sure that one round
    // runs and best gets filled.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::vector<QByteArray> files;
    qsizetype bytesIn = 0;
    // All songs are held in memory before the first round, so disk reads stay out of the timings.
    if (!readFiles(dir, QStringLiteral("*.txt"), files, bytesIn))
        return 1;
    // A missing folder ends here as well, since its listing is empty.
    if (files.empty()) {
        std::fprintf(stderr, "no text/*.txt in %s\n", argv[1]);
        return 1;
    }

    SbFont font;
    font.FontName = QStringLiteral("Times New Roman");
    font.Size = 18;
    Round best;
    for (int i = 0; i < rounds; ++i) {
        const Round r = runRound(files, font);
        // song_text_s is the remainder: a total of 0.50 s with 0.20 converting and 0.18 on
        // documents leaves 0.12.
        std::printf("{\"round\": %d, \"songs\": %zu, \"chords\": %lld, \"total_s\": %.4f, "
                    "\"songs_per_s\": %.0f, \"convert_s\": %.4f, \"document_s\": %.4f, "
                    "\"song_text_s\": %.4f}\n",
                    i + 1, files.size(), static_cast<long long>(r.chords), r.totalSeconds,
                    double(files.size()) / r.totalSeconds, r.convertSeconds, r.documentSeconds,
                    r.totalSeconds - r.convertSeconds - r.documentSeconds);
        // The first round is taken as it is, because best starts with a total of 0 that no round
        // could beat.
        if (i == 0 || r.totalSeconds < best.totalSeconds)
            best = r;
    }
    // The conversion rate comes from the round with the lowest total, which need not be the one
    // that converted fastest.
    std::printf(
        "{\"summary\": \"best round\", \"songs\": %zu, \"bytes_in\": %lld, \"chords\": %lld, "
        "\"total_s\": %.4f, \"songs_per_s\": %.0f, \"MB_per_s\": %.2f, "
        "\"convert_only_songs_per_s\": %.0f}\n",
        files.size(), static_cast<long long>(bytesIn), static_cast<long long>(best.chords),
        best.totalSeconds, double(files.size()) / best.totalSeconds,
        double(bytesIn) / 1e6 / best.totalSeconds, double(files.size()) / best.convertSeconds);
    return 0;
}
