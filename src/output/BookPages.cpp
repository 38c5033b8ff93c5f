/*
 * Keeps a book's pages current while its songs are edited. update compares each song's present
 * source with the one its kept layout was made from, lays out the songs that differ, and plans all
 * the pages again from the page counts. The page queries read what the last update stored, so they
 * describe the book as it was then. The geometry functions at the end hold no book state and turn
 * page sizes into pixel positions for scrolling.
 */
#include "BookPages.h"

#include "DrawingSurface.h"
#include "RenderSong.h"
#include "SongLists.h"
#include "model/BookPage.h"
#include "model/SbProject.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

BookPages::Source BookPages::sourceOf(const SbSong& song)
{
    // The working text: a song window's edits show before they are committed.
    return {song.EditTextStore(), song.Title(), song.EditCopyright(), song.SongIndex()};
}

BookPages::Setup BookPages::setupOf(const SbProject& project, const ChordDisplay& display)
{
    const paper::Paper paper = bookpage::paperOf(project);
    const bookpage::Pagination pagination = bookpage::paginationOf(project);
    QString key;
    // The settings are joined into one string so that a single comparison finds a change. A
    // setting that affects layouts has to be part of this key or of the display, or update would
    // go on using layouts made with the old value.
    for (float v :
         {paper.pageWidth(), paper.pageHeight(), project.sLeftMargin, project.sRightMargin,
          project.sTopMargin, project.sBottomMargin, project.sLineBreak, project.sChordSpace})
        key += QString::number(double(v)) + QLatin1Char(' ');
    for (const SbFont* f : {&project.DefaultSongFont, &project.TitleFont, &project.ChordFont})
        key += QStringLiteral("%1 %2 %3%4%5 %6;")
                   .arg(f->FontName)
                   .arg(f->Size)
                   .arg(int(f->Bold))
                   .arg(int(f->Italic))
                   .arg(int(f->Underline))
                   .arg(f->Color);
    key += QStringLiteral("%1%2%3 ")
               .arg(int(pagination.keepStanzas))
               .arg(int(pagination.pageNumbers))
               .arg(int(project.fDisplaySongNumber));
    key += project.tFooterText + QLatin1Char('|') + QString::number(int(project.fCantorelleText));
    return {key, display};
}

int BookPages::update(const SbProject& project, const ChordDisplay& display)
{
    const Setup setup = setupOf(project, display);
    if (!(setup == m_setup)) {
        // With no songs kept, the loop below finds nothing to reuse and lays out the whole book.
        m_songs.clear();
        m_setup = setup;
    }
    // Kept layouts are found by song: adding, removing or reordering songs lays out
    // only the new ones.
    std::unordered_map<const SbSong*, size_t> kept;
    for (size_t i = 0; i < m_songs.size(); ++i)
        kept.emplace(m_songs[i].song.get(), i);
    std::vector<Song> songs;
    songs.reserve(size_t(project.SongCount()));
    int laidOut = 0;
    float footerLine = -1; // measured for the first song laid out
    // A differing count catches removed songs, which the loop over the project's present songs
    // would not meet.
    bool listsChanged = m_songs.size() != size_t(project.SongCount());
    for (const SongPtr& song : project.Songs()) {
        Source source = sourceOf(*song);
        if (auto it = kept.find(song.get()); it != kept.end()) {
            Song& old = m_songs[it->second];
            if (old.source == source) {
                // The old vector is replaced as a whole after the loop, so the layout can be moved
                // out instead of copied.
                songs.push_back(std::move(old));
                continue;
            }
            listsChanged = listsChanged || old.source.title != source.title ||
                           old.source.index != source.index;
        } else {
            listsChanged = true;
        }
        SongLayout layout = LayoutSong(project, *song, m_measure, false, display);
        ++laidOut;
        if (footerLine < 0) {
            setFooterFont(m_measure);
            footerLine = m_measure.textHeight(QString());
        }
        const SheetFit fit = sheetFit(layout, footerLine);
        songs.push_back({song, std::move(source), std::move(layout), fit});
    }
    m_songs = std::move(songs);
    m_layoutsDone += laidOut;

    // The contents and index depend only on the titles and numbers of the songs.
    if (listsChanged || laidOut == project.SongCount()) {
        // The lists are also measured again when all songs were laid out, since new paper or fonts
        // can change their length though no title did. An empty project gets here on each update,
        // as 0 equals 0.
        const ListPageNumbers listed = listedSongs(project, bookEntries(project.Songs()));
        m_contentsPages = contentsPageCount(project, m_measure, listed);
        m_indexPages = indexPageCount(project, m_measure, listed);
    }

    BookPageCounts counts;
    counts.facingPages = bookpage::paginationOf(project).keepStanzas;
    counts.contents = m_contentsPages;
    counts.index = m_indexPages;
    counts.sheets.reserve(m_songs.size());
    // Only sheets are counted; the overheads stay empty, so planBook gives each song a single
    // part.
    for (const Song& s : m_songs)
        counts.sheets.push_back(printedPages(s.layout));
    if (counts.facingPages) // song sheets share pages as in the book's PDF
        for (const Song& s : m_songs)
            counts.sheetFits.push_back(s.fit);
    const bool numbered = bookpage::paginationOf(project).pageNumbers;
    m_pages.clear();
    m_firstPages.assign(m_songs.size(), -1);
    m_doc.parts = planBook(counts);
    // This keeps m_pages in step with the plan's page indexes. A three-page song adds three
    // entries; a song placed below another has one page and starts at i = 1, so it adds none and
    // the page keeps the first song's entry.
    for (const BookPart& part : m_doc.parts) {
        if (part.entry >= 0)
            m_firstPages[size_t(part.entry)] = part.firstPage;
        // A song below another is on that song's last page, already counted.
        for (int i = part.top > 0 ? 1 : 0; i < part.pages; ++i)
            m_pages.push_back({part.kind, part.entry, i, numbered ? part.firstPage + i + 1 : 0});
    }
    const paper::Paper paper = bookpage::paperOf(project);
    m_pageWidth = paper.pageWidth();
    m_pageHeight = paper.pageHeight();
    return laidOut;
}

