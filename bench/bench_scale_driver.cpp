// Growth cases of opening songbooks: time and memory that must grow with the work
// and no faster.
//
//   bench_scale_driver titles N [RUNS]
//     opens (loads, resolves links, makes titles unique, sorts the tree's nodes) a
//     book of N songs all titled "Same"; the sizes are 20,000 and 50,000
//     (70 s and more than 5 minutes before). Prints the time and its ratio to half N.
//   bench_scale_driver empty WORK_DIR N
//     writes a book of N empty songs (24 bytes each on disk; 4,000,000 make the
//     96 MB book) and loads it; prints the heap bytes per song the loaded book holds.
//   bench_scale_driver spellings WORK_DIR MB LINKS
//     a library of about MB megabytes and a book of LINKS songs each linked into it
//     under a different spelling of its path (100 and 110 MB in the issue); prints
//     the time to open the book and the bytes read (the library once).
//   bench_scale_driver sparse WORK_DIR BOOKS
//     BOOKS sparse 1 GB books (a small book followed by a 1 GB hole) and a book
//     linking a song of each (6 in the issue); prints the peak memory of opening it.
#include "BenchTiming.h"
#include "model/Paths.h"
#include "model/ProjectWriter.h"
#include "model/SbProject.h"
#include "shell/ProjectTree.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>

namespace {

QByteArray projectBytes(SbProject& p)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ProjectWriter writer(out, false);
    writer.write(p);
    return out.data();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// What the program does from reading a book to showing its tree.
int openBook(const QString& path)
{
    SbProject p;
    p.Path = path;
    if (!p.Load()) {
        std::fprintf(stderr, "%s\n", qPrintable(p.FileError));
        return -1;
    }
    p.Link();
    projecttree::makeTitlesUnique(p);
    return int(projecttree::songNodes(p).size());
}

long long bytesReadSoFar()
{
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

long maxRssMb()
{
    rusage u = {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

int titles(int n, int runs)
{
    auto timeOpen = [&](int count) {
        SbProject p;
        for (int i = 0; i < count; ++i) {
            auto s = std::make_shared<SbSong>();
            s->setTitle(QStringLiteral("Same"));
            p.AddNewSong(s);
        }
        const QString path =
            QDir::temp().filePath(QStringLiteral("bench-titles-%1.sgb").arg(count));
        writeBytes(path, projectBytes(p));
        const double ms = medianMs(runs, [&] { openBook(path); });
        QFile::remove(path);
        return ms;
    };
    const double half = timeOpen(n / 2), full = timeOpen(n);
    std::printf(
        "open a book of %d songs titled \"Same\": %.0f ms (%d songs: %.0f ms, ratio %.2f)\n", n,
        full, n / 2, half, full / half);
    return 0;
}

int empty(const QString& work, int n)
{
    SbProject p;
    const QByteArray none = projectBytes(p);
    // Magic, version, title, the layout count (0), then the song count.
    const qsizetype countAt = 27 + 4 + 4 + p.Title().size() + 4;
    QByteArray bytes = none.left(countAt);
    const quint32 count = quint32(n);
    bytes.append(reinterpret_cast<const char*>(&count), 4); // little-endian machines only
    bytes.append(QByteArray(qsizetype(n) * 24, '\0'));
    bytes.append(none.mid(countAt + 4));
    const QString path = work + QStringLiteral("/empty.sgb");
    writeBytes(path, bytes);
    bytes = QByteArray();

    const size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
    SbProject loaded;
    loaded.Path = path;
    QElapsedTimer t;
    t.start();
    if (!loaded.Load()) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.FileError));
        return 1;
    }
    const double ms = double(t.elapsed());
    const size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
    std::printf("load %d empty songs (%.0f MB file): %.0f ms, %.0f heap bytes per song, peak "
                "RSS %ld MB\n",
                n, double(QFile(path).size()) / 1e6, ms, double(after - before) / n, maxRssMb());
    return 0;
}

int spellings(const QString& work, int mb, int links)
{
    // The library: songs of 64 KB each.
    SbProject lib;
    const QString text =
        QStringLiteral("{\\rtf1 ") + QString(64 * 1024 - 8, QLatin1Char('x')) + QLatin1Char('}');
    for (int i = 0; i < mb * 16; ++i) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(QStringLiteral("Song %1").arg(i));
        s->setText(text);
        lib.AddNewSong(s);
    }
    QDir(work).mkpath(QStringLiteral("a/b"));
    const QString libPath = work + QStringLiteral("/a/b/library.sgb");
    writeBytes(libPath, projectBytes(lib));
    QFile::link(libPath, work + QStringLiteral("/lib-link.sgb"));

