// Times the RTF reader and writer on a generated song corpus and, in the same run,
// unrtf converting the same songs to text in one process.
//
// usage: bench_rtf_driver CORPUS_DIR [ROUNDS]
//        bench_rtf_driver --read CORPUS_DIR
//        bench_rtf_driver --dump OUT_DIR FILE...
//   CORPUS_DIR is the output of gen_corpus.py (rtf/NNNN.rtf and rtf_merged.rtf).
//   --read reads each song into a fresh document once and does nothing else: the
//   whole process, to time beside unrtf --text over rtf_merged.rtf.
//   --dump reads each FILE into a document and writes it back as OUT_DIR/I-NAME.rtf,
//   OUT_DIR/I-NAME.txt and OUT_DIR/I-NAME.doc (the document's RTF, plain text and
//   blocks, fragments and formats), so two builds of the reader can be compared byte
//   for byte.
#include "BenchFiles.h"
#include "editor/Rtf.h"

#include <QBrush>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Seconds of one whole unrtf run over the merged document, or a negative number.
double timeUnrtf(const QString& unrtf, const QString& merged)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(unrtf, {QStringLiteral("--text"), merged});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return t.nsecsElapsed() / 1e9;
}

// One line per format property, brushes and colours by name, others as text.
QString describe(const QTextFormat& f)
{
    QString out;
    const auto props = f.properties();
    for (auto it = props.begin(); it != props.end(); ++it) {
        QString v = it.value().toString();
        if (it.value().canConvert<QBrush>() && v.isEmpty())
            v = it.value().value<QBrush>().color().name(QColor::HexArgb) + ' ' +
                QString::number(int(it.value().value<QBrush>().style()));
        out += QStringLiteral(" %1=%2").arg(it.key(), 0, 16).arg(v);
    }
    return out;
}

// The document's structure: each block's formats and each fragment's text and format,
// which shows a difference the RTF written back might not.
QString structure(const QTextDocument& doc)
{
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        out += "block" + describe(b.blockFormat()) + "\n mark" + describe(b.charFormat()) + '\n';
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out += "  [" + it.fragment().text() + "]" + describe(it.fragment().charFormat()) + '\n';
    }
    return out;
}

