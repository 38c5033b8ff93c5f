#pragma once
#include "chords/ChordDisplay.h"
#include "model/SbSong.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DrawingSurface;
class SbProject;

// One song of a book document, with what this occasion changes in how its chords
// are shown (a set list may transpose a song or put a capo on it; unset keeps the
// document's display).
struct BookEntry
{
    SongPtr song;
    std::optional<int> transpose; // semitones, -11..11
    std::optional<int> capo;      // fret 0..11
};

// The book's songs in book order, each as the book shows it.
std::vector<BookEntry> bookEntries(const std::vector<SongPtr>& songs);

struct SongLayout;
// The pages RenderSong prints a layout on.
int printedPages(const SongLayout& layout);

// The chord display of one entry: the document's, with the entry's own transpose
// and capo where it has them.
ChordDisplay entryDisplay(const ChordDisplay& display, const BookEntry& entry);

// What goes into a book document, in this order: the contents, the song sheets, the
// overheads (the same songs without chords), the index.
struct BookDocumentOptions
{
    bool contents = true;
    bool songSheets = true;
    bool overheads = false;
    bool index = true;
    ChordDisplay display;
    // The entries are a set list: the contents list every entry in its order, by its
    // place in the set.
    bool setList = false;
};

enum class BookPartKind { Contents, SongSheet, Overhead, Index, Blank };

// A run of pages of the document. Pages are counted from 0 in the document; the
// page number printed on a page is its index + 1 (page 1 is a right-hand page).
struct BookPart
{
    BookPartKind kind = BookPartKind::Blank;
    int entry = -1; // the entry of a song part
    int firstPage = 0;
    int pages = 1;
    // A song below the song before it on that song's last page (a book whose songs
    // share pages): how far below the top margin its title stands, in twips; 0 for a
    // part that starts a page.
    float top = 0;
    // The next part is a song placed below this one on this part's last page.
    bool pageGoesOn = false;
};

// Where a song lands: what an outline or a link needs of it.
struct BookSongPlace
{
    QString title;
    int number = 0;    // the song's number in the book, the same in every edition
    int firstPage = 0; // page index in the document
    bool overhead = false;
    float top = 0; // below the top margin of that page, in twips (BookPart::top)
};

struct BookDocument
{
    std::vector<BookPart> parts;
    int pageCount = 0;
    // Every song part in document order.
    std::vector<BookSongPlace> songs;
    // Entries that could not be laid out in full (their titles).
    QStringList songsWithErrors;

    // The first page index of an entry's song sheet (else its overhead); -1 when the
    // document has neither.
    int firstPageOf(int entry) const;
};

struct ListPageNumbers;

// The contents and index of a numbered book list the songs of the entries
// (songPages 0 for those, -1 for the book's other songs); unnumbered, every song.
// The contents of a set list list its entries (ListPageNumbers::entries), numbered
// 1, 2, ... in its order, whether or not the book is numbered.
ListPageNumbers listedSongs(const SbProject& project, const std::vector<BookEntry>& entries,
                            bool setList = false);
// The same with each listed song's page number in the document, for a list whose
// first page has index firstPage.
ListPageNumbers listPageNumbers(const SbProject& project, const std::vector<BookEntry>& entries,
                                const BookDocument& doc, int firstPage, bool setList = false);

// How a song sheet shares a page, in twips below the top margin: the height its
// last page takes with its copyright under it, the height a shared page offers it
// (the page's foot keeps only the book's footer, the credit and the page number) and
// the gap it keeps below the song before it.
struct SheetFit
{
    float height = 0;
    float room = 0;
    float gap = 0;
};
// The fit of a laid-out song sheet; footerLine is the height of a footer line.
SheetFit sheetFit(const SongLayout& layout, float footerLine);
// The same with the song's end (songEnd) already known.
SheetFit sheetFit(const SongLayout& layout, float end, float footerLine);
// Where a song sheet of the given pages goes on a page whose songs take used of it
// (below 0: no song may join them): the top of its title below them when it is a
// one-page song that fits the rest of the page, else nothing (it starts a new page).
std::optional<float> placeBelow(float used, int pages, const SheetFit& fit);

// The page counts a document is planned from.
struct BookPageCounts
{
    int contents = 0;           // 0: no contents
    std::vector<int> sheets;    // per entry; empty: no song sheets
    std::vector<int> overheads; // per entry; empty: no overheads
    int index = 0;              // 0: no index
    // A song of exactly two pages starts on a left-hand (even-numbered) page, so
    // both are seen at once; a blank page goes before it where needed.
    bool facingPages = false;
    // Per entry of sheets: a one-page song sheet that fits the rest of the page the
    // song before it ends on goes below that song rather than on a new page (songs
    // longer than a page, and two-page songs on their left-hand page, start a new
    // one). Empty: every song starts a new page, as do the overheads always.
    std::vector<SheetFit> sheetFits;
};

// The parts in document order with their pages.
std::vector<BookPart> planBook(const BookPageCounts& counts);

// Lays the book out into pages: measures the contents and the index on measure,
// lays every entry out (on threads, each measuring on a surface the factory makes,
// as SongLayoutQueue does) and plans the parts. The pages follow the project's
// paper and pagination choices (when it keeps stanzas together, two-page songs face
// each other and short song sheets share pages).
using MeasuringSurfaceFactory = std::function<std::unique_ptr<DrawingSurface>()>;
BookDocument layoutBook(const SbProject& project, const std::vector<BookEntry>& entries,
                        const BookDocumentOptions& options, DrawingSurface& measure,
                        const MeasuringSurfaceFactory& factory, int threads);
