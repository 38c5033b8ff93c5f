// Times what a person waits for in the windows: the main window appearing, a
// songbook opening until its tree is filled, and a long song's window opening.
//
//   bench_windows_ui_driver generate CORPUS_DIR N OUT.sgb   (CORPUS_DIR from gen_corpus.py)
//   bench_windows_ui_driver measure BOOK.sgb [RUNS]
//
// generate puts the corpus's first N RTF songs into a songbook as they are, plus
// one long song of 900 lines or more (many corpus songs joined; the figures name it
// by the pages its sheet prints on, counted by laying it out). measure
// runs on the platform QT_QPA_PLATFORM names (offscreen by default) and prints the
// median and extremes of RUNS runs of each step, in milliseconds.
#include "BenchFiles.h"
#include "base/UserInteraction.h"
#include "editor/ui/frmSong.h"
#include "model/SbProject.h"
#include "model/Win1252.h"
#include "output/BookPdf.h"
#include "shell/ui/mdiMain.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString kLongSong = QStringLiteral("Long song");

int generate(const QString& corpus, int n, const QString& out)
{
    const QDir rtfDir(corpus + QStringLiteral("/rtf"));
    const QStringList files = rtfDir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no RTF songs in %s\n", qPrintable(rtfDir.path()));
        return 1;
    }
    const QList<QByteArray> rows = readAll(corpus + QStringLiteral("/songs.tsv")).split('\n');
    SbProject p;
    p.CreateEmpty(QString());
    p.setTitle(QStringLiteral("Benchmark book"));
    for (int i = 0; i < n; ++i) {
        const QString file = files[i % files.size()];
        const QByteArray rtf = readAll(rtfDir.filePath(file));
        const QList<QByteArray> row = rows.value(i % files.size() + 1).split('\t');
        QString title = row.size() > 1 ? QString::fromUtf8(row[1]) : file;
        if (i >= files.size())
            title += QStringLiteral(" ") + QString::number(i / files.size() + 1);
        auto song = std::make_shared<SbSong>();
        song->setTitle(title + QStringLiteral(" #") + QString::number(i + 1));
        song->setText(win1252::toUnicode(rtf));
        p.AddNewSong(song);
    }
    // 900 lines or more of lyrics and chords.
    QByteArray longRtf = readAll(rtfDir.filePath(files[0]));
    const qsizetype close = longRtf.lastIndexOf('}');
    QByteArray joined;
    int lines = 0;
    for (int i = 1; lines < 900; ++i) {
        const QByteArray b = rtfBody(readAll(rtfDir.filePath(files[i % files.size()])));
        joined += "\\par " + b;
        lines += int(b.count("\\par"));
    }
    longRtf.insert(close, joined);
    auto song = std::make_shared<SbSong>();
    song->setTitle(kLongSong);
    song->setText(win1252::toUnicode(longRtf));
    p.AddNewSong(song);
    p.Path = out;
    if (!p.Save(false, false)) {
        std::fprintf(stderr, "%s\n", qPrintable(p.FileError));
        return 1;
    }
    std::printf("wrote %d songs and a long song of %d lines to %s (%lld bytes)\n", n, lines,
                qPrintable(out), QFile(out).size());
    return 0;
}

struct Figures
{
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    void print(const char* step) const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        std::printf("%-36s %9.1f %9.1f %9.1f\n", step, s[s.size() / 2], s.front(), s.back());
    }
};

// Lets the event loop run until nothing is pending, so painting is included.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

int measure(const QString& book, int runs, QElapsedTimer& sinceStart)
{
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    ScriptedInteraction ui;
    Figures start, open, window, reopen;
    double coldStartMs = 0;
    double coldExposedMs = 0;

    // From the start of main() to the main window exposed on screen, with its menus,
    // toolbars and font list ready (the first run also pays for loading fonts).
    {
        Settings s;
        s.StartupShowTips = false;
        mdiMain main(s, ui);
        main.StartMode = mdiMain::AskForFile;
        main.show();
        while (!(main.windowHandle() && main.windowHandle()->isExposed()))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        coldExposedMs = double(sinceStart.nsecsElapsed()) / 1e6;
        while (!main.activated())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        settle();
        coldStartMs = double(sinceStart.nsecsElapsed()) / 1e6;
    }
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        Settings s;
        s.StartupShowTips = false;
        mdiMain main(s, ui);
        main.runDialog = [](QDialog&) { return int(QDialog::Rejected); };
        main.StartMode = mdiMain::AskForFile;
        main.show();
        while (!(main.windowHandle() && main.windowHandle()->isExposed()) || !main.activated())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        settle();
        start.add(double(t.nsecsElapsed()) / 1e6);

        t.restart();
        main.OpenProject(book);
        settle();
        open.add(double(t.nsecsElapsed()) / 1e6);
        if (!main.fProjectOpen) {
            std::fprintf(stderr, "could not open %s: %s\n", qPrintable(book),
                         ui.messages.empty() ? "" : qPrintable(ui.messages.back().text));
            return 1;
        }

        t.restart();
        frmSong* w = main.OpenSongWindow(kLongSong);
        settle();
        window.add(double(t.nsecsElapsed()) / 1e6);
        if (!w || w->rtfText()->document()->blockCount() < 900) {
            std::fprintf(stderr, "the long song did not open\n");
            return 1;
        }
        w->close();
        settle();
        t.restart();
        main.OpenSongWindow(kLongSong);
        settle();
        reopen.add(double(t.nsecsElapsed()) / 1e6);
        main.CloseProject();
        settle();
    }
    SbProject probe;
    probe.Path = book;
    probe.Load();
    std::printf("book: %s, %d songs, %lld bytes; platform %s; %d runs\n", qPrintable(book),
                probe.SongCount(), QFile(book).size(), qPrintable(QGuiApplication::platformName()),
                runs);
    std::printf("%-36s %9s %9s %9s\n", "step", "median", "min", "max");
    std::printf("%-36s %9.1f\n", "cold start, main() to window (ms)", coldExposedMs);
    std::printf("%-36s %9.1f\n", "cold start, to menus and fonts (ms)", coldStartMs);
    start.print("main window again, shown (ms)");
    open.print("open book, tree filled (ms)");
    const SongPtr longSong = probe.Song(kLongSong);
    const int pages = longSong ? songSheetPages(probe, *longSong) : 0;
    window.print(qPrintable(QStringLiteral("open %1-page song window (ms)").arg(pages)));
    reopen.print("reopen it (ms)");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    if (args.size() >= 4 && args[0] == QLatin1String("generate")) {
        QCoreApplication app(argc, argv);
        return generate(args[1], args[2].toInt(), args[3]);
    }
    if (args.size() >= 2 && args[0] == QLatin1String("measure")) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return measure(args[1], args.size() > 2 ? std::max(1, args[2].toInt()) : 5, sinceStart);
    }
    std::fprintf(stderr, "usage: %s generate CORPUS_DIR N OUT.sgb | measure BOOK.sgb [RUNS]\n",
                 argv[0]);
    return 2;
}
