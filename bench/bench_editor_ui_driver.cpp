// Times the song editor on a long song: a key press with the marker rules and the
// undo snapshot, transposing the whole song, and undoing that.
//
// usage: bench_editor_ui_driver [PRESSES]
// The song is made here: 375 lines of verses, about 1,500 chords, 60 KB of RTF; the
// figures say how many pages its sheet prints on (counted by laying it out).
#include "base/UserInteraction.h"
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "editor/ui/MarkerEditing.h"
#include "model/SbProject.h"
#include "model/Win1252.h"
#include "output/BookPdf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString longSong()
{
    const QString chords[] = {QStringLiteral("C"),  QStringLiteral("Am7"), QStringLiteral("F"),
                              QStringLiteral("G7"), QStringLiteral("Dm"),  QStringLiteral("E7/G#")};
    const QString words[] = {QStringLiteral("Sing"),    QStringLiteral("along"),
                             QStringLiteral("the"),     QStringLiteral("river"),
                             QStringLiteral("morning"), QStringLiteral("light")};
    QString s = QStringLiteral("\u00ABC  Layout1\u00BB\n");
    int n = 0;
    for (int line = 0; line < 375; ++line) {
        for (int i = 0; i < 4; ++i, ++n)
            s += QChar(0x2039) + chords[n % 6] + QChar(0x203A) + words[(n * 7) % 6] +
                 QStringLiteral(" ") + words[(n * 5) % 6] + QStringLiteral(" ") +
                 words[(n * 11) % 6] + QStringLiteral("s ");
        s += QLatin1Char('\n');
        if (line % 8 == 7)
            s += QLatin1Char('\n');
    }
    return s;
}

struct Stats
{
    double median;
    double worst;
};

Stats stats(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(10, atoi(argv[1])) : 200;

    QTextEdit edit;
    edit.resize(800, 600);
    edit.show();
    ScriptedInteraction ui;
    MarkerEditing rules(&edit, ui);
    edit.setPlainText(longSong());
    markup::colorMarkers(edit.document());
    // The song as it is stored, then read back as a song window loads it.
    const QByteArray stored = rtf::write(edit.document());
    (void)rtf::read(stored, edit.document());
    SbProject book;
    SbSong sheet;
    sheet.setText(win1252::toUnicode(stored));
    std::printf("song: %d printed pages, %d characters, %d KB of RTF, %lld chords\n",
                songSheetPages(book, sheet), edit.document()->characterCount(),
                int(stored.size() / 1024),
                (long long)markup::plainText(edit.document()).count(QChar(0x2039)));

    // Key presses spread over the song, the caret placed near its end so that any
    // scan from the start would show; every fifth key is a space, which always
    // takes a snapshot of the whole document.
    std::vector<double> ms;
    QElapsedTimer t;
    const int length = edit.document()->characterCount() - 1;
    for (int i = 0; i < presses; ++i) {
        QTextCursor c = edit.textCursor();
        c.setPosition(length - 1 - (i * 97) % (length / 2));
        edit.setTextCursor(c);
        const bool space = i % 5 == 0;
        t.start();
        QTest::keyClick(&edit, space ? Qt::Key_Space : Qt::Key_A);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    const Stats keys = stats(ms);
    std::printf("key press: median %.2f ms, worst %.2f ms (goal 16 / 50)\n", keys.median,
                keys.worst);

    QTextCursor all(edit.document());
    all.setPosition(0);
    all.setPosition(length, QTextCursor::KeepAnchor);
    edit.setTextCursor(all);
    ui.inputs = {QStringLiteral("3")};
    t.start();
    rules.transposeSelection();
    const double transposeMs = t.nsecsElapsed() / 1e6;
    std::printf("transpose whole song: %.1f ms (goal 200)\n", transposeMs);

    t.start();
    rules.undo();
    const double undoMs = t.nsecsElapsed() / 1e6;
    std::printf("undo of it: %.1f ms (goal 100)\n", undoMs);
    return 0;
}
