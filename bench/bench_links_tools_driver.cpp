// Times the two bulk operations over songbooks that users wait for:
//
//   bench_links_tools_driver adjust CORPUS_DIR [N] [RUNS]
//     adjusts one font criterion (Times New Roman 18 -> 14) across a book of N
//     corpus songs (default 1,000), reading and writing each song's RTF as the
//     Adjust fonts command does; goal: under 1 s.
//   bench_links_tools_driver linked CORPUS_DIR WORK_DIR [N] [SOURCES] [RUNS]
//     opens (loads and resolves links of) a book of N songs that are all links into
//     SOURCES other books, against opening the same book with no links; goal: under
//     2x. The bytes the process reads show each source being read once.
//
// CORPUS_DIR comes from /work/shared/bench/gen_corpus.py.
#include "BenchFiles.h"
#include "BenchTiming.h"
#include "HeadlessGuiApp.h"
#include "model/Paths.h"
#include "model/SbProject.h"
#include "model/Win1252.h"
#include "tools/FontAdjust.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The corpus songs as a songbook: song i is corpus song i (cycling).
bool fillBook(SbProject& p, const QString& corpus, int n, int first = 0)
{
    const QDir rtf(corpus + QStringLiteral("/rtf"));
    const QStringList files = rtf.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no RTF songs in %s\n", qPrintable(rtf.path()));
        return false;
    }
    for (int i = first; i < first + n; ++i) {
        auto song = std::make_shared<SbSong>();
        song->setTitle(QStringLiteral("Song %1").arg(i + 1));
        song->setText(win1252::toUnicode(readAll(rtf.filePath(files[i % files.size()]))));
        p.AddNewSong(song);
    }
    return true;
}

