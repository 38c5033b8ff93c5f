// Times the text export of a songbook made from a corpus folder (bench/gen_corpus.py):
// every text/*.txt is imported as a song, then the whole book is exported as lyrics and
// as chords over lyrics, reading each song's stored RTF as the export does.
//
// usage: bench_text_export_driver CORPUSDIR [ROUNDS]
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "output/TextExport.h"
#include "tools/ImportText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>

// Imports once, outside the timed part, then runs each mode for the same number of rounds over
// that one in-memory book and prints a JSON object per mode on its own line. Exits with 2 when the
// folder argument is missing, and with 1 when a file can't be opened, no song was imported or an
// export fails.
int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_text_export_driver CORPUSDIR [ROUNDS]\n");
        return 2;
    }
    const QDir dir(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("text")));
    // Text that isn't a number gives 0 from atoi and so becomes 1 round; without a round, best
    // would stay 0 and the rate below would divide by it.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    SbProject project;
    project.setTitle(QStringLiteral("Corpus"));
    for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        QTextDocument doc;
        importtext::fillDocument(&doc,
                                 importtext::convert(importtext::decodeSource(f.readAll())).text,
                                 project.DefaultSongFont);
        auto song = std::make_shared<SbSong>();
        song->setTitle(name);
        song->setText(rtf::songTextFromDocument(&doc));
        project.AddNewSong(song);
    }
    if (project.SongCount() == 0) {
        std::fprintf(stderr, "no text/*.txt in %s\n", argv[1]);
        return 1;
    }

    const struct
    {
        const char* name;
        textexport::Mode mode;
    } modes[] = {{"lyrics", textexport::Mode::Lyrics},
                 {"chords", textexport::Mode::ChordsOverLyrics}};
    for (const auto& m : modes) {
        double best = 0;
        qsizetype bytes = 0;
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer t;
            t.start();
            const Result<textexport::Outcome> r = textexport::exportProject(project, m.mode);
            // Read before the result is checked, so the time covers the export call alone.
            const double s = double(t.nsecsElapsed()) / 1e9;
            if (!r) {
                std::fprintf(stderr, "%s\n", qPrintable(r.error()));
                return 1;
            }
            bytes = r->bytes.size();
            // The first round always sets best: it starts at 0, which no measured time could
            // undercut.
            if (i == 0 || s < best)
                best = s;
        }
        // The rate comes from the fastest round: 200 songs in 0.05 s print as 4000.
        std::printf("{\"mode\": \"%s\", \"songs\": %d, \"bytes_out\": %lld, \"best_s\": %.4f, "
                    "\"songs_per_s\": %.0f}\n",
                    m.name, project.SongCount(), static_cast<long long>(bytes), best,
                    double(project.SongCount()) / best);
    }
    return 0;
}
