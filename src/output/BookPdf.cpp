#include "BookPdf.h"

#include "CairoPdfSurface.h"
#include "PainterSurface.h"
#include "RenderSong.h"
#include "SongLayout.h"
#include "SongLayoutQueue.h"
#include "SongLists.h"
#include "base/Units.h"
#include "base/UserInteraction.h"
#include "model/SaveFile.h"
#include "model/SbProject.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>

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
void setUpPage(QPdfWriter& writer)
{
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(CairoPdfSurface::PdfResolution);
}

struct UnusedPdfWriter
{
    UnusedPdfWriter() { setUpPage(writer); }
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
    // The PDF goes into a temporary file that replaces the target only when the whole
    // book is written: a failed or killed run leaves an older PDF of that name intact.
    SaveFile file(path);
    if (!file.open()) {
        result.error = file.errorString();
        return result;
    }
    CairoPdfSurface surface(&file.device(), units::PageWidthInches * units::PointsPerInch,
                            units::PageHeightInches * units::PointsPerInch);
    if (const QString date = creationDate(project); !date.isEmpty())
        surface.setCreationDate(date);
    surface.setDocumentInfo(project.Title(), QString());
    surface.setContinuous(true);
    surface.begin();
    auto note = [&](const QString& message) {
        if (result.error.isEmpty())
            result.error = message;
    };
    QString message;

    const std::vector<SongPtr> songs = chooseSongs(project, options.songTitles);
    const int total = int(options.contents) + int(options.index) +
                      int(songs.size()) * (int(options.songSheets) + int(options.overheads));
    int done = 0;
    auto goOn = [&](const QString& song) {
        if (!result.cancelled && options.progress && !options.progress(done++, total, song))
            result.cancelled = true;
        return !result.cancelled;
    };

    // The outline leads to the lists and every song; the lists' entries link to the
    // songs the PDF holds (the song sheet, else the overhead).
    auto destination = [](const SbSong& song, bool overhead) {
        return QStringLiteral("%1-%2")
            .arg(overhead ? QLatin1String("overhead") : QLatin1String("song"))
            .arg(song.SongIndex());
    };
    QSet<const SbSong*> held;
    for (const SongPtr& song : songs)
        held.insert(song.get());
    const SongLinkTarget linkTarget = [&](const SbSong& song) {
        return held.contains(&song) && (options.songSheets || options.overheads)
                   ? destination(song, !options.songSheets)
                   : QString();
    };
    auto startPart = [&](const QString& title, int level, const QString& name) {
        surface.addDestination(name);
        surface.addOutlineEntry(title, level, name);
    };
    if (options.contents && goOn(QString())) {
        startPart(QStringLiteral("Contents"), 0, QStringLiteral("contents"));
        if (!PrintContents(project, surface, ui, &message, linkTarget))
            note(message);
    }
    // The first output failure ends the book: every later page would fail the same way.
    // (The surface writes to the file on a thread of its own until it is finished.)
    auto failed = [&] { return !surface.error().isEmpty(); };
    // Songs are laid out on the other cores while this thread draws the one before.
    const int threads =
        options.layoutThreads < 0 ? SongLayoutQueue::defaultThreads() : options.layoutThreads;
    auto renderAll = [&](bool noChords) {
        SongLayoutQueue layouts(project, songs, noChords, options.display, threads, surface,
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
            if (noChords && i == 0)
                surface.addOutlineEntry(QStringLiteral("Overheads"), 0, destination(*song, true));
            startPart(QStringLiteral("%1. %2").arg(song->SongIndex()).arg(song->Title()),
                      noChords ? 1 : 0, destination(*song, noChords));
            RenderPlacement placement;
            if (!RenderSong(layout, project, surface, placement, ui, &message))
                note(message);
        }
    };
    if (options.songSheets && !result.cancelled)
        renderAll(false);
    if (options.overheads && !result.cancelled)
        renderAll(true);
    if (options.index && !failed() && goOn(QString())) {
        startPart(QStringLiteral("Index"), 0, QStringLiteral("index"));
        if (!PrintIndex(project, surface, ui, &message, linkTarget))
            note(message);
    }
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
