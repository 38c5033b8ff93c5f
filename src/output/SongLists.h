#pragma once
#include "base/Result.h"

#include <QString>
#include <functional>
#include <vector>

class DrawingSurface;
class SbProject;
class SbSong;

// The destination (DrawingSurface::addDestination) a list entry links to; empty for
// a song the output does not hold.
using SongLinkTarget = std::function<QString(const SbSong&)>;

// The song positions (0-based, into the project's songs) in index order: sorted by
// title comparing the Windows-1252 bytes (every capital before every small letter),
// equal titles in book order.
std::vector<int> indexOrder(const SbProject& project);

// A line of contents of their own (a set list's, in its order): the song (its
// position in the project's songs), the number it goes by there (its place in the
// set), the number of the page it starts on (0: none) and the destination its line
// links to (empty: none).
struct ListEntry
{
    int song = 0;
    int number = 0;
    int page = 0;
    QString target;
};

// How a list is drawn inside a numbered book: each entry's page number in place of
// its song number, and every page's own number at its foot.
struct ListPageNumbers
{
    int firstPage = 0; // the number of the list's first page; 0: none
    // By song position: the number of the page the song starts on; a song below 0
    // is not in the book and not listed (empty: every song, numbered 0).
    std::vector<int> songPages;
    bool endDocument = true; // false: the book goes on after the list
    // When not empty, the contents list these lines, in this order, in place of the
    // book's songs: a song there twice is listed twice. In a numbered book each
    // line shows its number before the title and its page at the right; else its
    // number at the right. The index does not use them.
    std::vector<ListEntry> entries;
};

// The table of contents (book order) and the index (title order, with a blank line
// wherever the first character changes), in as many columns as the book asks for,
// drawn onto the surface as one document each. A failure of the surface gives the
// print error message. With linkTarget, each entry (title, leader and number) links
// to its song.
Result<void> PrintContents(const SbProject& project, DrawingSurface& surface,
                           const ListPageNumbers& numbers = {},
                           const SongLinkTarget& linkTarget = {});
Result<void> PrintIndex(const SbProject& project, DrawingSurface& surface,
                        const ListPageNumbers& numbers = {}, const SongLinkTarget& linkTarget = {});

// The pages the contents (the index) takes, measured on the surface (whose font it
// changes; it draws nothing), listing the songs numbers lists (only the page
// numbers' signs count here).
int contentsPageCount(const SbProject& project, DrawingSurface& surface,
                      const ListPageNumbers& numbers = {});
int indexPageCount(const SbProject& project, DrawingSurface& surface,
                   const ListPageNumbers& numbers = {});
