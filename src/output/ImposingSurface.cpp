/*
 * Records what is drawn on each page as a list of commands, then replays the pages scaled and
 * shifted onto the sides of a target surface. Drawing calls reach the current page through
 * pageForDrawing(); startPage() opens the next one and may release finished 2-up sides, while
 * finish() draws the rest. Measuring goes to the target at the unscaled font size, so a layout
 * does not depend on the scale. Page numbers given to drawSide() count from m_firstPageOfDocument.
 */
#include "ImposingSurface.h"

#include <algorithm>

ImposingSurface::ImposingSurface(DrawingSurface& target, imposition::Layout layout,
                                 const imposition::Sheet& sheet)
    : m_target(target), m_layout(layout), m_sheet(sheet)
{
}

// The parameter has been moved from by the time m_target is bound, hence *m_owned; this needs
// m_owned declared before m_target, as members are initialised in that order.
ImposingSurface::ImposingSurface(std::unique_ptr<DrawingSurface> target, imposition::Layout layout,
                                 const imposition::Sheet& sheet)
    : m_owned(std::move(target)), m_target(*m_owned), m_layout(layout), m_sheet(sheet)
{
}

// Draws what is still recorded, so a borrowed target must outlive this surface.
ImposingSurface::~ImposingSurface()
{
    finish();
}

void ImposingSurface::begin()
{
    // True while the document has no page yet; further calls then do nothing.
    if (m_pages.size() == size_t(m_firstPageOfDocument))
        startPage();
}

void ImposingSurface::finish()
{
    m_pageWanted = false;
    const int pages = int(m_pages.size()) - m_firstPageOfDocument;
    const std::vector<imposition::SheetSide> sides = imposition::sides(m_layout, pages);
    // 2-up sides already drawn are passed over.
    const int done = (m_pagesImposed - m_firstPageOfDocument) / 2;
    // With five pages 2-up, pages 0 to 3 were drawn as pages 2 and 4 began, so done is 2 and the
    // loop starts at the third side. Other layouts draw nothing early and start at 0.
    for (size_t i = m_layout == imposition::Layout::TwoUp ? size_t(done) : 0; i < sides.size(); ++i)
        drawSide(sides[i]);
    // The next document starts its page numbers after the pages recorded so far.
    m_pagesImposed = m_firstPageOfDocument = int(m_pages.size());
}

// 2-up: a pair of pages is drawn as soon as the page after it begins.
void ImposingSurface::imposeReadySides()
{
    if (m_layout != imposition::Layout::TwoUp)
        return;
    const int begun = int(m_pages.size());
    // With three pages begun, 3 - 0 > 2 draws pages 0 and 1; the next pair waits until a fifth
    // page begins. The newest page is still being recorded and must not be drawn yet.
    while (begun - m_pagesImposed > 2) {
        const int first = m_pagesImposed - m_firstPageOfDocument;
        drawSide({first, first + 1});
        m_pagesImposed += 2;
    }
}

void ImposingSurface::Page::squeeze()
{
    commands.shrink_to_fit();
    text.squeeze();
    lines.shrink_to_fit();
}

std::pair<int, int> ImposingSurface::Page::store(QStringView s)
{
    // Strings share one buffer per page and are kept as offsets, since appending may move the
    // buffer. With 5 characters held, storing "Am" returns {5, 2}.
    const int start = int(text.size());
    text += s;
    return {start, int(s.size())};
}

void ImposingSurface::startPage()
{
    if (!m_pages.empty())
        m_pages.back().squeeze();
    m_pages.emplace_back();
    imposeReadySides();
}

ImposingSurface::Page& ImposingSurface::pageForDrawing()
{
    begin();
    // The page asked for by endDocument() is opened only now that something is drawn, so a run of
    // documents does not end in a blank page.
    if (m_pageWanted) {
        m_pageWanted = false;
        startPage();
    }
    Page& page = m_pages.back();
    // Waiting destinations go in ahead of the drawing that called for the page, which puts them on
    // the page where that drawing lands.
    for (const auto& [name, top] : std::as_const(m_destinationsWanted)) {
        const auto [start, length] = page.store(name);
        page.commands.push_back(Destination{start, length, top});
    }
    m_destinationsWanted.clear();
    return page;
}

void ImposingSurface::newPage()
{
    // Makes sure the page being left exists, so that newPage() on a fresh surface leaves an empty
    // first page behind.
    begin();
    // A page still wanted and this one are the same page; keeping the flag would add a second.
    m_pageWanted = false;
    startPage();
}

void ImposingSurface::endDocument()
{
    // In a continuous run the documents share one sequence of pages, and the target is not ended
    // here.
    if (m_continuous) {
        if (int(m_pages.size()) > m_firstPageOfDocument)
            m_pageWanted = true;
        return;
    }
    finish();
    m_target.endDocument();
}

void ImposingSurface::drawSide(const imposition::SheetSide& side)
{
    if (m_sidesDrawn > 0)
        m_target.newPage();
    ++m_sidesDrawn;
    bool drawn = false;
    const int pages[2] = {side.left, side.right};
    for (int slot = 0; slot < 2; ++slot) {
        const int p = pages[slot];
        // A negative number marks a half of the side without a page.
        if (p < 0)
            continue;
        // The page is emptied after drawing but keeps its place in m_pages, since later pages are
        // found by index.
        Page& page = m_pages[size_t(m_firstPageOfDocument + p)];
        drawn =
            drawn || std::any_of(page.commands.begin(), page.commands.end(), [](const Command& c) {
                return !std::holds_alternative<Destination>(c);
            });
        drawPage(page, slot);
        page = Page(); // its drawing is on the target now
    }
    // A side with nothing on it is still a side: a dot of white begins it (and takes
    // the destinations of an empty page).
    if (!drawn)
        m_target.drawLine(0, 0, 0, 0, 0xFFFFFF);
}

