// Times the song window on content far larger than songs usually are: a plain-text
// paste, an RTF paste of many short paragraphs, and opening a song of many chords.
//
// usage: bench_large_content_ui_driver plain|rtf|open|open1|type1 MEGABYTES [PRESSES]
//   plain: paste lines of lyrics; rtf: paste RTF of short paragraphs ("la\par");
//   open: open a song of short lines with chords; open1: open a song that is one
//   paragraph of nothing but chord markers (no space to break a line at);
//   type1: open a song that is one paragraph of lyrics with chords and type PRESSES
//   letters (default 20) in its middle, then as many spaces (each starts an undo
//   snapshot), printing the median and worst time of a key with the repaint after it.
#include "base/UserInteraction.h"
#include "editor/Rtf.h"
#include "editor/ui/MarkerEditing.h"
#include "editor/ui/SongTextEdit.h"
#include "editor/ui/SongWindowHost.h"
#include "editor/ui/frmSong.h"
#include "model/SbProject.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

class Host : public SongWindowHost
{
public:
    SbProject project_;
    ScriptedInteraction ui_;
    SbProject* project() override { return &project_; }
    UserInteraction& ui() override { return ui_; }
    bool songWindowsMaximized() const override { return false; }
    void setSongWindowsMaximized(bool) override {}
    void songWindowActivated(frmSong*) override {}
    void songWindowClosed(frmSong*) override {}
};

QString lyricLines(qsizetype bytes, bool chords, int oneLine = 0)
{
    QString s;
    s.reserve(bytes + 64);
    int n = 0;
    while (s.size() < bytes) {
        if (chords && oneLine == 2)
            s += QStringLiteral("\u2039Am\u203Asing along \u2039G\u203Athe river ");
        else if (chords)
            s += oneLine ? QStringLiteral("\u2039Am\u203A\u2039G\u203A")
                         : QStringLiteral("\u2039Am\u203Ala \u2039G\u203Ala la\n");
        else
            s += QStringLiteral("Sing along the river in the morning light ") +
                 QString::number(n++) + QLatin1Char('\n');
    }
    return s;
}

QByteArray rtfParagraphs(qsizetype bytes)
{
    QByteArray r = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 ";
    while (r.size() < bytes)
        r += "la\\par ";
    r += "}";
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Letters, then spaces, typed in the middle of the text, each followed by the
// event-loop pass that repaints the editor.
int typeKeys(frmSong& w, int presses)
{
    QTextEdit* edit = w.rtfText();
    edit->setFocus();
    QTextCursor c = edit->textCursor();
    c.setPosition(edit->document()->characterCount() / 2);
    // Not inside a chord marker: after the next space.
    c = edit->document()->find(QStringLiteral(" "), c);
    c.clearSelection();
    edit->setTextCursor(c);
    QApplication::processEvents();
    const int longest = edit->document()->characterCount() - 1;
    std::printf("one paragraph of %d characters, %s\n", longest,
                edit->textInteractionFlags().testFlag(Qt::TextEditable)
                    ? "editable"
                    : "shown without typing (longer than the editor takes)");
    QElapsedTimer t;
    for (const char key : {'x', ' '}) {
        std::vector<double> ms;
        for (int i = 0; i < presses; ++i) {
            t.start();
            QTest::keyClick(edit, key == ' ' ? Qt::Key_Space : Qt::Key_X, Qt::NoModifier);
            QApplication::processEvents();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%s: median %.1f ms, worst %.1f ms (%d presses)\n",
                    key == ' ' ? "space" : "letter", median(ms),
                    *std::max_element(ms.begin(), ms.end()), presses);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "plain";
    const double mb = argc > 2 ? atof(argv[2]) : 1.0;
    const qsizetype bytes = qsizetype(mb * (1 << 20));

    Host host;
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Big"));
    QElapsedTimer t;
    const bool type = std::strcmp(mode, "type1") == 0;
    const bool open = std::strncmp(mode, "open", 4) == 0 || type;
    if (open) {
        QTextDocument doc;
        const int oneLine = std::strcmp(mode, "open1") == 0   ? 1
                            : std::strcmp(mode, "type1") == 0 ? 2
                                                              : 0;
        doc.setPlainText(lyricLines(bytes / 2, true, oneLine));
        song->setText(rtf::songTextFromDocument(&doc));
        std::printf("song RTF: %lld bytes\n", (long long)song->Text().size());
    }
    host.project_.AddNewSong(song);
    t.start();
    frmSong w(host, song, 1);
    w.resize(800, 600);
    w.show();
    w.Activate();
    QApplication::processEvents();
    std::printf("window shown: %.1f ms\n", t.nsecsElapsed() / 1e6);
    if (type)
        return typeKeys(w, argc > 3 ? std::atoi(argv[3]) : 20);
    if (open)
        return 0;

    auto* data = new QMimeData;
    if (std::strcmp(mode, "rtf") == 0)
        data->setData(QStringLiteral("text/rtf"), rtfParagraphs(bytes));
    else
        data->setText(lyricLines(bytes, false));
    QApplication::clipboard()->setMimeData(data);
    t.start();
    w.Paste();
    std::printf("paste: %.1f ms\n", t.nsecsElapsed() / 1e6);
    t.start();
    QApplication::processEvents();
    std::printf("events after: %.1f ms, %d characters\n", t.nsecsElapsed() / 1e6,
                w.rtfText()->document()->characterCount());
    return 0;
}
