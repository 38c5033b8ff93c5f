/*
 * Lays out and prints a book's song lists: the contents in book order and the index sorted by
 * title, with a gap between initial letters. Both go through printList, which turns the songs into
 * an order of positions and hands ListFlow callbacks that draw an entry and a page's foot.
 * ListFlow walks that order over columns and pages, and the page counts run the same walk with
 * nothing drawn, so the count matches the printed list when the same settings are passed. The
 * surface's current position and font are the state these steps share, so a callback that changes
 * them must leave them fit for the next entry.
 */
#include "SongLists.h"

#include "DrawingSurface.h"
#include "RenderSong.h"
#include "base/Units.h"
#include "model/BookPage.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr float NumberSpace = 360;     // between a number's right end and its column's edge
constexpr float SeparatorOffset = 180; // a column's separator stands this far left of it

std::vector<int> bookOrder(const SbProject& project)
{
    std::vector<int> order(size_t(project.SongCount()));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// In a numbered book only the songs it holds are listed.
std::vector<int> listed(std::vector<int> order, const ListPageNumbers& numbers)
{
    // Without page numbers, or without a page table, there is nothing to filter by and the order
    // passes through whole. Otherwise a negative page, or a position past the table's end, marks a
    // song the book leaves out.
    if (numbers.firstPage <= 0 || numbers.songPages.empty())
        return order;
    order.erase(std::remove_if(order.begin(), order.end(),
                               [&](int p) {
                                   return size_t(p) >= numbers.songPages.size() ||
                                          numbers.songPages[size_t(p)] < 0;
                               }),
                order.end());
    return order;
}

// Where each entry of a list goes: the column flow is worked out once, so that
// counting the pages and drawing them follow the same steps.
class ListFlow
{
public:
    ListFlow(const SbProject& project, DrawingSurface& surface, bool numbered)
        : m_project(project), m_surface(surface)
    {
        constexpr float inch = units::TwipsPerInch;
        const paper::Paper paper = bookpage::paperOf(project);
        // A setting of zero or less counts as one column, since the width below is divided by it.
        m_columns = std::max<int>(1, project.iTOCColumns);
        m_frame = {paper.pageWidth(), paper.pageHeight(), project.sLeftMargin * inch,
                   project.sRightMargin * inch, project.sBottomMargin * inch};
        // Worked in inches, then turned into twips. On paper 12240 wide with one-inch margins, two
        // columns are (8.5 - 1 - 1) / 2 * 1440 = 4680 wide and start at 1440 and 6120; the numbers
        // of the first end at 5760 and the separator stands at 5940.
        m_width = (paper.pageWidth() / inch - project.sLeftMargin - project.sRightMargin) /
                  float(m_columns) * inch;
        m_columnBottom = paper.pageHeight() - project.sBottomMargin * inch;
        if (numbered) {
            // The page number takes the last line above the bottom margin; an entry
            // begun at the column bottom ends one line lower, still above it.
            setFooterFont(surface);
            m_columnBottom -= surface.textHeight(QString());
            SetFont(project.ContentsFont, surface);
            // Text height follows the font set last, so this takes off a contents line where the
            // step before took off a footer line.
            m_columnBottom -= surface.textHeight(QString());
        }
    }

    float columnX(int i) const { return float(i) * m_width + m_project.sLeftMargin * 1440; }
    float width() const { return m_width; }
    const PageFrame& frame() const { return m_frame; }

    // Runs the flow over the entries; draw says whether anything is drawn. Calls
    // entry(position, column) with the surface's y at the entry's line, and
    // pageEnds(page) when a page is left. Returns the pages used.
    template <typename Entry, typename PageEnd>
    int run(const std::vector<int>& order, bool letterGroups, bool draw, Entry entry,
            PageEnd pageEnds)
    {
        DrawingSurface& s = m_surface;
        constexpr float inch = units::TwipsPerInch;
        s.setPosition(m_project.sLeftMargin * inch, m_project.sTopMargin * inch);
        SetFont(m_project.ContentsHeadingFont, s);
        line(m_project.tTOCHeading, draw);
        SetFont(m_project.ContentsFont, s);
        // Read before the blank line is printed, this is the y just below it, where the first
        // entry goes; later columns on the first page start level with it, under the heading.
        float columnTop = std::round(s.currentY() + s.textHeight(QString()));
        line(QString(), draw);

        int page = 0;
        int column = 0;
        QChar previous;
        bool hasPrevious = false;
        for (int position : order) {
            // Tested before an entry is placed, so a new column or page opens only when an entry
            // is left for it. An entry exactly at the bottom still belongs to this column.
            if (s.currentY() > m_columnBottom) {
                if (column + 1 == m_columns) {
                    // The page being left gets its number before the surface moves on. The next
                    // page has no heading, so its columns start at the top margin.
                    pageEnds(page++);
                    if (draw)
                        s.newPage();
                    SetFont(m_project.ContentsFont, s);
                    column = 0;
                    columnTop = std::round(m_project.sTopMargin * inch);
                } else {
                    ++column;
                    const float sx = columnX(column) - SeparatorOffset;
                    if (draw)
                        s.drawLine(sx, columnTop, sx, m_columnBottom, 0);
                }
                s.setCurrentY(columnTop);
            }
            // Positions are song positions here, because an index never uses lines of its own. A
            // song without a title gives a null character, and the song after it is set off by a
            // gap even when it has no title either. Letters compare exactly, so "a" and "A" form
            // separate groups.
            if (letterGroups) {
                const QString& title = m_project.Songs()[size_t(position)]->Title();
                const QChar first = title.isEmpty() ? QChar() : title.at(0);
                if (hasPrevious && (previous.isNull() || first != previous))
                    line(QString(), draw);
                previous = first;
                hasPrevious = true;
            }
            // When drawing, the entry must end its own line; when counting, the blank line below
            // advances y in its place.
            entry(position, column);
            if (!draw)
                line(QString(), false);
        }
        // The last page is closed here, so an empty list still takes one page, holding the
        // heading.
        pageEnds(page);
        return page + 1;
    }

private:
    void line(const QString& text, bool draw)
    {
        if (draw) {
            m_surface.print(text, true);
        } else {
            // Moves the position down by one line of the current font, standing in for the line
            // end that printing would make.
            m_surface.setCurrentY(m_surface.currentY() + m_surface.textHeight(QStringView()));
            m_surface.setCurrentX(0);
        }
    }

    const SbProject& m_project;
    DrawingSurface& m_surface;
    int m_columns = 1;
    float m_width = 0;
    float m_columnBottom = 0;
    PageFrame m_frame;
};

// The contents list their own lines when given (0 to n-1 into numbers.entries).
bool ownLines(bool letterGroups, const ListPageNumbers& numbers)
{
    return !letterGroups && !numbers.entries.empty();
}
std::vector<int> lineOrder(const std::vector<int>& allSongs, bool letterGroups,
                           const ListPageNumbers& numbers)
{
    // The result holds song positions here, but indexes into numbers.entries below, so whoever
    // reads it must ask ownLines which of the two it got.
    if (!ownLines(letterGroups, numbers))
        return listed(allSongs, numbers);
    std::vector<int> order(numbers.entries.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

Result<void> printList(const SbProject& project, const std::vector<int>& allSongs,
                       bool letterGroups, DrawingSurface& surface, const ListPageNumbers& numbers,
                       const SongLinkTarget& linkTarget)
{
    const std::vector<int> order = lineOrder(allSongs, letterGroups, numbers);
    const bool own = ownLines(letterGroups, numbers);
    const bool numbered = numbers.firstPage > 0;
    ListFlow flow(project, surface, numbered);
    // Needed again because the flow's constructor leaves the font alone when the book is
    // unnumbered.
    SetFont(project.ContentsFont, surface);
    // The list keeps the contents font throughout, so its fixed widths are measured once.
    const float ellipsisWidth = surface.textWidth(QStringLiteral("..."));
    const float dot = surface.textWidth(QStringLiteral("."));
    const float w = flow.width();
    // In a numbered book the contents name the songs as their sheets do.
    const bool prefixNumber = numbered && !letterGroups && project.fDisplaySongNumber;

    auto entry = [&](int at, int column) {
        const ListEntry* line = own ? &numbers.entries[size_t(at)] : nullptr;
        const int position = line ? line->song : at;
        const SongPtr& song = project.Songs()[size_t(position)];
        // A line of its own goes by its number there, before the title when the
        // page stands at the right.
        const int songNumber = line ? line->number : song->SongIndex();
        QString title = prefixNumber || (line && numbered)
                            ? QString::number(songNumber) + QStringLiteral(". ") + song->Title()
                            : song->Title();
        // An unnumbered list shows song numbers in the page column. The final 0 is reached when
        // the book is numbered but has no page table, since listed has otherwise dropped the songs
        // the table does not cover.
        const int shown = !numbered ? songNumber
                          : line    ? line->page
                          : size_t(position) < numbers.songPages.size()
                              ? numbers.songPages[size_t(position)]
                              : 0;
        const QString number = QString::number(shown);
        const float numberWidth = surface.textWidth(number);
        // Keeps the width of three dots free between title and number. With a column of 4680, dots
        // 150 wide and a number 200 wide, the title gets 4680 - 150 - 200 - 360 = 3970 and the
        // number starts at 4120. A title too long is cut from its end, down to one character at
        // the least.
        const float room = std::round(w - ellipsisWidth - numberWidth - NumberSpace);
        while (surface.textWidth(title) > room && title.size() > 1)
            title.chop(1);
        const float x = flow.columnX(column);
        const float numberX = x + w - numberWidth - NumberSpace;
        const float y = surface.currentY();
        surface.setCurrentX(x);
        surface.print(title, false);
        // A dot is added only while it would end short of the number, so the leader never runs
        // into it.
        while (numberX - dot > surface.currentX())
            surface.print(QStringLiteral("."), false);
        surface.setCurrentX(numberX);
        surface.print(number, true);
        // Comes after the number has ended the line, so that currentY less y is the height of the
        // link's area, which runs from the title's left edge to the number's right end.
        const QString target = line ? line->target : linkTarget ? linkTarget(*song) : QString();
        if (!target.isEmpty())
            surface.addLink(x, y, numberX + numberWidth - x, surface.currentY() - y, target);
    };
    auto pageEnds = [&](int page) {
        if (!numbered)
            return;
        // Drawing the number moves the position and changes the font, so both are put back. Pages
        // count from 0 here: with firstPage 3, the second page of the list is numbered 4.
        const float x = surface.currentX(), y = surface.currentY();
        DrawPageNumber(surface, numbers.firstPage + page, flow.frame(), 0, 0, 1);
        SetFont(project.ContentsFont, surface);
        surface.setPosition(x, y);
    };
    flow.run(order, letterGroups, true, entry, pageEnds);
    if (numbers.endDocument)
        surface.endDocument();

    return surfaceResult(surface);
}

// Draws nothing, but does change the surface's font and position. Of firstPage only the sign
// matters, as it shortens the columns, and of songPages only which songs have a page, so the page
// values themselves may still be provisional.
int countPages(const SbProject& project, const std::vector<int>& allSongs, bool letterGroups,
               DrawingSurface& surface, const ListPageNumbers& numbers)
{
    ListFlow flow(project, surface, numbers.firstPage > 0);
    return flow.run(
        lineOrder(allSongs, letterGroups, numbers), letterGroups, false, [](int, int) {},
        [](int) {});
}
} // namespace

// Returns positions in the book, sorted by the titles' Windows-1252 bytes. Capitals come before
// small letters ("Zion" starts with 0x5A, "abide" with 0x61), and songs with equal titles keep
// their book order because the sort is stable. The keys are made once, ahead of the sort, rather
// than at every comparison.
std::vector<int> indexOrder(const SbProject& project)
{
    const auto& songs = project.Songs();
    std::vector<QByteArray> keys;
    keys.reserve(songs.size());
    for (const SongPtr& s : songs)
        keys.push_back(win1252::fromUnicode(s->Title()));
    std::vector<int> order(songs.size());
    std::iota(order.begin(), order.end(), 0);
    // QByteArray compares as unsigned bytes, so accented letters sort after ASCII.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    return order;
}

Result<void> PrintContents(const SbProject& project, DrawingSurface& surface,
                           const ListPageNumbers& numbers, const SongLinkTarget& linkTarget)
{
    return printList(project, bookOrder(project), false, surface, numbers, linkTarget);
}

Result<void> PrintIndex(const SbProject& project, DrawingSurface& surface,
                        const ListPageNumbers& numbers, const SongLinkTarget& linkTarget)
{
    return printList(project, indexOrder(project), true, surface, numbers, linkTarget);
}

// Pass the numbers PrintContents will get: lines of their own, left-out songs and the room for
// page numbers can each change the count.
int contentsPageCount(const SbProject& project, DrawingSurface& surface,
                      const ListPageNumbers& numbers)
{
    return countPages(project, bookOrder(project), false, surface, numbers);
}

int indexPageCount(const SbProject& project, DrawingSurface& surface,
                   const ListPageNumbers& numbers)
{
    return countPages(project, indexOrder(project), true, surface, numbers);
}