    SbProject book;
    for (int i = 0; i < links; ++i) {
        // A different spelling of the same file for every link.
        QString spelled = work + QStringLiteral("/a/");
        for (int k = 0; k < i / 3; ++k)
            spelled += QStringLiteral("./");
        spelled += i % 3 == 0   ? QStringLiteral("b/library.sgb")
                   : i % 3 == 1 ? QStringLiteral("b//library.sgb")
                                : QStringLiteral("../lib-link.sgb");
        auto s = std::make_shared<SbSong>();
        s->setTitle(QStringLiteral("Linked %1").arg(i));
        s->SharePath = JoinSharePath(spelled, QStringLiteral("Song %1").arg(i % (mb * 16)));
        book.AddNewSong(s);
    }
    const QString bookPath = work + QStringLiteral("/book.sgb");
    writeBytes(bookPath, projectBytes(book));

    const long long read0 = bytesReadSoFar();
    QElapsedTimer t;
    t.start();
    openBook(bookPath);
    std::printf("open %d links to one %.0f MB library under %d spellings: %lld ms, %.0f MB read, "
                "peak RSS %ld MB\n",
                links, double(QFile(libPath).size()) / 1e6, links, t.elapsed(),
                double(bytesReadSoFar() - read0) / 1e6, maxRssMb());
    return 0;
}

int sparse(const QString& work, int books)
{
    SbProject book;
    for (int b = 0; b < books; ++b) {
        SbProject src;
        auto s = std::make_shared<SbSong>();
        s->setTitle(QStringLiteral("Shared"));
        s->setText(QStringLiteral("{\\rtf1 shared}"));
        src.AddNewSong(s);
        const QString path = work + QStringLiteral("/sparse%1.sgb").arg(b);
        writeBytes(path, projectBytes(src));
        QFile f(path);
        f.open(QIODevice::ReadWrite);
        f.resize(qint64(1) << 30); // a 1 GB hole after the last font record
        auto link = std::make_shared<SbSong>();
        link->setTitle(QStringLiteral("From %1").arg(b));
        link->SharePath = JoinSharePath(path, QStringLiteral("Shared"));
        book.AddNewSong(link);
    }
    const QString bookPath = work + QStringLiteral("/sparse-book.sgb");
    writeBytes(bookPath, projectBytes(book));
    QElapsedTimer t;
    t.start();
    openBook(bookPath);
    std::printf("open links to %d sparse 1 GB books: %lld ms, peak RSS %ld MB\n", books,
                t.elapsed(), maxRssMb());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    auto arg = [&](int i, int fallback) { return argc > i ? std::atoi(argv[i]) : fallback; };
    if (mode == QLatin1String("titles"))
        return titles(arg(2, 20000), arg(3, 1));
    if (mode == QLatin1String("empty") && argc > 2)
        return empty(QString::fromLocal8Bit(argv[2]), arg(3, 4000000));
    if (mode == QLatin1String("spellings") && argc > 2)
        return spellings(QString::fromLocal8Bit(argv[2]), arg(3, 110), arg(4, 100));
    if (mode == QLatin1String("sparse") && argc > 2)
        return sparse(QString::fromLocal8Bit(argv[2]), arg(3, 6));
    std::fprintf(stderr, "usage: bench_scale_driver titles N [RUNS] | empty WORK N | spellings "
                         "WORK MB LINKS | sparse WORK BOOKS\n");
    return 2;
}
