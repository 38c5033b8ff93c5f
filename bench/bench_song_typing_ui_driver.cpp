// Times one typed character in a song window, for songs of 2, 20 and 100 printed
// pages: what a person pays on every key press while writing a long song.
//
//   bench_song_typing_ui_driver CORPUS_DIR [PRESSES]   (CORPUS_DIR from gen_corpus.py)
//
// Each song joins corpus songs (their RTF as stored) until its sheet prints on that
// many pages in the book PDF (the pages are counted by laying the song out; every
// lyric line has a chord row above it, so a page holds about 14 lines of lyrics). It opens in a
// real song window inside the main window, so the toolbar mirror, the undo buttons and the grid
// follow every key as they do in use. A letter continues a run of typing; a space starts a new undo
// snapshot, which stores the whole document whatever else happens, so the two are shown apart.
// "key" is the key event handled (QTest::keyClick returns when it is); "painted"
// adds one pass of the event loop, which repaints the editor. Figures are the
// median and the worst of PRESSES presses of each kind, in milliseconds.
#include "BenchFiles.h"
#include "base/Settings.h"
#include "base/UserInteraction.h"
#include "editor/ui/frmSong.h"
#include "model/SbProject.h"
#include "model/Win1252.h"
#include "output/BookPdf.h"
#include "shell/ui/mdiMain.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A song of at least `lines` lines: the first corpus song with the bodies of the
// following ones appended before its closing brace.
QString songOfLines(const QDir& rtfDir, const QStringList& files, int lines)
{
    QByteArray rtf = readAll(rtfDir.filePath(files[0]));
    const qsizetype close = rtf.lastIndexOf('}');
    QByteArray joined;
    int count = 0;
    for (int i = 1; count < lines; ++i) {
        const QByteArray b = rtfBody(readAll(rtfDir.filePath(files[i % files.size()])));
        joined += "\\par " + b;
        count += int(b.count("\\par"));
    }
    rtf.insert(close, joined);
    return win1252::toUnicode(rtf);
}

// A song whose sheet prints on at least `pages` pages of the book's PDF: the lines
// are estimated from the pages a shorter song takes, then the layout counts them.
QString songOfPages(const SbProject& book, const QDir& rtfDir, const QStringList& files, int pages,
                    int* printed)
{
    int lines = pages * 10;
    SbSong song;
    for (;;) {
        song.setText(songOfLines(rtfDir, files, lines));
        *printed = songSheetPages(book, song);
        if (*printed >= pages)
            return song.Text();
        lines = lines * pages / std::max(1, *printed) + 1;
    }
}

struct Figures
{
    std::vector<double> ms;
    QString line(const char* what) const
    {
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return QString::asprintf("%-10s %8.2f %8.2f", what, s[s.size() / 2], s.back());
    }
};

void settle()
{
    QCoreApplication::processEvents();
}

// Presses `key` `presses` times at line ends spread over the song, from its end
// back towards the start, and records the time of each press.
void typeInto(frmSong* w, Qt::Key key, int presses, Figures& handled, Figures& painted)
{
    QTextEdit* edit = w->rtfText();
    const int blocks = edit->document()->blockCount();
    for (int i = 0; i < presses; ++i) {
        // Line ends, not inside a marker; the caret moves, so each press of a letter
        // continues typing where the last one left off only by chance.
        const QTextBlock b = edit->document()->findBlockByNumber(blocks - 1 - (i * 37) % blocks);
        QTextCursor c(b);
        c.movePosition(QTextCursor::EndOfBlock);
        edit->setTextCursor(c);
        settle();
        QElapsedTimer t;
        t.start();
        QTest::keyClick(edit, key);
        handled.ms.push_back(double(t.nsecsElapsed()) / 1e6);
        settle();
        painted.ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
}

int measure(const QString& corpus, int presses)
{
    const QDir rtfDir(corpus + QStringLiteral("/rtf"));
    const QStringList files = rtfDir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    if (files.size() < 2) {
        std::fprintf(stderr, "no RTF songs in %s\n", qPrintable(rtfDir.path()));
        return 1;
    }
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    ScriptedInteraction ui;
    Settings s;
    s.StartupShowTips = false;
    s.Autosave = false;
    mdiMain main(s, ui);
    main.runDialog = [](QDialog&) { return int(QDialog::Rejected); };
    main.StartMode = mdiMain::NewEmpty;
    main.resize(1024, 768);
    main.show();
    while (!main.activated())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (!main.fProjectOpen) {
        std::fprintf(stderr, "no project\n");
        return 1;
    }

    std::printf("platform %s; %d presses of each kind; median and worst (ms)\n",
                qPrintable(QGuiApplication::platformName()), presses);
    std::printf("%-28s %-10s %8s %8s   %-10s %8s %8s\n", "song", "letter", "median", "worst",
                "space", "median", "worst");
    for (const int wanted : {2, 20, 100}) {
        int pages = 0;
        const QString text = songOfPages(*main.CurrentProject, rtfDir, files, wanted, &pages);
        auto song = std::make_shared<SbSong>();
        song->setTitle(QStringLiteral("Song of %1 pages").arg(pages));
        song->setText(text);
        const qsizetype rtfBytes = song->TextStore().size();
        main.CurrentProject->AddNewSong(song);
        frmSong* w = main.OpenSongWindow(song->Title());
        if (!w) {
            std::fprintf(stderr, "the song window did not open\n");
            return 1;
        }
        settle();
        Figures letterKey, letterPainted, spaceKey, spacePainted;
        typeInto(w, Qt::Key_A, presses, letterKey, letterPainted);
        typeInto(w, Qt::Key_Space, presses, spaceKey, spacePainted);
        const QString label =
            QString::asprintf("%3d pages, %5d lines, %4lld KB", pages,
                              w->rtfText()->document()->blockCount(), (long long)(rtfBytes / 1024));
        std::printf("%-28s %s   %s\n", qPrintable(label), qPrintable(letterKey.line("key")),
                    qPrintable(spaceKey.line("key")));
        std::printf("%-28s %s   %s\n", "", qPrintable(letterPainted.line("painted")),
                    qPrintable(spacePainted.line("painted")));
        // The typed text must have reached the song, or the figures time nothing.
        if (song->EditText() == song->Text()) {
            std::fprintf(stderr, "the typed text is not in the song\n");
            return 1;
        }
        w->closeWithoutQuestion();
        settle();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [PRESSES]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 2 ? std::max(5, atoi(argv[2])) : 100;
    return measure(QString::fromLocal8Bit(argv[1]), presses);
}
