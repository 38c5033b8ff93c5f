// Times the book PDF composer on the generated song corpus (gen_corpus.py):
// every song as a song sheet, the table of contents and the index, in one PDF.
//
//   bench_book_pdf_driver CORPUS_DIR OUT.pdf [--runs N] [--form rtf|cho] [--save-sgb BOOK.sgb]
//
// --save-sgb also writes the songs as a songbook, for timing cantorelle-cli pdf.
// The songs are read from rtf/NNNN.rtf; when the RTF reader in the build keeps
// only plain text, from chordpro/NNNN.cho turned into the same song text (chord
// markers, a layout marker, Times New Roman 18 point). Prints one JSON line.
#include "BenchCorpusBook.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "output/BookPdf.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    int runs = 3;
    QString form;
    QString sgb;
    int threads = -1;
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs")) {
            runs = std::max(1, args[i + 1].toInt());
            args.remove(i, 2), --i;
        } else if (args[i] == QLatin1String("--save-sgb")) {
            sgb = args[i + 1];
            args.remove(i, 2), --i;
        } else if (args[i] == QLatin1String("--layout-threads")) {
            threads = args[i + 1].toInt();
            args.remove(i, 2), --i;
        } else if (args[i] == QLatin1String("--form")) {
            form = args[i + 1];
            args.remove(i, 2), --i;
        }
    }
    if (args.size() != 2) {
        std::fprintf(
            stderr,
            "usage: bench_book_pdf_driver CORPUS_DIR OUT.pdf [--runs N] [--form rtf|cho]\n");
        return 2;
    }
    const QString dir = args[0];
    if (form.isEmpty()) {
        QTextDocument probe;
        (void)rtf::read(QByteArrayLiteral("{\\rtf1 x}"), &probe);
        form = probe.toPlainText() == QLatin1String("x") ? QStringLiteral("rtf")
                                                         : QStringLiteral("cho");
    }

    QElapsedTimer build;
    build.start();
    SbProject project;
    addCorpusSongs(project, dir,
                   form == QLatin1String("rtf") ? CorpusForm::Rtf : CorpusForm::ChordPro,
                   CorpusTitles::AsListed);
    const double buildSeconds = double(build.nsecsElapsed()) / 1e9;
    if (!sgb.isEmpty()) {
        project.Path = sgb;
        if (!project.Save(false, false)) {
            std::fprintf(stderr, "cannot save %s: %s\n", qPrintable(sgb),
                         qPrintable(project.FileError));
            return 1;
        }
    }

    std::vector<double> times;
    BookPdfResult result;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        BookPdfOptions options;
        options.layoutThreads = threads;
        Result<BookPdfResult> written = writeBookPdf(project, args[1], options);
        times.push_back(double(t.nsecsElapsed()) / 1e9);
        if (!written) {
            std::fprintf(stderr, "failed: %s\n", qPrintable(written.error()));
            return 1;
        }
        result = std::move(written).value();
    }
    std::sort(times.begin(), times.end());
    std::printf("{\"songs\": %d, \"form\": \"%s\", \"build_s\": %.3f, \"pdf_s_median\": %.3f, "
                "\"pdf_s_min\": %.3f, "
                "\"pages\": %d, \"pdf_bytes\": %lld, \"song_errors\": %d}\n",
                project.SongCount(), qPrintable(form), buildSeconds, times[times.size() / 2],
                times.front(), result.pages, static_cast<long long>(QFileInfo(args[1]).size()),
                int(result.songsWithErrors.size()));
    return 0;
}
