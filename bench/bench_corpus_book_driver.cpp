// Builds a songbook of the shared corpus songs, one song per corpus RTF file, so that
// the batch tool's work on the book can be timed beside a peer's on the same songs.
//
//   bench_corpus_book_driver CORPUS_DIR OUT.sgb   (CORPUS_DIR from gen_corpus.py)
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <memory>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int generate(const QString& corpus, const QString& out)
{
    QDir rtf(corpus + QStringLiteral("/rtf"));
    const QStringList files = rtf.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no RTF songs in %s\n", qPrintable(rtf.path()));
        return 1;
    }
    // songs.tsv: a heading line, then id, title, ... per song in file order.
    const QList<QByteArray> rows = readAll(corpus + QStringLiteral("/songs.tsv")).split('\n');
    SbProject p;
    p.CreateEmpty(QString());
    for (qsizetype i = 0; i < files.size(); ++i) {
        auto song = std::make_shared<SbSong>();
        const QList<QByteArray> fields = rows.value(1 + i).split('\t');
        // Titles are unique in a songbook; the corpus may repeat one.
        song->setTitle(
            QStringLiteral("%1 (%2)").arg(QString::fromUtf8(fields.value(1))).arg(i + 1));
        song->setText(win1252::toUnicode(readAll(rtf.filePath(files[i]))));
        p.AddNewSong(song);
    }
    p.Path = out;
    if (!p.Save(false, false)) {
        std::fprintf(stderr, "%s\n", qPrintable(p.FileError));
        return 1;
    }
    std::printf("wrote %lld songs to %s\n", qlonglong(files.size()), qPrintable(out));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 3)
        return generate(a[1], a[2]);
    std::fprintf(stderr, "usage: %s CORPUS_DIR OUT.sgb\n", argv[0]);
    return 2;
}
