// Times the book PDF composer on the generated song corpus (gen_corpus.py):
// every song as a song sheet, the table of contents and the index, in one PDF.
//
//   bench_book_pdf_driver CORPUS_DIR OUT.pdf [--runs N] [--form rtf|cho] [--save-sgb BOOK.sgb]
//
// --save-sgb also writes the songs as a songbook, for timing cantorelle-cli pdf.
// The songs are read from rtf/NNNN.rtf; when the RTF reader in the build keeps
// only plain text, from chordpro/NNNN.cho turned into the same song text (chord
// markers, a layout marker, Times New Roman 18 point). Prints one JSON line.
#include "base/UserInteraction.h"
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "model/Win1252.h"
#include "output/BookPdf.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

static QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ChordPro to song text: [X] becomes a chord marker, {key: K} a layout marker,
// other directives are dropped.
static QString songTextFromChordPro(const QString& cho)
{
    static const QRegularExpression chord(QStringLiteral("\\[([^\\]]*)\\]"));
    static const QRegularExpression key(QStringLiteral("^\\{key:\\s*(.*)\\}$"));
    QStringList out;
    for (QString line : cho.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto k = key.match(line);
        if (k.hasMatch()) {
            out << QChar(0xAB) + k.captured(1) + QStringLiteral("  Layout1") + QChar(0xBB);
            continue;
        }
        if (line.startsWith(QLatin1Char('{')))
            continue;
        line.replace(chord, QString(QChar(0x2039)) + QStringLiteral("\\1") + QChar(0x203A));
        out << line;
    }
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out.join(QLatin1Char('\n'));
}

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
    project.TitleFont.FontName = QStringLiteral("Arial");
    project.TitleFont.Size = 16;
    project.TitleFont.Bold = true;
    project.ChordFont.Size = 11;
    project.ChordFont.Bold = true;
    project.DefaultSongFont.FontName = QStringLiteral("Times New Roman");
    project.DefaultSongFont.Size = 18;
    const QStringList rows =
        QString::fromUtf8(readAll(dir + QStringLiteral("/songs.tsv"))).split(QLatin1Char('\n'));
    for (int i = 1; i < rows.size(); ++i) {
        const QStringList cols = rows[i].split(QLatin1Char('\t'));
        if (cols.size() < 2)
            continue;
        auto song = std::make_shared<SbSong>();
        song->setTitle(cols[1]);
        if (form == QLatin1String("rtf")) {
            song->setText(
                win1252::toUnicode(readAll(dir + QStringLiteral("/rtf/%1.rtf").arg(cols[0]))));
        } else {
            QTextDocument doc;
            doc.setPlainText(songTextFromChordPro(
                QString::fromUtf8(readAll(dir + QStringLiteral("/chordpro/%1.cho").arg(cols[0])))));
            song->setText(rtf::songTextFromDocument(&doc));
        }
        project.AddNewSong(song);
    }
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
    ScriptedInteraction ui;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        BookPdfOptions options;
        options.layoutThreads = threads;
        result = writeBookPdf(project, args[1], options, &ui);
        times.push_back(double(t.nsecsElapsed()) / 1e9);
        if (!result.ok) {
            std::fprintf(stderr, "failed: %s\n", qPrintable(result.error));
            return 1;
        }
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
