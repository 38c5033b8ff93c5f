#pragma once
#include "BookDocument.h"
#include "SongLayout.h"
#include "chords/ChordDisplay.h"
#include "model/SbSong.h"
#include "model/StoredText.h"

#include <vector>

class DrawingSurface;
struct ListPageNumbers;
class SbProject;

// One page of the book document as the Book view shows it.
struct BookViewPage
{
    BookPartKind kind = BookPartKind::Blank;
    int entry = -1;     // the song of a song part (index into the book's songs); on a
                        // page songs share, the first of them
    int pageInPart = 0; // from 0
    int number = 0;     // the number printed on it; 0: the book numbers no pages
};

// The whole book as pages, kept up to date with the songs as they are edited. Each
// song's layout is kept; bringing the book up to date lays out again only the songs
// whose text, title, copyright or number changed (and new ones), then plans the
// pages anew from the kept page counts, which is cheap. A change of the book's paper,
// margins or pagination lays out every song again. Nothing here draws.
class BookPages
{
public:
    // Lays out on measure (the surface the pages are drawn on, so that they measure
    // alike); the surface must outlive this.
    explicit BookPages(DrawingSurface& measure) : m_measure(measure) {}

    // Brings the pages up to date with the project's songs (the working text of a
    // song being edited included) and returns how many songs were laid out.
    int update(const SbProject& project, const ChordDisplay& display = {});
    // The next update lays every song out again (fonts or chord display changed).
    void invalidate() { m_songs.clear(); }

    int pageCount() const { return int(m_pages.size()); }
    const BookViewPage& page(int index) const { return m_pages[size_t(index)]; }
    // The layout of a song of the book (entry as in BookViewPage).
    const SongLayout& layout(int entry) const { return m_songs[size_t(entry)].layout; }
    const SongPtr& song(int entry) const { return m_songs[size_t(entry)].song; }
    // The page a song's sheet starts on; -1 for none.
    int firstPageOf(int entry) const;
    // The parts of the book in order, with where each song stands (BookPart::top
    // for a song below another on a shared page).
    const std::vector<BookPart>& parts() const { return m_doc.parts; }
    // What the contents or index starting on page firstPage lists, with the pages
    // the songs start on.
    ListPageNumbers listNumbers(const SbProject& project, int firstPage) const;
    // Song layouts done since this was made: what a change cost.
    int layoutsDone() const { return m_layoutsDone; }
    // The paper of the pages, in twips.
    float pageWidth() const { return m_pageWidth; }
    float pageHeight() const { return m_pageHeight; }

private:
    // What a song's layout was made from.
    struct Source
    {
        StoredText text;
        QString title;
        QString copyright;
        int index = 0;
        bool operator==(const Source& o) const
        {
            return index == o.index && title == o.title && copyright == o.copyright &&
                   text == o.text;
        }
    };
    struct Song
    {
        SongPtr song;
        Source source;
        SongLayout layout;
        SheetFit fit; // how it shares a page
    };
    // What every layout depends on in the book's setup.
    struct Setup
    {
        QString key; // the page settings and fonts, written out
        ChordDisplay display;
        bool operator==(const Setup& o) const { return key == o.key && display == o.display; }
    };
    static Source sourceOf(const SbSong& song);
    static Setup setupOf(const SbProject& project, const ChordDisplay& display);

    DrawingSurface& m_measure;
    std::vector<Song> m_songs;
    Setup m_setup;
    std::vector<BookViewPage> m_pages;
    BookDocument m_doc;
    std::vector<int> m_firstPages;
    int m_contentsPages = 0;
    int m_indexPages = 0;
    float m_pageWidth = 12240;
    float m_pageHeight = 15840;
    int m_layoutsDone = 0;
};

// Where the Book view's pages stand, in pixels: one below the other, centred, with a
// gap between them and around them.
struct BookViewGeometry
{
    int pageWidth = 0;  // one page at the scale
    int pageHeight = 0; // one page at the scale
    int gap = 0;
    int contentWidth = 0;
    int contentHeight = 0;
    int pageTop(int page) const { return gap + page * (pageHeight + gap); }
    // The pages that show in a viewport of this height scrolled down by y: [first, last],
    // empty (last < first) for none.
    std::pair<int, int> visiblePages(int y, int height, int pages) const;
};

// pageWidth, pageHeight in twips; scale 0.75 for 75%; twips per pixel of the screen.
BookViewGeometry bookViewGeometry(int pages, float pageWidth, float pageHeight, float scale,
                                  float twipsPerPixelX, float twipsPerPixelY);
