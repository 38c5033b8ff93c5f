#pragma once
#include <QString>
#include <vector>

class DrawingSurface;
class SbProject;
class UserInteraction;

// The song positions (0-based, into the project's songs) in index order: sorted by
// title comparing the Windows-1252 bytes (every capital before every small letter),
// equal titles in book order.
std::vector<int> indexOrder(const SbProject& project);

// How a list is drawn inside a numbered book: each entry's page number in place of
// its song number, and every page's own number at its foot.
struct ListPageNumbers
{
    int firstPage = 0; // the number of the list's first page; 0: none
    // By song position: the number of the page the song starts on; a song below 0
    // is not in the book and not listed (empty: every song, numbered 0).
    std::vector<int> songPages;
    bool endDocument = true; // false: the book goes on after the list
};

// The table of contents (book order) and the index (title order, with a blank line
// wherever the first character changes), in as many columns as the book asks for,
// drawn onto the surface as one document each. A failure of the surface shows the
// print error message through ui and returns false with the message in error.
bool PrintContents(const SbProject& project, DrawingSurface& surface, UserInteraction* ui = nullptr,
                   QString* error = nullptr, const ListPageNumbers& numbers = {});
bool PrintIndex(const SbProject& project, DrawingSurface& surface, UserInteraction* ui = nullptr,
                QString* error = nullptr, const ListPageNumbers& numbers = {});

// The pages the contents (the index) takes, measured on the surface (whose font it
// changes; it draws nothing), listing the songs numbers lists (only the page
// numbers' signs count here).
int contentsPageCount(const SbProject& project, DrawingSurface& surface,
                      const ListPageNumbers& numbers = {});
int indexPageCount(const SbProject& project, DrawingSurface& surface,
                   const ListPageNumbers& numbers = {});
