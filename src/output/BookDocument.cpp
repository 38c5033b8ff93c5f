#include "BookDocument.h"

#include "DrawingSurface.h"
#include "SongLayout.h"
#include "SongLayoutQueue.h"
#include "SongLists.h"
#include "model/BookPage.h"
#include "model/SbProject.h"

#include <unordered_map>

std::vector<BookEntry> bookEntries(const std::vector<SongPtr>& songs)
{
    std::vector<BookEntry> entries;
    entries.reserve(songs.size());
    for (const SongPtr& song : songs)
        entries.push_back({song, std::nullopt, std::nullopt});
    return entries;
}

int printedPages(const SongLayout& layout)
{
    // RenderSong ends a song's sheet on the page of its last line: a page break at
    // the very end opens no page of its own.
    return layout.lines.empty() ? 1 : layout.lines.back().page + 1;
}

ChordDisplay entryDisplay(const ChordDisplay& display, const BookEntry& entry)
{
    ChordDisplay d = display;
    if (entry.transpose)
        d.transpose = *entry.transpose;
    if (entry.capo)
        d.capo = *entry.capo;
    return d;
}

ListPageNumbers listedSongs(const SbProject& project, const std::vector<BookEntry>& entries)
{
    ListPageNumbers numbers;
    if (!bookpage::paginationOf(project).pageNumbers)
        return numbers;
    numbers.firstPage = 1;
    numbers.songPages.assign(size_t(project.SongCount()), -1);
    std::unordered_map<const SbSong*, size_t> positions;
    for (size_t i = 0; i < project.Songs().size(); ++i)
        positions.emplace(project.Songs()[i].get(), i);
    for (const BookEntry& e : entries)
        if (auto it = positions.find(e.song.get()); it != positions.end())
            numbers.songPages[it->second] = 0;
    return numbers;
}

ListPageNumbers listPageNumbers(const SbProject& project, const std::vector<BookEntry>& entries,
                                const BookDocument& doc, int firstPage)
{
    ListPageNumbers numbers = listedSongs(project, entries);
    if (numbers.firstPage <= 0)
        return numbers;
    numbers.firstPage = firstPage + 1;
    std::unordered_map<const SbSong*, size_t> positions;
    for (size_t i = 0; i < project.Songs().size(); ++i)
        positions.emplace(project.Songs()[i].get(), i);
    // A song listed twice (a set list) is listed at its first place.
    for (size_t i = entries.size(); i-- > 0;) {
        const auto it = positions.find(entries[i].song.get());
        const int page = doc.firstPageOf(int(i));
        if (it != positions.end() && page >= 0)
            numbers.songPages[it->second] = page + 1;
    }
    return numbers;
}

int BookDocument::firstPageOf(int entry) const
{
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

std::vector<BookPart> planBook(const BookPageCounts& counts)
{
    std::vector<BookPart> parts;
    int page = 0;
    auto add = [&](BookPartKind kind, int entry, int pages) {
        parts.push_back({kind, entry, page, pages});
        page += pages;
    };
    auto songs = [&](const std::vector<int>& pages, BookPartKind kind) {
        for (size_t i = 0; i < pages.size(); ++i) {
            // Page index 1 is page number 2, a left-hand page: a two-page song
            // starts on an odd index.
            if (counts.facingPages && pages[i] == 2 && page % 2 == 0)
                add(BookPartKind::Blank, -1, 1);
            add(kind, int(i), std::max(1, pages[i]));
        }
    };
    if (counts.contents > 0)
        add(BookPartKind::Contents, -1, counts.contents);
    songs(counts.sheets, BookPartKind::SongSheet);
    songs(counts.overheads, BookPartKind::Overhead);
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
    const ListPageNumbers listed = listedSongs(project, entries);
    if (options.contents)
        counts.contents = contentsPageCount(project, measure, listed);
    if (options.index)
        counts.index = indexPageCount(project, measure, listed);

    std::vector<SongPtr> songs;
    std::vector<ChordDisplay> displays;
    songs.reserve(entries.size());
    displays.reserve(entries.size());
    for (const BookEntry& e : entries) {
        songs.push_back(e.song);
        displays.push_back(entryDisplay(options.display, e));
    }
    auto countPages = [&](bool noChords) {
        std::vector<int> pages(entries.size());
        SongLayoutQueue queue(project, songs, noChords, displays, threads, measure, factory);
        for (size_t i = 0; i < entries.size(); ++i) {
            // Only the page of the last line counts: no song is held whole.
            pages[i] = 1;
            const SongLayout layout = queue.take(
                i, [&](const SongLayout&, const LayoutLine& line) { pages[i] = line.page + 1; });
            if (!layout.ok() && !doc.songsWithErrors.contains(entries[i].song->Title()))
                doc.songsWithErrors.append(entries[i].song->Title());
        }
        return pages;
    };
    if (options.songSheets)
        counts.sheets = countPages(false);
    if (options.overheads)
        counts.overheads = countPages(true);

    doc.parts = planBook(counts);
    for (const BookPart& part : doc.parts) {
        doc.pageCount = part.firstPage + part.pages;
        if (part.kind == BookPartKind::SongSheet || part.kind == BookPartKind::Overhead) {
            const SbSong& song = *entries[size_t(part.entry)].song;
            doc.songs.push_back({song.Title(), song.SongIndex(), part.firstPage,
                                 part.kind == BookPartKind::Overhead});
        }
    }
    return doc;
}
