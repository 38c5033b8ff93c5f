#include "BookPdf.h"

#include "PainterSurface.h"
#include "RenderSong.h"
#include "SongLayout.h"
#include "SongLayoutQueue.h"
#include "SongLists.h"
#include "base/UserInteraction.h"
#include "model/SaveFile.h"
#include "model/SbProject.h"

#include <QBuffer>
#include <QHashFunctions>
#include <QPageSize>
#include <QPdfWriter>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// The PDF engine allocates and frees a large compression buffer for every page. With
// glibc's default thresholds each free hands the memory back to the system and the
// next page faults it in again, which costs more than drawing the page. Keeping freed
// memory for reuse makes a book several times faster.
void keepFreedMemoryForReuse()
{
#ifdef __GLIBC__
    static const bool once = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
        mallopt(M_TOP_PAD, 16 * 1024 * 1024);
        return true;
    }();
    (void)once;
#endif
}
void setUpPage(QPdfWriter& writer)
{
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(1200);
}

struct UnusedPdfWriter
{
    UnusedPdfWriter() { setUpPage(writer); }
    QBuffer buffer;
    QPdfWriter writer{&buffer};
};

// Measures as the book's own surface does, over a PDF writer set up the same way;
// nothing is ever drawn on it, so it writes nothing. One per layout thread.
class PdfMeasuringSurface : private UnusedPdfWriter, public PainterSurface
{
public:
    PdfMeasuringSurface() : PainterSurface(&writer) {}
};

// The PDF engine writes its fonts in the order of a hash table, which changes from
// one process to the next with the hash seed. A fixed seed while the book is written
// makes the same book give the same PDF (apart from its creation date) every time.
class FixedHashOrder
{
public:
    FixedHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }
    ~FixedHashOrder() { QHashSeed::resetRandomGlobalSeed(); }
    FixedHashOrder(const FixedHashOrder&) = delete;
    FixedHashOrder& operator=(const FixedHashOrder&) = delete;
};

} // namespace

ChordDisplay entryDisplay(const ChordDisplay& output, const BookPdfEntry& entry)
{
    ChordDisplay d = output;
    d.transpose = (output.transpose + entry.transpose) % 12; // a whole octave is no change
    if (entry.capo != ChordDisplay::SongCapo)
        d.capo = entry.capo;
    return d;
}

std::vector<BookPdfEntry> entriesOf(const SetList& list)
{
    static_assert(SetListEntry::SongCapo == ChordDisplay::SongCapo,
                  "an entry's own-capo value is the display's");
    std::vector<BookPdfEntry> entries;
    entries.reserve(list.entries.size());
    for (const SetListEntry& e : list.entries)
        if (e.song)
            entries.push_back({e.song, e.transpose, e.capo});
    return entries;
}

std::vector<SongPtr> chooseSongs(const SbProject& project, const std::optional<QStringList>& titles,
                                 QStringList* unknown)
{
    if (!titles)
        return project.Songs();
    std::vector<SongPtr> chosen;
    for (const SongPtr& song : project.Songs())
        if (titles->contains(song->Title()))
            chosen.push_back(song);
    if (unknown)
        for (const QString& t : *titles)
            if (!project.SongExists(t))
                unknown->append(t);
    return chosen;
}

BookPdfResult writeBookPdf(const SbProject& project, const QString& path,
                           const BookPdfOptions& options, UserInteraction* ui)
{
    BookPdfResult result;
    keepFreedMemoryForReuse();
    const FixedHashOrder fixedOrder;
    // The PDF goes into a temporary file that replaces the target only when the whole
    // book is written: a failed or killed run leaves an older PDF of that name intact.
    SaveFile file(path);
    if (!file.open()) {
        result.error = file.errorString();
        return result;
    }
    QPdfWriter writer(&file.device());
    setUpPage(writer);
    writer.setCreator(QStringLiteral("Cantorelle"));
    writer.setTitle(project.Title());

    PainterSurface surface(&writer);
    surface.setContinuous(true);
    surface.begin();
    auto note = [&](const QString& message) {
        if (result.error.isEmpty())
            result.error = message;
    };
    QString message;

    std::vector<SongPtr> songs;
    std::vector<ChordDisplay> displays;
    if (options.entries) {
        for (const BookPdfEntry& e : *options.entries) {
            songs.push_back(e.song);
            displays.push_back(entryDisplay(options.display, e));
        }
    } else {
        songs = chooseSongs(project, options.songTitles);
        displays.push_back(options.display);
    }
    const int total = int(options.contents) + int(options.index) +
                      int(songs.size()) * (int(options.songSheets) + int(options.overheads));
    int done = 0;
    auto goOn = [&](const QString& song) {
        if (!result.cancelled && options.progress && !options.progress(done++, total, song))
            result.cancelled = true;
        return !result.cancelled;
    };

    if (options.contents && goOn(QString()) && !PrintContents(project, surface, ui, &message))
        note(message);
    // The first output failure ends the book: every later page would fail the same way.
    auto failed = [&] { return !surface.error().isEmpty() || !file.writeError().isEmpty(); };
    // Songs are laid out on the other cores while this thread draws the one before.
    const int threads =
        options.layoutThreads < 0 ? SongLayoutQueue::defaultThreads() : options.layoutThreads;
    auto renderAll = [&](bool noChords) {
        SongLayoutQueue layouts(project, songs, noChords, displays, threads, surface,
                                [] { return std::make_unique<PdfMeasuringSurface>(); });
        for (size_t i = 0; i < songs.size(); ++i) {
            const SongPtr& song = songs[i];
            if (failed() || !goOn(song->Title()))
                return;
            const SongLayout layout = layouts.take(i);
            if (!layout.ok()) {
                if (ui)
                    ui->message(layout.error, UserInteraction::Icon::Warning);
                if (!result.songsWithErrors.contains(song->Title()))
                    result.songsWithErrors.append(song->Title());
            }
            RenderPlacement placement;
            if (!RenderSong(layout, project, surface, placement, ui, &message))
                note(message);
        }
    };
    if (options.songSheets && !result.cancelled)
        renderAll(false);
    if (options.overheads && !result.cancelled)
        renderAll(true);
    if (options.index && !failed() && goOn(QString()) &&
        !PrintIndex(project, surface, ui, &message))
        note(message);
    surface.finish();
    result.pages = surface.pageCount();
    if (result.cancelled)
        return result; // the temporary file goes with the SaveFile; an older PDF stays
    if (!file.writeError().isEmpty()) {
        result.error = QStringLiteral("Cannot write '%1': %2.").arg(path, file.writeError());
        return result;
    }
    if (!surface.error().isEmpty()) {
        note(surface.error());
        return result;
    }
    result.ok = file.commit();
    if (!result.ok)
        result.error = file.errorString();
    return result;
}

int songSheetPages(const SbProject& project, const SbSong& song)
{
    PdfMeasuringSurface surface;
    return LayoutSong(project, song, surface, false).lastPage + 1;
}
