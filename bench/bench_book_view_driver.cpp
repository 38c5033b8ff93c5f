// Times the Book view following an edit on the generated song corpus (gen_corpus.py):
// after song K's text changes, how long until the view's pages are up to date (that
// song laid out again, the pages planned anew, the song's pages drawn), against
// laying out the whole book again as a view without kept layouts would.
//
//   bench_book_view_driver CORPUS_DIR [--runs N] [--song K] [--pagination FLAGS]
//
// FLAGS as the book's PAGN record: 1 keeps stanzas (song sheets share pages), 2
// numbers the pages, 3 both; 0 (the default) neither.
//
// Measures on a 96 dpi image, as the view does on the screen. Prints one JSON line.
#include "BenchCorpusBook.h"
#include "BenchTiming.h"
#include "editor/Rtf.h"
#include "model/BookPage.h"
#include "model/SbProject.h"
#include "output/BookPages.h"
#include "output/PainterSurface.h"
#include "output/RenderSong.h"

#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

namespace {

QImage screenImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    return image;
}

// Draws a song's pages as the view draws them at 50%.
void drawSong(const BookPages& pages, int entry, const SbProject& project)
{
    QImage image = screenImage(420, 1200);
    PainterSurface surface(&image);
    RenderPlacement placement;
    placement.printer = false;
    placement.scale = 0.5f;
    (void)RenderSong(pages.layout(entry), project, surface, placement);
    surface.finish();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    int runs = 5;
    int k = -1;
    int pagination = 0; // PAGN flags: 1 keeps stanzas (songs share pages), 2 numbers pages
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs")) {
            runs = std::max(1, args[i + 1].toInt());
            args.remove(i, 2), --i;
        } else if (args[i] == QLatin1String("--pagination")) {
            pagination = args[i + 1].toInt();
            args.remove(i, 2), --i;
        } else if (args[i] == QLatin1String("--song")) {
            k = args[i + 1].toInt();
            args.remove(i, 2), --i;
        }
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: bench_book_view_driver CORPUS_DIR [--runs N] [--song K] "
                             "[--pagination FLAGS]\n");
        return 2;
    }
    const QString dir = args[0];
    SbProject project;
    addCorpusSongs(project, dir, CorpusForm::Rtf, CorpusTitles::Numbered);
    bookpage::setPagination(project, {(pagination & bookpage::kKeepStanzas) != 0,
                                      (pagination & bookpage::kPageNumbers) != 0});
    const int n = project.SongCount();
    if (n == 0) {
        std::fprintf(stderr, "no songs in %s\n", qPrintable(dir));
        return 1;
    }
    if (k < 0 || k >= n)
        k = n / 2;

    QImage screen = screenImage(1, 1);
    PainterSurface measure(&screen);

    // The whole book laid out again: what the view costs without kept layouts.
    int pageCount = 0;
    const double whole = medianMs(std::max(1, runs / 2), [&] {
        BookPages fresh(measure);
        fresh.update(project);
        pageCount = fresh.pageCount();
    });

    // Song k edited: twenty lines more, then back, in turn.
    BookPages pages(measure);
    pages.update(project);
    const SongPtr song = project.Song(k);
    const QString original = song->Text();
    QTextDocument doc;
    (void)rtf::readSongText(original, &doc);
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    for (int i = 0; i < 20; ++i)
        end.insertText(QStringLiteral("\nA line added while the view is open"));
    const QString grown = rtf::songTextFromDocument(&doc);
    int edits = 0;
    int relaidOut = 0;
    const double edit = medianMs(runs, [&] {
        song->setEditText(++edits % 2 ? grown : original);
        relaidOut += pages.update(project);
        drawSong(pages, k, project);
    });
    // Looking for changes while nothing changed (the view does so every 50 ms).
    const double idle = medianMs(runs, [&] { pages.update(project); });

    std::printf("{\"songs\": %d, \"pages\": %d, \"edited_song\": %d, \"runs\": %d, "
                "\"edit_to_view_ms\": %.2f, \"songs_laid_out_per_edit\": %.2f, "
                "\"whole_book_layout_ms\": %.1f, \"idle_check_ms\": %.2f}\n",
                n, pageCount, k, runs, edit, double(relaidOut) / runs, whole, idle);
    return 0;
}
