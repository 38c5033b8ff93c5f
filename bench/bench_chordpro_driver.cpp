// Times ChordPro import and export over a corpus folder (bench/gen_corpus.py), step by
// step, so that each step can stand beside ChordSheetJS's ChordProParser and
// ChordProFormatter (chordsheetjs_bench.js stages) in the same run.
//
// usage: bench_chordpro_driver CORPUSDIR [ROUNDS]
//   parse      decode + chordpro::parse of every chordpro/*.cho into songs (the parser)
//   import     parse + coloured song document + stored song text (what import makes)
//   write      chordpro::write of every song from its plain text (the formatter)
//   export     the song's stored text read back + write (what export does)
//   (a third argument "parse" runs the parser alone, for profiling)
//   memory     importFiles of songbook.cho into an empty book: peak memory beyond the
//              songbook itself, against the input size
// Prints one JSON line per round and a summary line with the best round of each step.
#include "BenchFiles.h"
#include "editor/Rtf.h"
#include "model/SbFont.h"
#include "model/SbProject.h"
#include "tools/ChordPro.h"
#include "tools/ChordProFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

double seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// A value of /proc/self/status in kB ("VmHWM", "VmRSS").
long statusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

// Starts a new peak: writing 5 to clear_refs resets VmHWM to the current RSS.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_chordpro_driver CORPUSDIR [ROUNDS]\n");
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    const QDir dir(corpus.filePath(QStringLiteral("chordpro")));
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    // "parse" as a third argument times the parser alone (for profiling).
    const bool parseOnly = argc > 3 && std::strcmp(argv[3], "parse") == 0;
    std::vector<QByteArray> files;
    qsizetype bytesIn = 0;
    if (!readFiles(dir, QStringLiteral("*.cho"), files, bytesIn))
        return 1;
    if (files.empty()) {
        std::fprintf(stderr, "no chordpro/*.cho in %s\n", argv[1]);
        return 1;
    }
    const double n = double(files.size());
    SbFont font;
    font.FontName = QStringLiteral("Times New Roman");
    font.Size = 18;

    double best[4] = {1e9, 1e9, 1e9, 1e9};
    for (int round = 1; round <= rounds; ++round) {
        QElapsedTimer t;
        t.start();
        std::vector<chordpro::Song> songs;
        songs.reserve(files.size());
        for (const QByteArray& bytes : files) {
            chordpro::ParseResult r = chordpro::parse(chordpro::decode(bytes));
            if (!r.ok || r.songs.size() != 1)
                return 1;
            songs.push_back(std::move(r.songs[0]));
        }
        const double parse = seconds(t);
        if (parseOnly) {
            std::printf("{\"round\": %d, \"parse_songs_per_s\": %.0f}\n", round, n / parse);
            continue;
        }

        t.restart();
        std::vector<QString> stored;
        stored.reserve(files.size());
        for (const QByteArray& bytes : files) {
            const chordpro::ParseResult r = chordpro::parse(chordpro::decode(bytes));
            QTextDocument doc;
            chordpro::fillDocument(&doc, r.songs[0], font);
            stored.push_back(rtf::songTextFromDocument(&doc));
        }
        const double import = seconds(t);

        std::vector<chordpro::PlainSong> texts;
        texts.reserve(songs.size());
        for (const chordpro::Song& s : songs) {
            QStringList lines;
            for (const chordpro::Line& l : s.lines)
                lines << l.text;
            texts.push_back({s.title, s.copyright, lines.join(QLatin1Char('\n'))});
        }
        t.restart();
        qsizetype written = 0;
        for (const chordpro::PlainSong& s : texts)
            written += chordpro::write(s, chordpro::WriteOptions()).size();
        const double write = seconds(t);

        t.restart();
        for (const QString& rtfText : stored) {
            SbSong song;
            song.setText(rtfText);
            written += chordpro::write(chordpro::committedPlainSong(song), chordpro::WriteOptions())
                           .size();
        }
        const double exportS = seconds(t);

        std::printf("{\"round\": %d, \"songs\": %zu, \"parse_songs_per_s\": %.0f, "
                    "\"import_songs_per_s\": %.0f, \"write_songs_per_s\": %.0f, "
                    "\"export_songs_per_s\": %.0f, \"chars_written\": %lld}\n",
                    round, files.size(), n / parse, n / import, n / write, n / exportS,
                    static_cast<long long>(written));
        const double times[4] = {parse, import, write, exportS};
        for (int i = 0; i < 4; ++i)
            best[i] = std::min(best[i], times[i]);
    }

    if (parseOnly)
        return 0;
    // Memory of a whole-book import, after the timing rounds have freed their data.
    const QString book = corpus.filePath(QStringLiteral("songbook.cho"));
    const qint64 bookBytes = QFileInfo(book).size();
    SbProject project;
    project.CreateEmpty(QStringLiteral("/nonexistent/layout.tpl"));
    { // warm up Qt's font and document machinery outside the measured peak
        SbProject warm;
        warm.CreateEmpty(QStringLiteral("/nonexistent/layout.tpl"));
        chordpro::importFiles(warm,
                              {dir.filePath(dir.entryList({QStringLiteral("*.cho")}).first())});
    }
    const long rssBefore = statusKb("VmRSS");
    resetPeak();
    const chordpro::ImportReport report = chordpro::importFiles(project, {book});
    const long peak = statusKb("VmHWM");
    qint64 songbookBytes = 0;
    for (const SongPtr& s : project.Songs())
        songbookBytes += s->TextStore().size() + 2 * (s->Title().size() + s->Copyright().size());
    const double beyondKb = double(peak - rssBefore) - double(songbookBytes) / 1024.0;

    std::printf("{\"summary\": \"best round\", \"songs\": %zu, \"bytes_in\": %lld, "
                "\"parse_songs_per_s\": %.0f, \"parse_MB_per_s\": %.1f, "
                "\"import_songs_per_s\": %.0f, \"write_songs_per_s\": %.0f, "
                "\"export_songs_per_s\": %.0f, \"book_import_ok\": %s, \"book_songs\": %d, "
                "\"book_bytes\": %lld, \"peak_growth_kb\": %ld, \"songbook_kb\": %.0f, "
                "\"beyond_songbook_per_input\": %.2f}\n",
                files.size(), static_cast<long long>(bytesIn), n / best[0],
                double(bytesIn) / 1e6 / best[0], n / best[1], n / best[2], n / best[3],
                report.ok ? "true" : "false", project.SongCount(),
                static_cast<long long>(bookBytes), peak - rssBefore, double(songbookBytes) / 1024.0,
                beyondKb * 1024.0 / double(bookBytes));
    return 0;
}