ListPageNumbers BookPages::listNumbers(const SbProject& project, int firstPage) const
{
    // The entries come from the songs of the last update, not from the project, because the parts
    // in m_doc refer to songs by that order.
    std::vector<BookEntry> entries;
    entries.reserve(m_songs.size());
    for (const Song& s : m_songs)
        entries.push_back({s.song, std::nullopt, std::nullopt});
    return listPageNumbers(project, entries, m_doc, firstPage);
}

int BookPages::firstPageOf(int entry) const
{
    return entry >= 0 && size_t(entry) < m_firstPages.size() ? m_firstPages[size_t(entry)] : -1;
}

std::pair<int, int> BookViewGeometry::visiblePages(int y, int height, int pages) const
{
    // A page counts together with the gap below it. With a page height of 800 and a gap of 20 the
    // pitch is 820, so scrolling to 830 in a viewport 600 high gives pages 0 to 1. The lower limit
    // of 1 avoids dividing by zero in an unset geometry.
    const int pitch = std::max(1, pageHeight + gap);
    const int first = std::max(0, (y - gap) / pitch);
    // With no pages this is -1, below first, which is the empty range.
    const int last = std::min(pages - 1, (y + height - gap) / pitch);
    return {first, last};
}

BookViewGeometry bookViewGeometry(int pages, float pageWidth, float pageHeight, float scale,
                                  float twipsPerPixelX, float twipsPerPixelY)
{
    constexpr float Gap = 720; // half an inch between the pages and around them
    BookViewGeometry g;
    // At scale 0.75 and 15 twips per pixel, paper of 12240 by 15840 twips becomes 612 by 792
    // pixels with a gap of 36. The lower limits keep a page from vanishing at tiny scales.
    g.pageWidth = std::max(1, int(std::lround(pageWidth * scale / twipsPerPixelX)));
    g.pageHeight = std::max(1, int(std::lround(pageHeight * scale / twipsPerPixelY)));
    g.gap = std::max(2, int(std::lround(Gap * scale / twipsPerPixelY)));
    g.contentWidth = g.pageWidth + 2 * g.gap;
    // There is one gap more than there are pages: with the sizes above, ten pages take 36 + 10 *
    // 828 = 8316 pixels.
    g.contentHeight = g.gap + std::max(0, pages) * (g.pageHeight + g.gap);
    return g;
}