void ImposingSurface::drawPage(const Page& page, int slot)
{
    const float s = m_sheet.scale;
    const float ox = m_sheet.x[slot], oy = m_sheet.y[slot];
    const auto X = [&](float x) { return ox + x * s; };
    const auto Y = [&](float y) { return oy + y * s; };
    const auto text = [&page](int start, int length) {
        return QStringView(page.text).mid(start, length);
    };
    for (const Command& command : page.commands) {
        // At scale 0.5 and an offset of 7920, an x of 1440 lands at 7920 + 720 = 8640. Font sizes,
        // widths and radii take the scale without the offset.
        if (const auto* t = std::get_if<Text>(&command)) {
            Font f = m_fonts[size_t(t->font)];
            f.size *= s;
            m_target.setFont(f);
            m_target.setForeColor(t->color);
            m_target.setPosition(X(t->x), Y(t->y));
            m_target.print(text(t->start, t->length), false);
        } else if (const auto* l = std::get_if<Lines>(&command)) {
            std::vector<Line> moved(page.lines.begin() + l->start,
                                    page.lines.begin() + l->start + l->count);
            for (Line& line : moved)
                line = {X(line.x1), Y(line.y1), X(line.x2), Y(line.y2)};
            // drawLine() is recorded as a batch of one, and is handed on as a single line again.
            if (moved.size() == 1)
                m_target.drawLine(moved[0].x1, moved[0].y1, moved[0].x2, moved[0].y2, l->color);
            else
                m_target.drawLines(moved, l->color);
        } else if (const auto* r = std::get_if<Rect>(&command)) {
            m_target.fillRect(X(r->x), Y(r->y), r->width * s, r->height * s, r->color);
        } else if (const auto* c = std::get_if<Circle>(&command)) {
            m_target.fillCircle(X(c->cx), Y(c->cy), c->radius * s, c->color);
        } else if (const auto* d = std::get_if<Destination>(&command)) {
            // The page's own top (or the place below it) where the page sits on the sheet.
            m_target.addDestination(text(d->start, d->length).toString(), Y(d->top));
        } else if (const auto* k = std::get_if<Link>(&command)) {
            m_target.addLink(X(k->x), Y(k->y), k->width * s, k->height * s,
                             text(k->start, k->length).toString());
        }
    }
}

void ImposingSurface::syncFont()
{
    // Replaying a page leaves the target with a scaled font, so the unscaled one is put back
    // before anything is measured. When it is already set, the target's setFont() returns at once.
    m_target.setFont(font());
}

void ImposingSurface::fontChanged()
{
    syncFont();
}

int ImposingSurface::fontPixelHeight()
{
    syncFont();
    return m_target.fontPixelHeight();
}

int ImposingSurface::fontPixelDescent()
{
    syncFont();
    return m_target.fontPixelDescent();
}

float ImposingSurface::measureWidth(QStringView text)
{
    syncFont();
    return m_target.textWidth(text);
}

float ImposingSurface::drawableHeight() const
{
    // The target's height is the sheet's; the page is its share of it, unscaled.
    return m_target.drawableHeight() * m_sheet.pageHeight / m_sheet.sheetHeight;
}

int ImposingSurface::fontIndex()
{
    // Searched from the newest font back. With three fonts and a match on the last, rend() - at is
    // 3 and the index 2.
    const auto at = std::find(m_fonts.rbegin(), m_fonts.rend(), font());
    if (at != m_fonts.rend())
        return int(m_fonts.rend() - at) - 1;
    m_fonts.push_back(font());
    return int(m_fonts.size()) - 1;
}

void ImposingSurface::drawText(float x, float y, QStringView text)
{
    const int font = fontIndex();
    Page& page = pageForDrawing();
    const auto [start, length] = page.store(text);
    page.commands.push_back(Text{font, foreColor(), x, y, start, length});
}

void ImposingSurface::drawLine(float x1, float y1, float x2, float y2, uint32_t color)
{
    drawLines({Line{x1, y1, x2, y2}}, color);
}

void ImposingSurface::drawLines(const std::vector<Line>& lines, uint32_t color)
{
    Page& page = pageForDrawing();
    const int start = int(page.lines.size());
    page.lines.insert(page.lines.end(), lines.begin(), lines.end());
    page.commands.push_back(Lines{start, int(lines.size()), color});
}

void ImposingSurface::fillRect(float x, float y, float width, float height, uint32_t color)
{
    pageForDrawing().commands.push_back(Rect{x, y, width, height, color});
}

void ImposingSurface::fillCircle(float cx, float cy, float radius, uint32_t color)
{
    pageForDrawing().commands.push_back(Circle{cx, cy, radius, color});
}

void ImposingSurface::setDocumentInfo(const QString& title, const QString& author)
{
    m_target.setDocumentInfo(title, author);
}

void ImposingSurface::addDestination(const QString& name, float top)
{
    // Only noted here: the page it belongs to is not known until the next drawing.
    m_destinationsWanted.append({name, top});
}

void ImposingSurface::addOutlineEntry(const QString& title, int level, const QString& destination)
{
    // Passed on at once, as an entry names its destination and has no position to scale.
    m_target.addOutlineEntry(title, level, destination);
}

void ImposingSurface::addLink(float x, float y, float width, float height,
                              const QString& destination)
{
    // Unlike a destination, a link counts as drawing: it opens a wanted page and spares the side
    // its white dot.
    Page& page = pageForDrawing();
    const auto [start, length] = page.store(destination);
    page.commands.push_back(Link{x, y, width, height, start, length});
}
