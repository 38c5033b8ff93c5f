/*
 * Plans a book as a run of numbered pages before it is drawn. layoutBook measures the contents and
 * index, lays the songs out through a queue to count their pages, and hands the counts to
 * planBook, which places the parts one after another. The resulting document is then read back
 * through firstPageOf and listPageNumbers to give the lists the page each song starts on. The
 * lists are measured before the songs have places, so listedSongs stands in with placeholder
 * numbers at that stage. Songs are tied to parts by their index in the entries, so one entries
 * vector has to serve the whole sequence.
 */
#include "BookDocument.h"

#include "DrawingSurface.h"
#include "RenderSong.h"
#include "SongLayout.h"
#include "SongLayoutQueue.h"
#include "SongLists.h"
#include "model/BookPage.h"
#include "model/SbProject.h"

#include <algorithm>
#include <unordered_map>

std::vector<BookEntry> bookEntries(const std::vector<SongPtr>& songs)
{
    std::vector<BookEntry> entries;
    entries.reserve(songs.size());
    for (const SongPtr& song : songs)
        entries.push_back({song, std::nullopt, std::nullopt});
    return entries;
}

// Line pages count from 0, so a last line on page 2 means three pages; a song without lines still
// takes one.
int printedPages(const SongLayout& layout)
{
    // RenderSong ends a song's sheet on the page of its last line: a page break at
    // the very end opens no page of its own.
    return layout.lines.empty() ? 1 : layout.lines.back().page + 1;
}

ChordDisplay entryDisplay(const ChordDisplay& display, const BookEntry& entry)
{
    ChordDisplay d = display;
    // A set value replaces the document's rather than adding to it, and 0 counts as set: a
    // document transposed by 2 shows an entry with transpose 0 untransposed.
    if (entry.transpose)
        d.transpose = *entry.transpose;
    if (entry.capo)
        d.capo = *entry.capo;
    return d;
}

ListPageNumbers listedSongs(const SbProject& project, const std::vector<BookEntry>& entries,
                            bool setList)
{
    ListPageNumbers numbers;
    std::unordered_map<const SbSong*, size_t> positions;
    for (size_t i = 0; i < project.Songs().size(); ++i)
        positions.emplace(project.Songs()[i].get(), i);
    // A song the project does not hold gets no line, but the numbers still follow the entries: if
    // the second of three is skipped, the lines are 1 and 3. listPageNumbers depends on this when
    // it turns a line's number back into an entry index.
    if (setList)
        for (size_t i = 0; i < entries.size(); ++i)
            if (auto it = positions.find(entries[i].song.get()); it != positions.end())
                numbers.entries.push_back({int(it->second), int(i) + 1, 0, QString()});
    if (!bookpage::paginationOf(project).pageNumbers)
        return numbers;
    // Marks the book as numbered; listPageNumbers takes a value of 0 or less as a sign to fill in
    // no pages.
    numbers.firstPage = 1;
    numbers.songPages.assign(size_t(project.SongCount()), -1);
    for (const BookEntry& e : entries)
        if (auto it = positions.find(e.song.get()); it != positions.end())
            numbers.songPages[it->second] = 0;
    return numbers;
}

ListPageNumbers listPageNumbers(const SbProject& project, const std::vector<BookEntry>& entries,
                                const BookDocument& doc, int firstPage, bool setList)
{
    ListPageNumbers numbers = listedSongs(project, entries, setList);
    if (numbers.firstPage <= 0)
        return numbers;
    // Page indexes count from 0 and printed numbers from 1, hence the + 1 here and below. For an
    // entry without a part, the -1 from firstPageOf becomes 0.
    numbers.firstPage = firstPage + 1;
    // Each line of a set list's contents gives its own entry's page.
    for (ListEntry& line : numbers.entries)
        line.page = doc.firstPageOf(line.number - 1) + 1;
    std::unordered_map<const SbSong*, size_t> positions;
    for (size_t i = 0; i < project.Songs().size(); ++i)
        positions.emplace(project.Songs()[i].get(), i);
    // A song listed twice (a set list) is listed at its first place.
    for (size_t i = entries.size(); i-- > 0;) {
        // Going backwards lets the earliest entry write last: for a song at entries 1 and 4, the
        // page of 4 is stored first and then overwritten by that of 1.
        const auto it = positions.find(entries[i].song.get());
        const int page = doc.firstPageOf(int(i));
        // An entry without a part leaves the placeholder from listedSongs as it is.
        if (it != positions.end() && page >= 0)
            numbers.songPages[it->second] = page + 1;
    }
    return numbers;
}