// Writes each file's document back as RTF and plain text; returns the exit status.
int dump(const QString& outDir, const QStringList& files)
{
    QDir().mkpath(outDir);
    for (int i = 0; i < files.size(); ++i) {
        QTextDocument doc;
        (void)rtf::read(readAll(files[i]), &doc);
        // Numbered, since files of different folders may share a name.
        const QString base =
            outDir + '/' + QString::number(i) + '-' + QFileInfo(files[i]).fileName();
        QFile rtfOut(base + ".rtf"), txtOut(base + ".txt"), docOut(base + ".doc");
        if (!rtfOut.open(QIODevice::WriteOnly) || !txtOut.open(QIODevice::WriteOnly) ||
            !docOut.open(QIODevice::WriteOnly))
            return 1;
        docOut.write(structure(doc).toUtf8());
        rtfOut.write(rtf::write(&doc));
        txtOut.write(doc.toPlainText().toUtf8());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [ROUNDS]\n", argv[0]);
        return 2;
    }
    if (QByteArray(argv[1]) == "--read" && argc > 2) {
        const QString corpus = QString::fromLocal8Bit(argv[2]) + "/rtf/";
        long chars = 0;
        for (const QString& n : QDir(corpus).entryList({"*.rtf"}, QDir::Files, QDir::Name)) {
            QTextDocument doc;
            (void)rtf::read(readAll(corpus + n), &doc);
            chars += doc.characterCount();
        }
        std::printf("%ld characters\n", chars);
        return 0;
    }
    if (QByteArray(argv[1]) == "--dump") {
        QStringList files;
        for (int i = 3; i < argc; ++i)
            files << QString::fromLocal8Bit(argv[i]);
        return argc > 3 ? dump(QString::fromLocal8Bit(argv[2]), files) : 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    std::vector<QByteArray> songs;
    qint64 inBytes = 0;
    const QStringList names = QDir(dir + "/rtf").entryList({"*.rtf"}, QDir::Files, QDir::Name);
    for (const QString& n : names) {
        songs.push_back(readAll(dir + "/rtf/" + n));
        inBytes += songs.back().size();
    }
    if (songs.empty()) {
        std::fprintf(stderr, "no rtf/*.rtf under %s\n", argv[1]);
        return 1;
    }

    // Reading makes a fresh document per song and drops it again, as printing and
    // export do; writing works on documents read beforehand.
    std::vector<std::unique_ptr<QTextDocument>> docs(songs.size());
    for (std::size_t i = 0; i < songs.size(); ++i) {
        docs[i] = std::make_unique<QTextDocument>();
        (void)rtf::read(songs[i], docs[i].get());
    }
    std::vector<double> readTimes, writeTimes;
    qint64 outBytes = 0;
    long chars = 0;
    for (int r = 0; r < rounds + 1; ++r) { // the first round warms up
        QElapsedTimer t;
        t.start();
        for (const QByteArray& song : songs) {
            QTextDocument doc;
            (void)rtf::read(song, &doc);
        }
        const double readS = t.nsecsElapsed() / 1e9;
        t.restart();
        outBytes = 0;
        for (const auto& d : docs)
            outBytes += rtf::write(d.get()).size();
        const double writeS = t.nsecsElapsed() / 1e9;
        if (r > 0) {
            readTimes.push_back(readS);
            writeTimes.push_back(writeS);
        }
    }
    for (const auto& d : docs)
        chars += d->characterCount();

    // The median is the figure; the best run shows the cost without interference from
    // other work on the machine.
    const double readS = median(readTimes), writeS = median(writeTimes);
    const double readBest = *std::min_element(readTimes.begin(), readTimes.end());
    const double writeBest = *std::min_element(writeTimes.begin(), writeTimes.end());
    std::printf("songs %zu, RTF in %lld bytes, document characters %ld, RTF out %lld bytes\n",
                songs.size(), inBytes, chars, outBytes);
    std::printf(
        "read  (RTF -> QTextDocument): median %.4f s  %.1f MB/s  %.0f songs/s; best %.1f MB/s\n",
        readS, inBytes / 1e6 / readS, songs.size() / readS, inBytes / 1e6 / readBest);
    std::printf(
        "write (QTextDocument -> RTF): median %.4f s  %.1f MB/s (output bytes); best %.1f MB/s\n",
        writeS, outBytes / 1e6 / writeS, outBytes / 1e6 / writeBest);

    // One large document: every song as a group, repeated to about 1 MB and 10 MB;
    // similar speeds show the reader is linear in its input.
    for (const qint64 target : {qint64(1) << 20, qint64(10) << 20}) {
        QByteArray big = "{\\rtf1\\ansi ";
        while (big.size() < target)
            for (std::size_t i = 0; i < songs.size() && big.size() < target; ++i)
                big += songs[i];
        big += '}';
        QTextDocument doc;
        QElapsedTimer t;
        t.start();
        (void)rtf::read(big, &doc);
        const double s = t.nsecsElapsed() / 1e9;
        std::printf("read one document of %lld bytes (%d paragraphs): %.3f s  %.1f MB/s\n",
                    big.size(), doc.blockCount(), s, big.size() / 1e6 / s);
    }

    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    const QString merged = dir + "/rtf_merged.rtf";
    if (unrtf.isEmpty() || !QFile::exists(merged)) {
        std::printf("unrtf: not measured (no unrtf on PATH or no rtf_merged.rtf)\n");
        return 0;
    }
    std::vector<double> unrtfTimes;
    timeUnrtf(unrtf, merged);
    for (int r = 0; r < rounds; ++r)
        unrtfTimes.push_back(timeUnrtf(unrtf, merged));
    const double u = median(unrtfTimes);
    const qint64 mergedBytes = QFile(merged).size();
    std::printf("unrtf --text, one process over rtf_merged.rtf (%lld bytes): %.4f s  %.2f MB/s\n",
                mergedBytes, u, mergedBytes / 1e6 / u);
    std::printf("read speed / unrtf speed: %.1fx\n", (inBytes / readS) / (mergedBytes / u));
    return 0;
}
