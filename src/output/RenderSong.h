#pragma once
#include "base/Result.h"

#include <QString>

class DrawingSurface;
class SbProject;
struct LayoutLine;
struct SongLayout;

// The credit printed at the foot of song sheets when the book asks for it.
QString creditLine();
QString makerWebAddress();
// "Cantorelle could not print the document." and the failure's description.
QString printErrorMessage(const QString& detail);
// After drawing: success when the surface reported no failure, else the print
// failure message.
Result<void> surfaceResult(const DrawingSurface& surface);

struct RenderPlacement
{
    bool printer = true;
    float horizontalOffset = 0; // twips
    float verticalOffset = 0;   // twips; in the preview it grows by one page pitch per page
    float scale = 1;            // 0 counts as 1; the printer always uses 1
    // The number of the song's first page in a numbered book; 0 numbers no page.
    // Pages are numbered only when the layout kept room for it (SongLayout::pageNumbers).
    int firstPageNumber = 0;
    // On a printer: end the document after the song (one document per song), or
    // leave it open for what follows in the same document.
    bool endDocument = true;
    // In a book whose songs share pages: how far below the top margin the song's
    // title stands on its first page (twips at scale 1), below the song before it.
    float top = 0;
    // Another song follows on this song's last page, where the song leaves the foot
    // (the book's footer, the credit, the page number) to the last song on the page.
    bool pageGoesOn = false;
};

// A song on a page it shares with another (placed below one, or with one below it)
// has its copyright right under its last line, so that it stays with the song; the
// foot of a shared page holds the rest of the footer once.
inline bool sharesLastPage(const RenderPlacement& placement)
{
    return placement.top > 0 || placement.pageGoesOn;
}

// How far below the top margin a song's last page is taken, in twips: the bottom of
// its last line that shows anything there (of the title and what stands under it,
// for a one-page song without such a line).
float songEnd(const SongLayout& layout);

// songEnd followed line by line, for lines handed over one at a time (a long song
// is never held whole): start from the layout, add each line in order, then read
// the end of the layout's last page.
class SongEndTracker
{
public:
    SongEndTracker() = default;
    explicit SongEndTracker(const SongLayout& layout);
    void add(const SongLayout& layout, const LayoutLine& line);
    // How far down page the song reaches; 0 for a page the lines have left.
    float endOf(const SongLayout& layout, int page) const;

private:
    int m_page = 0;
    float m_end = 0;
};

// A page's size and the margins a page number is placed by, in twips.
struct PageFrame
{
    float pageWidth = 12240, pageHeight = 15840;
    float leftMargin = 0, rightMargin = 0, bottomMargin = 0;
};

// The page number on the last line above the bottom margin, on the outer side of the
// page as a book opens: right on odd pages, left on even ones, in the footer font.
void DrawPageNumber(DrawingSurface& surface, int number, const PageFrame& frame,
                    float horizontalOffset, float verticalOffset, float scale);

// Draws a song laid out by LayoutSong: the title, every line's chords and lyrics,
// and the footer of every page. On a printer every page change starts a new page
// and the end ends the document; in the preview the pages are drawn one below the
// other on white page frames. A failure of the surface gives the print error message.
Result<void> RenderSong(const SongLayout& layout, const SbProject& project, DrawingSurface& surface,
                        RenderPlacement& placement);

// Draws a song line by line as its layout hands the lines over (a LayoutLineSink),
// so that a long song need never be held whole: the title and chord header come
// with the first line, each page's footer as the lines leave it, and finish() ends
// the sheet. Placed and reported as RenderSong does.
class SongDrawing
{
public:
    SongDrawing(const SbProject& project, DrawingSurface& surface, RenderPlacement& placement);
    // The preview's white page frames, for every page up to layout.lastPage: before
    // the first line, on a surface other than a printer.
    void drawPageFrames(const SongLayout& layout);
    void line(const SongLayout& layout, const LayoutLine& line);
    // After the last line: the last footer; see RenderSong for what it returns.
    Result<void> finish(const SongLayout& layout);

private:
    void begin(const SongLayout& layout, int titleAlignment);
    // lastPage: the song's last page, whose foot a song sharing the page may leave
    // to the song below it.
    void footer(const SongLayout& layout, int alignment, int page, bool lastPage);

    const SbProject& m_project;
    DrawingSurface& m_surface;
    RenderPlacement& m_placement;
    const float m_scale;
    bool m_started = false; // the title is drawn
    bool m_stopped = false; // a line fell below the surface: nothing more is drawn
    int m_lastAlignment = 0;
    int m_page = 0;
    SongEndTracker m_end; // how far down its pages the song reaches
};

// The footer's font, which the layout reserves room in and DrawFooter writes in:
// Times New Roman at 10 points times scale (the web address underlined).
void setFooterFont(DrawingSurface& surface, float scale = 1, bool underline = false);

// The footer of one page: the book's footer text, the song's copyright and the
// credit lines, aligned as a song line (0 left, 1 right, 2 centred). Without the
// copyright (a page the song shares), the rest keeps to the foot of the page.
void DrawFooter(const SongLayout& layout, const SbProject& project, DrawingSurface& surface,
                float horizontalOffset, float verticalOffset, int alignment, float scale,
                bool withCopyright = true);