int BookDocument::firstPageOf(int entry) const
{
    // An overhead is only remembered while the search goes on, so a song sheet wins wherever it
    // stands among the parts.
    int overhead = -1;
    for (const BookPart& part : parts) {
        if (part.entry != entry)
            continue;
        if (part.kind == BookPartKind::SongSheet)
            return part.firstPage;
        if (part.kind == BookPartKind::Overhead && overhead < 0)
            overhead = part.firstPage;
    }
    return overhead;
}

SheetFit sheetFit(const SongLayout& layout, float footerLine)
{
    return sheetFit(layout, songEnd(layout), footerLine);
}

SheetFit sheetFit(const SongLayout& layout, float end, float footerLine)
{
    // On a page of its own the copyright stands in the foot's reserve; on a shared
    // page it moves up under the song and the reserve gives its line back.
    const float copyright = layout.copyright.isEmpty() ? 0 : footerLine;
    return {end + copyright, layout.availableHeight + copyright, layout.titleHeight};
}

std::optional<float> placeBelow(float used, int pages, const SheetFit& fit)
{
    const float top = used + fit.gap;
    // With used 5000, gap 400 and room 12000, a height of 6000 ends at 11400 and fits, while 7000
    // would end at 12400 and is refused. Ending exactly at the room still fits.
    if (pages > 1 || used < 0 || top + fit.height > fit.room)
        return std::nullopt;
    return top;
}

std::vector<BookPart> planBook(const BookPageCounts& counts)
{
    std::vector<BookPart> parts;
    int page = 0;
    // Here page is the index of the next free page; parts added this way follow each other without
    // gaps.
    auto add = [&](BookPartKind kind, int entry, int pages) {
        parts.push_back({kind, entry, page, pages});
        page += pages;
    };
    auto songs = [&](const std::vector<int>& pages, BookPartKind kind,
                     const std::vector<SheetFit>* fits) {
        // How much of the last page the songs on it take; below 0 when no song may
        // join them there.
        float used = -1;
        for (size_t i = 0; i < pages.size(); ++i) {
            if (fits)
                if (const std::optional<float> top = placeBelow(used, pages[i], (*fits)[i])) {
                    // The last part is sure to be the song before: used is 0 or more only once
                    // this pass has added a song.
                    parts.back().pageGoesOn = true;
                    // The shared page is already counted, so the song goes on page - 1 and page
                    // does not advance. The larger used then lets a third song try the same page.
                    parts.push_back({kind, int(i), page - 1, 1, *top});
                    used = *top + (*fits)[i].height;
                    continue;
                }
            // Page index 1 is page number 2, a left-hand page: a two-page song
            // starts on an odd index.
            if (counts.facingPages && pages[i] == 2 && page % 2 == 0)
                add(BookPartKind::Blank, -1, 1);
            // After a blank at index 4, a two-page song takes indexes 5 and 6, printed as pages 6
            // and 7. A count below 1 still gets a page.
            add(kind, int(i), std::max(1, pages[i]));
            // The height is that of the song's last page, so a short song can also follow below
            // the end of a three-page one.
            used = fits ? (*fits)[i].height : -1;
        }
    };
    if (counts.contents > 0)
        add(BookPartKind::Contents, -1, counts.contents);
    // The fits are looked up by entry index, so they are used only when there is one for each
    // sheet.
    const bool packed =
        !counts.sheetFits.empty() && counts.sheetFits.size() == counts.sheets.size();
    songs(counts.sheets, BookPartKind::SongSheet, packed ? &counts.sheetFits : nullptr);
    songs(counts.overheads, BookPartKind::Overhead, nullptr);
    if (counts.index > 0)
        add(BookPartKind::Index, -1, counts.index);
    return parts;
}

