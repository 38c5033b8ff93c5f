// Times loading and saving a large songbook against the physical limits: reading
// the file into memory and copying it. Peak memory is the process's maximum RSS.
//
//   bench_project_driver generate CORPUS_DIR N OUT.sgb   (CORPUS_DIR from gen_corpus.py)
//   bench_project_driver measure FILE.sgb WORK_DIR [RUNS]
//
// generate joins three or four consecutive corpus songs into one (a long song with
// key changes, 6-15 KB of RTF), which brings 10,000 songs to about 100 MB.
#include "BenchFiles.h"
#include "BenchTiming.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

int generate(const QString& corpus, int n, const QString& out)
{
    QDir rtf(corpus + QStringLiteral("/rtf"));
    const QStringList files = rtf.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    if (files.size() < 3) {
        std::fprintf(stderr, "no RTF songs in %s\n", qPrintable(rtf.path()));
        return 1;
    }
    QList<QByteArray> titles = readAll(corpus + QStringLiteral("/songs.tsv")).split('\n');
    SbProject p;
    p.CreateEmpty(QString());
    for (int i = 0; i < n; ++i) {
        QByteArray text = readAll(rtf.filePath(files[i % files.size()]));
        text.truncate(text.lastIndexOf('}'));
        const int parts = i % 3 == 0 ? 4 : 3;
        for (int k = 1; k < parts; ++k)
            text += "\\par\r\n" + rtfBody(readAll(rtf.filePath(files[(i + k) % files.size()])));
        text += "}\r\n";
        auto song = std::make_shared<SbSong>();
        const QList<QByteArray> fields = titles.value(1 + i % files.size()).split('\t');
        song->setTitle(QStringLiteral("%1 %2").arg(QString::fromUtf8(fields.value(1))).arg(i + 1));
        song->setText(win1252::toUnicode(text));
        song->setCopyright(QStringLiteral("\u00a9 %1 Zelvo Software").arg(1950 + i % 70));
        p.AddNewSong(song);
    }
    p.Path = out;
    if (!p.Save(false, false)) {
        std::fprintf(stderr, "%s\n", qPrintable(p.FileError));
        return 1;
    }
    std::printf("wrote %d songs to %s (%lld bytes)\n", n, qPrintable(out), QFile(out).size());
    return 0;
}

bool sameContents(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

long peakRssKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A plain copy through a 1 MiB buffer, optionally synced like a safe save.
void copyFile(const QString& from, const QString& to, bool sync)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY);
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> buf(1 << 20);
    ssize_t n;
    while ((n = ::read(in, buf.data(), buf.size())) > 0)
        if (::write(out, buf.data(), size_t(n)) != n)
            break;
    if (sync)
        ::fsync(out);
    ::close(in);
    ::close(out);
}

// Reads the whole file with read() into buf.
qint64 readInto(const QString& file, char* buf, qint64 size)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    qint64 got = 0;
    ssize_t n;
    while (got < size && (n = ::read(fd, buf + got, size_t(size - got))) > 0)
        got += n;
    ::close(fd);
    return got;
}

int measure(const QString& file, const QString& work, int runs)
{
    const qint64 size = QFile(file).size();
    const long baseKiB = peakRssKiB();
    qint64 checksum = 0;
    // Into a fresh buffer each time (new memory, as the first load), and into one
    // buffer used again (memory already mapped, as the later loads). These buffers
    // are gone before the project is loaded, so they do not add to its peak.
    const double readFreshMs = medianMs(runs, [&] {
        std::unique_ptr<char[]> buf(new char[size_t(size)]);
        checksum += readInto(file, buf.get(), size);
    });
    std::unique_ptr<char[]> reused(new char[size_t(size)]);
    std::fill_n(reused.get(), size, 0);
    const double readReusedMs =
        medianMs(runs, [&] { checksum += readInto(file, reused.get(), size); });
    reused.reset();
    const QString copyPath = QDir(work).filePath(QStringLiteral("copy.sgb"));
    const double copyMs = medianMs(runs, [&] { copyFile(file, copyPath, false); });
    const double copySyncMs = medianMs(runs, [&] { copyFile(file, copyPath, true); });
    QFile::remove(copyPath);
    const long afterRawKiB = peakRssKiB();

    SbProject project;
    auto load = [&] {
        project = SbProject(); // the previous run's songs go first
        project.Path = file;
        if (!project.Load())
            std::fprintf(stderr, "load failed: %s\n", qPrintable(project.FileError));
    };
    // The first load pays for faulting in new memory, as in a fresh process.
    const double firstLoadMs = medianMs(1, load);
    const long afterLoadKiB = peakRssKiB();
    const double loadMs = medianMs(runs, load);

    project.Path = QDir(work).filePath(QStringLiteral("saved.sgb"));
    const double saveMs = medianMs(runs, [&] {
        if (!project.Save(false, false))
            std::fprintf(stderr, "save failed: %s\n", qPrintable(project.FileError));
    });
    const long peakKiB = peakRssKiB();
    const bool same = sameContents(project.Path, file);
    QFile::remove(project.Path);

    const double mb = double(size) / 1e6;
    auto row = [mb](const char* step, double ms, const QString& note = QString()) {
        std::printf("%-28s %9.1f %9.0f  %s\n", step, ms, mb / ms * 1e3, qPrintable(note));
    };
    auto ratio = [](double a, double b, const char* of) {
        return QStringLiteral("%1x of %2").arg(a / b, 0, 'f', 2).arg(QLatin1String(of));
    };
    std::printf("file: %lld bytes, %d songs; median of %d runs; %s\n", size, project.SongCount(),
                runs, same ? "saved file identical" : "SAVED FILE DIFFERS");
    std::printf("%-28s %9s %9s\n", "step", "ms", "MB/s");
    row("read, fresh buffer", readFreshMs);
    row("read, reused buffer", readReusedMs);
    row("copy", copyMs);
    row("copy + fsync", copySyncMs);
    row("load, first in process", firstLoadMs,
        ratio(firstLoadMs, readFreshMs, "read, fresh buffer"));
    row("load, later runs", loadMs, ratio(loadMs, readReusedMs, "read, reused buffer"));
    row("save (atomic, fsync)", saveMs,
        ratio(saveMs, copySyncMs, "copy + fsync") + QStringLiteral(", ") +
            ratio(saveMs, copyMs, "copy"));
    std::printf("peak RSS: %ld KiB at start, %ld after reading and copying, %ld after the first "
                "load, %ld at "
                "the end = %.2fx the file size\n",
                baseKiB, afterRawKiB, afterLoadKiB, peakKiB, double(peakKiB) * 1024 / double(size));
    return checksum > 0 && same ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() >= 5 && a[1] == QLatin1String("generate"))
        return generate(a[2], a[3].toInt(), a[4]);
    if (a.size() >= 4 && a[1] == QLatin1String("measure"))
        return measure(a[2], a[3], a.size() > 4 ? a[4].toInt() : 5);
    std::fprintf(stderr,
                 "usage: %s generate CORPUS_DIR N OUT.sgb | measure FILE.sgb WORK_DIR [RUNS]\n",
                 argv[0]);
    return 2;
}
