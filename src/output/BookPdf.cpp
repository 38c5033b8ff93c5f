#include "BookPdf.h"

#include "CairoPdfSurface.h"
#include "ImposingSurface.h"
#include "PainterSurface.h"
#include "PaperPage.h"
#include "RenderSong.h"
#include "SongLayout.h"
#include "SongLayoutQueue.h"
#include "SongLists.h"
#include "base/Translate.h"
#include "model/BookPage.h"
#include "model/SaveFile.h"
#include "model/SbProject.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QPageSize>
#include <QPdfWriter>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// Writing a PDF allocates and frees large buffers for every page (its compression). With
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
void setUpPage(QPdfWriter& writer, const paper::Paper& paper)
{
    writer.setPageLayout(pageLayoutOf(paper));
    writer.setResolution(CairoPdfSurface::PdfResolution);
}

// Measuring does not depend on the paper: the measuring writers take the default.
struct UnusedPdfWriter
{
    UnusedPdfWriter() { setUpPage(writer, paper::Paper()); }
    QBuffer buffer;
    QPdfWriter writer{&buffer};
};

// Measures as the book's own surface (CairoPdfSurface) does: Qt's metrics over a PDF
// writer at the same resolution; nothing is ever drawn on it, so it writes nothing.
// One per layout thread.
class PdfMeasuringSurface : private UnusedPdfWriter, public PainterSurface
{
public:
    PdfMeasuringSurface() : PainterSurface(&writer) {}
};

// The PDF's creation date: SOURCE_DATE_EPOCH when set (reproducible builds), else
// when the book's file was last changed, so that the same book gives the same bytes
// every time. Empty (cairo's clock) for a book not yet saved.
QString creationDate(const SbProject& project)
{
    bool ok = false;
    const qint64 epoch = qEnvironmentVariableIntValue("SOURCE_DATE_EPOCH", &ok);
    QDateTime when;
    if (ok && epoch >= 0)
        when = QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC);
    else if (!project.Path.isEmpty() && QFileInfo::exists(project.Path))
        when = QFileInfo(project.Path).lastModified().toUTC();
    return when.isValid() ? when.toString(Qt::ISODate) : QString();
}

} // namespace