BookDocument layoutBook(const SbProject& project, const std::vector<BookEntry>& entries,
                        const BookDocumentOptions& options, DrawingSurface& measure,
                        const MeasuringSurfaceFactory& factory, int threads)
{
    BookDocument doc;
    BookPageCounts counts;
    counts.facingPages = bookpage::paginationOf(project).keepStanzas;
    // The songs have no pages yet, so the lists are measured with placeholders; the real numbers
    // come from listPageNumbers once the plan exists.
    const ListPageNumbers listed = listedSongs(project, entries, options.setList);
    if (options.contents)
        counts.contents = contentsPageCount(project, measure, listed);
    if (options.index)
        counts.index = indexPageCount(project, measure, listed);

    // Both vectors run parallel to the entries, so index i means the same song in the queue, the
    // counts and the plan.
    std::vector<SongPtr> songs;
    std::vector<ChordDisplay> displays;
    songs.reserve(entries.size());
    displays.reserve(entries.size());
    for (const BookEntry& e : entries) {
        songs.push_back(e.song);
        displays.push_back(entryDisplay(options.display, e));
    }
    // Song sheets share pages when the book keeps stanzas together.
    setFooterFont(measure);
    const float footerLine = measure.textHeight(QString());
    auto countPages = [&](bool noChords, std::vector<SheetFit>* fits) {
        std::vector<int> pages(entries.size());
        SongLayoutQueue queue(project, songs, noChords, displays, threads, measure, factory);
        for (size_t i = 0; i < entries.size(); ++i) {
            // Only the page of the last line counts, and for sharing a page how far
            // down it the song reaches: no song is held whole.
            pages[i] = 1;
            // The tracker is made at the first line, when the queue first hands over the layout it
            // needs. A song without lines never gets one and falls back to songEnd.
            std::optional<SongEndTracker> end;
            const SongLayout layout =
                queue.take(i, [&](const SongLayout& l, const LayoutLine& line) {
                    pages[i] = line.page + 1;
                    if (!fits)
                        return;
                    if (!end)
                        end.emplace(l);
                    end->add(l, line);
                });
            if (fits) {
                const float reach = end ? end->endOf(layout, layout.lastPage) : songEnd(layout);
                fits->push_back(sheetFit(layout, reach, footerLine));
            }
            // The title check keeps a song that fails both as a sheet and as an overhead from
            // being listed twice.
            if (!layout.ok() && !doc.songsWithErrors.contains(entries[i].song->Title()))
                doc.songsWithErrors.append(entries[i].song->Title());
        }
        return pages;
    };
    // Fits are gathered for song sheets alone; overheads pass null and so each start a new page.
    if (options.songSheets)
        counts.sheets = countPages(false, counts.facingPages ? &counts.sheetFits : nullptr);
    if (options.overheads)
        counts.overheads = countPages(true, nullptr);

    doc.parts = planBook(counts);
    for (const BookPart& part : doc.parts) {
        // The furthest end is taken rather than a sum, since a song placed below another has a
        // page count of 1 but adds no page.
        doc.pageCount = std::max(doc.pageCount, part.firstPage + part.pages);
        if (part.kind == BookPartKind::SongSheet || part.kind == BookPartKind::Overhead) {
            const SbSong& song = *entries[size_t(part.entry)].song;
            doc.songs.push_back({song.Title(), song.SongIndex(), part.firstPage,
                                 part.kind == BookPartKind::Overhead, part.top});
        }
    }
    return doc;
}