// Bytes this process has read through read() so far (Linux /proc/self/io).
long long bytesRead()
{
    const QList<QByteArray> lines = readAll(QStringLiteral("/proc/self/io")).split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

int adjust(const QString& corpus, int n, int runs)
{
    SbProject book;
    if (!fillBook(book, corpus, n))
        return 1;
    fontadjust::Request request;
    request.find.name = QStringLiteral("Times New Roman");
    request.find.size = 18;
    request.change.size = 14;
    fontadjust::Request back;
    back.find = request.find;
    back.find.size = 14;
    back.change.size = 18;
    int changed = 0;
    bool forth = true;
    // Each run turns the sizes around, so every run has the same work to do.
    const double ms = medianMs(runs, [&] {
        for (const SongPtr& song : book.Songs())
            changed += fontadjust::adjustSongText(*song, forth ? request : back)->changed();
        forth = !forth;
    });
    std::printf(
        "adjust fonts: %d songs, one criterion, median of %d runs: %.1f ms (goal < 1000 ms); "
        "%d song changes in all\n",
        n, runs, ms, changed);
    return changed == n * runs ? 0 : 1;
}

int linked(const QString& corpus, const QString& work, int n, int sources, int runs)
{
    const int perSource = (n + sources - 1) / sources;
    SbProject linkedBook, plainBook;
    long long sourceBytes = 0;
    for (int s = 0; s < sources; ++s) {
        SbProject source;
        source.Path = QDir(work).filePath(QStringLiteral("source%1.sgb").arg(s));
        if (!fillBook(source, corpus, perSource, s * perSource) || !source.Save(false, false))
            return 1;
        sourceBytes += QFile(source.Path).size();
        for (const SongPtr& song : source.Songs()) {
            if (linkedBook.SongCount() >= n)
                break;
            auto copy = std::make_shared<SbSong>(*song);
            copy->SharePath = JoinSharePath(source.Path, song->Title());
            linkedBook.AddNewSong(copy);
            plainBook.AddNewSong(std::make_shared<SbSong>(*song));
        }
    }
    linkedBook.Path = QDir(work).filePath(QStringLiteral("linked.sgb"));
    plainBook.Path = QDir(work).filePath(QStringLiteral("plain.sgb"));
    if (!linkedBook.Save(false, false) || !plainBook.Save(false, false))
        return 1;

    auto open = [](const QString& path, bool resolve) {
        SbProject p;
        p.Path = path;
        if (!p.Load())
            std::fprintf(stderr, "load failed: %s\n", qPrintable(p.FileError));
        if (resolve)
            p.Link();
    };
    open(plainBook.Path, false); // warm the page cache for both
    open(linkedBook.Path, true);
    // The two opens alternate, so a change in the machine's load between them
    // moves both; the ratio is taken pair by pair.
    std::vector<double> plainTimes, linkedTimes, ratios;
    for (int i = 0; i < runs; ++i) {
        const double p = medianMs(1, [&] { open(plainBook.Path, false); });
        const double l = medianMs(1, [&] { open(linkedBook.Path, true); });
        plainTimes.push_back(p);
        linkedTimes.push_back(l);
        ratios.push_back(l / p);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double plainMs = median(plainTimes);
    const double linkedMs = median(linkedTimes);
    const double pairRatio = median(ratios);
    // The same opens each repeated on its own, every run finding the memory as the
    // same open left it.
    const double plainBlockMs = medianMs(runs, [&] { open(plainBook.Path, false); });
    const double linkedBlockMs = medianMs(runs, [&] { open(linkedBook.Path, true); });
    const long long before = bytesRead();
    open(linkedBook.Path, true);
    const long long readOnce = bytesRead() - before;
    // Where the linked open's time goes: reading the book, and resolving its links
    // (reading the sources and putting their songs in place).
    SbProject held;
    const double loadOnlyMs = medianMs(runs, [&] {
        held = SbProject();
        held.Path = linkedBook.Path;
        held.Load();
    });
    double linkOnlyMs = 0;
    {
        std::vector<double> t;
        for (int i = 0; i < runs; ++i) {
            SbProject p;
            p.Path = linkedBook.Path;
            p.Load();
            QElapsedTimer timer;
            timer.start();
            p.Link();
            t.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(t.begin(), t.end());
        linkOnlyMs = t[t.size() / 2];
    }
    const long long bookBytes = QFile(linkedBook.Path).size();
    std::printf("open %d songs linked into %d books: %.2f ms; unlinked: %.2f ms; ratio of medians "
                "%.2fx, median of pair ratios %.2fx (goal < 2x)\n",
                n, sources, linkedMs, plainMs, linkedMs / plainMs, pairRatio);
    std::printf("  each repeated on its own: %.2f ms; unlinked: %.2f ms; ratio %.2fx\n",
                linkedBlockMs, plainBlockMs, linkedBlockMs / plainBlockMs);
    std::printf("  of which: load %.1f ms, Link() %.1f ms (reads and parses %d source books)\n",
                loadOnlyMs, linkOnlyMs, sources);
    std::printf(
        "bytes read by one linked open: %lld; book %lld + sources %lld = %lld (each source once)\n",
        readOnce, bookBytes, sourceBytes, bookBytes + sourceBytes);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    ensureGuiApplication("bench_links_tools_driver");
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.push_back(QString::fromLocal8Bit(argv[i]));
    if (args.size() >= 2 && args[0] == QLatin1String("adjust"))
        return adjust(args[1], args.value(2, QStringLiteral("1000")).toInt(),
                      args.value(3, QStringLiteral("5")).toInt());
    if (args.size() >= 3 && args[0] == QLatin1String("linked"))
        return linked(args[1], args[2], args.value(3, QStringLiteral("1000")).toInt(),
                      args.value(4, QStringLiteral("10")).toInt(),
                      args.value(5, QStringLiteral("5")).toInt());
    std::fprintf(stderr,
                 "usage: %s adjust CORPUS_DIR [N] [RUNS]\n"
                 "       %s linked CORPUS_DIR WORK_DIR [N] [SOURCES] [RUNS]\n",
                 argv[0], argv[0]);
    return 2;
}