std::vector<BookEntry> entriesOf(const SetList& list)
{
    std::vector<BookEntry> entries;
    entries.reserve(list.entries.size());
    for (const SetListEntry& e : list.entries)
        if (e.song)
            entries.push_back(
                {e.song, e.transpose,
                 e.capo == SetListEntry::SongCapo ? std::nullopt : std::optional<int>(e.capo)});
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

namespace {
// The book as it is drawn when no choice needs the pages known in advance: each part
// planned as one page; the drawing finds where each really begins.
BookDocument unplannedBook(const std::vector<BookEntry>& entries,
                           const BookDocumentOptions& options)
{
    BookPageCounts counts;
    counts.contents = options.contents ? 1 : 0;
    counts.index = options.index ? 1 : 0;
    if (options.songSheets)
        counts.sheets.assign(entries.size(), 1);
    if (options.overheads)
        counts.overheads.assign(entries.size(), 1);
    BookDocument doc;
    doc.parts = planBook(counts);
    return doc;
}

// A page with nothing on it (before a two-page song) but its number.
void blankPage(DrawingSurface& surface, const SbProject& project, int number)
{
    constexpr float inch = 1440;
    if (number > 0)
        DrawPageNumber(surface, number,
                       {bookpage::paperOf(project).pageWidth(),
                        bookpage::paperOf(project).pageHeight(), project.sLeftMargin * inch,
                        project.sRightMargin * inch, project.sBottomMargin * inch},
                       0, 0, 1);
    else
        surface.drawLine(0, 0, 0, 0, 0xFFFFFF); // begins the page, shows nothing
    surface.endDocument();
}
} // namespace

Result<BookPdfResult> writeBookPdf(const SbProject& project, const QString& path,
                                   const BookPdfOptions& options)
{
    BookPdfResult result;
    keepFreedMemoryForReuse();
    // The PDF goes into a temporary file that replaces the target only when the whole
    // book is written: a failed or killed run leaves an older PDF of that name intact.
    SaveFile file(path);
    if (!file.open())
        return Failure{file.errorString()};
    const paper::Paper paper = bookpage::paperOf(project);
    const bool imposing = options.layout != imposition::Layout::OnePerSheet;
    const imposition::Sheet sheet = imposition::sheetFor(paper, options.layout);
    CairoPdfSurface pdf(&file.device(), pageLayoutOf(imposing ? sheet.paper : paper));
    if (const QString date = creationDate(project); !date.isEmpty())
        pdf.setCreationDate(date);
    pdf.setContinuous(true);
    // Imposed, the book is drawn page by page onto a surface that puts the pages on
    // the PDF's sheets.
    std::optional<ImposingSurface> imposed;
    if (imposing) {
        imposed.emplace(pdf, options.layout, sheet);
        imposed->setContinuous(true);
        imposed->begin();
    } else {
        pdf.begin();
    }
    DrawingSurface& surface = imposed ? static_cast<DrawingSurface&>(*imposed) : pdf;
    const auto pageCount = [&] { return imposed ? imposed->pageCount() : pdf.pageCount(); };
    surface.setDocumentInfo(project.Title(), QString());
    QString firstFailure;
    auto note = [&](const QString& message) {
        if (firstFailure.isEmpty())
            firstFailure = message;
    };
    auto warn = [&](const QString& message) {
        if (options.warning)
            options.warning(message);
    };

    const std::vector<BookEntry> entries =
        options.entries ? *options.entries : bookEntries(chooseSongs(project, options.songTitles));
    BookDocumentOptions docOptions;
    docOptions.contents = options.contents;
    docOptions.songSheets = options.songSheets;
    docOptions.overheads = options.overheads;
    docOptions.index = options.index;
    docOptions.display = options.display;
    docOptions.setList = options.entries.has_value();
    // Songs are laid out on the other cores while this thread draws the one before.
    const int threads =
        options.layoutThreads < 0 ? SongLayoutQueue::defaultThreads() : options.layoutThreads;
    const auto measuringSurface = [] { return std::make_unique<PdfMeasuringSurface>(); };
    // Page numbers and facing pages need every song's pages before the first is drawn.
    const bookpage::Pagination pagination = bookpage::paginationOf(project);
    const bool planned = pagination.pageNumbers || pagination.keepStanzas;
    const BookDocument doc =
        planned ? layoutBook(project, entries, docOptions, surface, measuringSurface, threads)
                : unplannedBook(entries, docOptions);
    const bool numbered = pagination.pageNumbers;

    int total = 0;
    for (const BookPart& part : doc.parts)
        total += part.kind == BookPartKind::Blank ? 0 : 1;
    int done = 0;
    auto goOn = [&](const QString& song) {
        if (!result.cancelled && options.progress && !options.progress(done++, total, song))
            result.cancelled = true;
        return !result.cancelled;
    };
    // The first output failure ends the book: every later page would fail the same way.
    // (The surface writes to the file on a thread of its own until it is finished.)
    auto failed = [&] { return !surface.error().isEmpty(); };

    std::vector<SongPtr> songs;
    std::vector<ChordDisplay> displays;
    for (const BookEntry& e : entries) {
        songs.push_back(e.song);
        displays.push_back(entryDisplay(options.display, e));
    }
    // The outline leads to the lists and every song; the lists' entries link to the
    // songs the PDF holds (the song sheet, else the overhead).
    auto destination = [](int entry, bool overhead) {
        return QStringLiteral("%1-%2")
            .arg(overhead ? QLatin1String("overhead") : QLatin1String("song"))
            .arg(entry + 1);
    };
    QHash<const SbSong*, int> firstEntry;
    for (size_t i = songs.size(); i-- > 0;)
        firstEntry.insert(songs[i].get(), int(i));
    const SongLinkTarget linkTarget = [&](const SbSong& song) {
        const auto it = firstEntry.constFind(&song);
        return it != firstEntry.constEnd() && (options.songSheets || options.overheads)
                   ? destination(*it, !options.songSheets)
                   : QString();
    };
    auto startPart = [&](const QString& title, int level, const QString& name, float top = 0) {
        surface.addDestination(name, top);
        surface.addOutlineEntry(title, level, name);
    };
    bool overheadsInOutline = false;

    std::optional<SongLayoutQueue> sheets, overheads;
    if (options.songSheets)
        sheets.emplace(project, songs, false, displays, threads, surface, measuringSurface);
    for (const BookPart& part : doc.parts) {
        if (failed() || result.cancelled)
            break;
        // The surface begins the first page at once and each later page as the part
        // before it ends, so pageCount() is the index of the page a part starts on;
        // a song placed below another goes on that song's last page.
        const int firstPage = &part == &doc.parts.front() ? 0
                              : part.top > 0              ? pageCount() - 1
                                                          : pageCount();
        switch (part.kind) {
        case BookPartKind::Contents:
        case BookPartKind::Index: {
            if (!goOn(QString()))
                break;
            ListPageNumbers numbers =
                listPageNumbers(project, entries, doc, firstPage, docOptions.setList);
            if (options.songSheets || options.overheads) // each line to its own entry
                for (ListEntry& line : numbers.entries)
                    line.target = destination(line.number - 1, !options.songSheets);
            const bool contents = part.kind == BookPartKind::Contents;
            if (contents)
                startPart(trc("BookPdf", "Contents"), 0, QStringLiteral("contents"));
            else
                startPart(trc("BookPdf", "Index"), 0, QStringLiteral("index"));
            const Result<void> drawn = contents
                                           ? PrintContents(project, surface, numbers, linkTarget)
                                           : PrintIndex(project, surface, numbers, linkTarget);
            if (!drawn) {
                warn(drawn.error());
                note(drawn.error());
            }
            break;
        }
        case BookPartKind::Blank:
            blankPage(surface, project, numbered ? firstPage + 1 : 0);
            break;
        case BookPartKind::SongSheet:
        case BookPartKind::Overhead: {
            const bool overhead = part.kind == BookPartKind::Overhead;
            const SongPtr& song = songs[size_t(part.entry)];
            if (!goOn(song->Title()))
                break;
            if (overhead && !overheads) {
                sheets.reset(); // its workers are done: the overheads take the threads
                overheads.emplace(project, songs, true, displays, threads, surface,
                                  measuringSurface);
            }
            if (overhead && !overheadsInOutline) {
                surface.addOutlineEntry(trc("BookPdf", "Overheads"), 0,
                                        destination(part.entry, true));
                overheadsInOutline = true;
            }
            // A song below another is found at its title.
            startPart(QStringLiteral("%1. %2").arg(song->SongIndex()).arg(song->Title()),
                      overhead ? 1 : 0, destination(part.entry, overhead),
                      part.top > 0 ? float(project.sTopMargin) * 1440 + part.top : 0);
            RenderPlacement placement;
            placement.firstPageNumber = numbered ? firstPage + 1 : 0;
            placement.top = part.top;
            placement.pageGoesOn = part.pageGoesOn;
            placement.endDocument = !part.pageGoesOn; // the next song goes on this page
            // Each line is drawn as the queue hands it over: a long song is laid out
            // meanwhile and never held whole.
            SongDrawing drawing(project, surface, placement);
            const SongLayout layout =
                (overhead ? *overheads : *sheets)
                    .take(size_t(part.entry), [&](const SongLayout& l, const LayoutLine& line) {
                        drawing.line(l, line);
                    });
            if (!layout.ok()) {
                warn(layout.error);
                if (!result.songsWithErrors.contains(song->Title()))
                    result.songsWithErrors.append(song->Title());
            }
            if (const Result<void> drawn = drawing.finish(layout); !drawn) {
                warn(drawn.error());
                note(drawn.error());
            }
            result.songs.push_back(
                {song->Title(), song->SongIndex(), firstPage, overhead, part.top});
            break;
        }
        }
    }
    if (imposed)
        imposed->finish();
    pdf.finish();
    result.pages = pageCount();
    result.sheetSides = pdf.pageCount();
    if (result.cancelled)
        return result; // the temporary file goes with the SaveFile; an older PDF stays
    if (!file.writeError().isEmpty())
        return Failure{trc("BookPdf", "Cannot write '%1': %2.").arg(path, file.writeError())};
    if (!surface.error().isEmpty()) {
        note(surface.error());
        return Failure{firstFailure};
    }
    if (!file.commit())
        return Failure{file.errorString()};
    return result;
}

int songSheetPages(const SbProject& project, const SbSong& song)
{
    PdfMeasuringSurface surface;
    return LayoutSong(project, song, surface, false).lastPage + 1;
}
