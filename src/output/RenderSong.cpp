#include "RenderSong.h"

#include "ChordDiagramBlock.h"
#include "DrawingSurface.h"
#include "SongLayout.h"
#include "base/AppInfo.h"
#include "base/Translate.h"
#include "model/SbProject.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float PageGap = 720; // pages of the preview stand 0.5 inch apart
constexpr uint32_t Black = 0;
constexpr uint32_t Blue = 0xFF0000; // 0x00BBGGRR

void setScaledFont(DrawingSurface& surface, const SbFont& font, float scale)
{
    // SetFont comes first because the scaling works on the size read back from the surface.
    SetFont(font, surface);
    if (scale != 1)
        surface.setFontSize(surface.fontSize() * scale);
}

bool isParagraphEnd(QStringView text)
{
    // Such a run shows nothing. Drawing and measuring the song's end both use this test, so they
    // agree on which lines are blank.
    return text.isEmpty() || text == u"\r";
}

// Where text of the given width starts between the margins for an alignment (0 left,
// 1 right, 2 centred); the title and the footer lines follow the song's alignment.
float alignedX(const SongLayout& layout, int alignment, float width, float scale, float offset)
{
    // The width was measured in the scaled font, so it is subtracted after scaling. A page 12240
    // wide with a right margin of 720, scale 0.75, offset 0 and width 2000 gives 11520 * 0.75 -
    // 2000 = 6640.
    if (alignment == 1)
        return (layout.pageWidth - layout.rightMargin) * scale + offset - width;
    if (alignment == 2)
        return (layout.leftMargin + layout.pageWidth - layout.rightMargin) / 2 * scale + offset -
               width / 2;
    return layout.leftMargin * scale + offset;
}
// The capo note and the chord diagrams under the title of the first sheet.
void drawChordHeader(const SongLayout& layout, const SbProject& project, DrawingSurface& surface,
                     float scale, float h, float v)
{
    if (!layout.capoNote.isEmpty()) {
        setScaledFont(surface, project.ChordFont, scale);
        surface.setPosition(layout.leftMargin * scale + h,
                            (layout.topMargin + layout.capoNoteTop) * scale + v);
        surface.print(layout.capoNote, false);
    }
    if (!layout.diagrams.diagrams.empty())
        drawChordDiagrams(layout.diagrams, surface, project.ChordFont,
                          layout.leftMargin * scale + h,
                          (layout.topMargin + layout.diagramTop) * scale + v, scale);
    // What is drawn next then does not depend on the colour the diagrams leave behind.
    surface.setForeColor(Black);
}

// The sounding chord beside a capo shape: smaller, sharing the shape's baseline.
void drawSoundingChord(const SongLayout& layout, const SbProject& project, DrawingSurface& surface,
                       const ChordPlacement& chord, float scale, float h, float y)
{
    // The smaller text is lowered by 0.8 of the height difference: with heights of 300 and 200 it
    // starts 80 lower.
    const float full = layout.chordRowHeight * scale;
    surface.setFontSize(surface.fontSize() * SoundingChordScale);
    const float small = surface.textHeight(QString());
    surface.setPosition((layout.leftMargin + chord.x + chord.nameWidth + SoundingChordGap) * scale +
                            h,
                        y + (full - small) * 0.8f);
    surface.print(chord.sounding, false);
    // The caller sets the chord font once before its loop, so the next chord's name needs it
    // restored here.
    setScaledFont(surface, project.ChordFont, scale);
}
} // namespace

QString creditLine()
{
    return QStringLiteral("Document created with Cantorelle by Zelvo Software");
}
QString makerWebAddress()
{
    return AppInfo::WebAddress();
}

QString printErrorMessage(const QString& detail)
{
    return trc("RenderSong", "Cantorelle could not print the document.\r\n\r\n%1").arg(detail);
}

Result<void> surfaceResult(const DrawingSurface& surface)
{
    // Drawing calls report nothing themselves; the surface keeps its error text, and an empty one
    // means success.
    const QString failure = surface.error();
    if (failure.isEmpty())
        return {};
    return Failure{printErrorMessage(failure)};
}

namespace {

// How far below the top margin the title and what stands under it reach.
float headEnd(const SongLayout& layout)
{
    // The capo note and the diagrams are optional, so the lowest bottom edge among those present
    // counts, in unscaled lengths below the top margin.
    float end = layout.titleHeight;
    if (!layout.capoNote.isEmpty())
        end = std::max(end, layout.capoNoteTop + layout.chordRowHeight);
    if (!layout.diagrams.diagrams.empty())
        end = std::max(end, layout.diagramTop + layout.diagrams.height());
    return end;
}

// The bottom of a line that shows anything (chords or words), else 0.
float shownLineEnd(const SongLayout& layout, const LayoutLine& line)
{
    // Chords count only if they are printed. A blank line yields 0, so blank lines at the end of a
    // song do not push its end down.
    const bool shows = (!layout.noChords && !line.chords.empty()) ||
                       std::any_of(line.runs.begin(), line.runs.end(),
                                   [](const LyricRun& r) { return !isParagraphEnd(r.text()); });
    return shows ? line.textY + line.maxHeight + layout.lineGap : 0;
}

} // namespace

float songEnd(const SongLayout& layout)
{
    // Runs the same tracker that SongDrawing feeds while drawing, so the end measured beforehand
    // matches the drawn one.
    SongEndTracker end(layout);
    for (const LayoutLine& line : layout.lines)
        end.add(layout, line);
    return end.endOf(layout, layout.lastPage);
}

SongEndTracker::SongEndTracker(const SongLayout& layout) : m_end(headEnd(layout)) {}

void SongEndTracker::add(const SongLayout& layout, const LayoutLine& line)
{
    // Only the latest page's end is kept, so lines must arrive in page order. A new page starts
    // from 0 because the title block stands on the first page alone.
    if (line.page != m_page) {
        m_page = line.page;
        m_end = 0;
    }
    m_end = std::max(m_end, shownLineEnd(layout, line));
}

float SongEndTracker::endOf(const SongLayout& layout, int page) const
{
    // A page other than the tracked one has no recorded lines: the first page then ends with its
    // title block, and a later one at 0.
    if (page == m_page)
        return m_end;
    return page == 0 ? headEnd(layout) : 0;
}

void setFooterFont(DrawingSurface& surface, float scale, bool underline)
{
    surface.setFont(QStringLiteral("Times New Roman"), 10 * scale, false, false, underline);
}

void DrawFooter(const SongLayout& layout, const SbProject& project, DrawingSurface& surface,
                float horizontalOffset, float verticalOffset, int alignment, float scale,
                bool withCopyright)
{
    // The font must be set before the heights and widths below are measured.
    setFooterFont(surface, scale);
    surface.setForeColor(Black);
    const bool copyright = withCopyright && !layout.copyright.isEmpty();
    // The reserve counts the copyright's line; a foot without it starts a line lower.
    const float unused = copyright || layout.copyright.isEmpty()
                             ? 0
                             : surface.textHeight(QString()) / (scale != 0 ? scale : 1);
    // The measured line height is already scaled, so it was divided by the scale before being
    // multiplied again here. At scale 0.5 a measured 115 becomes 230 and ends up as 115.
    surface.setCurrentY((layout.pageHeight - layout.bottomMargin - layout.footerReserve + unused) *
                            scale +
                        verticalOffset);
    // Sets only x for each line; y carries on from the print before it, so the order of the calls
    // is the order on the page.
    auto line = [&](const QString& text) {
        surface.setCurrentX(
            alignedX(layout, alignment, surface.textWidth(text), scale, horizontalOffset));
        surface.print(text, true);
    };
    if (!project.tFooterText.isEmpty())
        line(project.tFooterText);
    if (copyright)
        line(layout.copyright);
    if (project.fCantorelleText) {
        // An empty line separates the credit from the text above it.
        line(QString());
        line(creditLine());
        surface.setForeColor(Blue);
        setFooterFont(surface, scale, true);
        line(makerWebAddress());
        // Undoes the underline and the blue, so that later drawing does not inherit them.
        setFooterFont(surface, scale);
        surface.setForeColor(Black);
    }
}

void DrawPageNumber(DrawingSurface& surface, int number, const PageFrame& frame,
                    float horizontalOffset, float verticalOffset, float scale)
{
    setFooterFont(surface, scale);
    surface.setForeColor(Black);
    const QString text = QString::number(number);
    const float lineHeight = surface.textHeight(QString());
    const float width = surface.textWidth(text);
    // Even numbers go to the left margin and odd ones to the right. With a page width of 12240, a
    // right margin of 720, scale 1 and a text width of 100, page 3's number starts at 11420.
    const float x = number % 2 == 0 ? frame.leftMargin * scale
                                    : (frame.pageWidth - frame.rightMargin) * scale - width;
    // Taking off the line height rests the number's lower edge on the bottom margin.
    surface.setPosition(x + horizontalOffset, (frame.pageHeight - frame.bottomMargin) * scale +
                                                  verticalOffset - lineHeight);
    surface.print(text, false);
}

// A printer is drawn at scale 1 whatever the placement says, and a scale of 0 also counts as 1.
SongDrawing::SongDrawing(const SbProject& project, DrawingSurface& surface,
                         RenderPlacement& placement)
    : m_project(project), m_surface(surface), m_placement(placement),
      m_scale(placement.printer || placement.scale == 0 ? 1 : placement.scale)
{
    surface.setForeColor(Black);
}

void SongDrawing::drawPageFrames(const SongLayout& layout)
{
    const float h = m_placement.horizontalOffset;
    const float v = m_placement.verticalOffset;
    const float pitch = layout.pageHeight + PageGap;
    const float px = m_surface.twipsPerPixelX();
    const float py = m_surface.twipsPerPixelY();
    // A song below another shares the frame that song drew.
    for (int c = m_placement.top > 0 ? 1 : 0; c <= layout.lastPage; ++c) {
        const float top = float(c) * pitch * m_scale + v;
        const float bottom = (float(c) * pitch + layout.pageHeight) * m_scale + v;
        m_surface.drawPageFrame(int(std::lround(h / px)), int(std::lround(top / py)),
                                int(std::lround((layout.pageWidth * m_scale + h) / px)),
                                int(std::lround(bottom / py)));
    }
}

// Runs once, from the first line() or, for a song without lines, from finish(). The title takes
// that first line's alignment.
void SongDrawing::begin(const SongLayout& layout, int titleAlignment)
{
    m_started = true;
    m_lastAlignment = titleAlignment;
    const float h = m_placement.horizontalOffset;
    setScaledFont(m_surface, m_project.TitleFont, m_scale);
    const QString title = m_project.fDisplaySongNumber ? QString::number(layout.songIndex) +
                                                             QStringLiteral(". ") + layout.title
                                                       : layout.title;
    // The song's place on its first page, below a song it shares the page with.
    const float songTop = m_placement.top;
    m_surface.setPosition(alignedX(layout, titleAlignment, m_surface.textWidth(title), m_scale, h),
                          (layout.topMargin + songTop) * m_scale + m_placement.verticalOffset);
    m_surface.print(title, true);
    // The shared-page offset is scaled here because drawChordHeader adds only the top margin to
    // the position it is given.
    drawChordHeader(layout, m_project, m_surface, m_scale, h,
                    m_placement.verticalOffset + songTop * m_scale);
    // Starts from the end of the title block, so a song with no visible lines still has an end.
    m_end = SongEndTracker(layout);
}

void SongDrawing::footer(const SongLayout& layout, int alignment, int page, bool lastPage)
{
    const float h = m_placement.horizontalOffset;
    const float v = m_placement.verticalOffset;
    const bool shared = lastPage && sharesLastPage(m_placement);
    if (shared && !layout.copyright.isEmpty()) {
        // The copyright stays with the song, right under its last line.
        const float end = page == layout.lastPage ? m_end.endOf(layout, page) : 0;
        setFooterFont(m_surface, m_scale);
        // Only the song's first page starts below another song, so only there is the placement's
        // top added.
        m_surface.setCurrentY(
            (layout.topMargin + (page == 0 ? m_placement.top : 0) + end) * m_scale + v);
        m_surface.setCurrentX(
            alignedX(layout, alignment, m_surface.textWidth(layout.copyright), m_scale, h));
        m_surface.print(layout.copyright, false);
    }
    if (shared && m_placement.pageGoesOn)
        return; // the last song on the page draws its foot
    DrawFooter(layout, m_project, m_surface, h, v, alignment, m_scale, !shared);
    // A first number of 0 or less turns numbering off. Pages count from 0, so with a first number
    // of 5 page 2 prints 7.
    if (m_placement.firstPageNumber > 0 && layout.pageNumbers)
        DrawPageNumber(m_surface, m_placement.firstPageNumber + page,
                       {layout.pageWidth, layout.pageHeight, layout.leftMargin, layout.rightMargin,
                        layout.bottomMargin},
                       h, v, m_scale);
}

void SongDrawing::line(const SongLayout& layout, const LayoutLine& line)
{
    // Comes before the stop test and the page change, so the title is drawn on the first page even
    // when the first line belongs to a later one.
    if (!m_started)
        begin(layout, line.alignment);
    if (m_stopped)
        return;
    const bool printer = m_placement.printer;
    const float scale = m_scale;
    const float h = m_placement.horizontalOffset;
    // A reference, because each page passed in the preview adds its height and gap for all lines
    // that follow.
    float& v = m_placement.verticalOffset;
    const float pitch = layout.pageHeight + PageGap;
    m_lastAlignment = line.alignment;
    if (line.page != m_page) {
        // The page being left gets its footer before the surface moves on. Going from page 1 to
        // page 4 draws the footer of 1, advances to 2 and 3 with a footer on each, then advances
        // to 4.
        footer(layout, line.alignment, m_page, false);
        // A page the song leaves empty (its page breaks in a row) still gets its
        // footer and number.
        for (++m_page; m_page < line.page; ++m_page) {
            if (printer)
                m_surface.newPage();
            else
                v += pitch * scale;
            footer(layout, line.alignment, m_page, false);
        }
        if (printer)
            m_surface.newPage();
        else
            v += pitch * scale;
    }
    // Recorded before the visibility tests, so a line scrolled out above the surface still counts
    // towards the song's end.
    m_end.add(layout, line);
    const float shift = m_page == 0 ? m_placement.top : 0;
    const float y = (layout.topMargin + shift + line.chordY) * scale + v;
    // A line starting above the surface is left out whole, but later lines may still be visible,
    // so drawing is not stopped.
    if (y < 0)
        return;
    if (y > m_surface.drawableHeight()) {
        m_stopped = true; // below the surface: so is every later line
        return;
    }
    if (!layout.noChords) {
        setScaledFont(m_surface, m_project.ChordFont, scale);
        for (const ChordPlacement& chord : line.chords) {
            m_surface.setPosition((layout.leftMargin + chord.x) * scale + h, y);
            m_surface.print(chord.name, false);
            if (!chord.sounding.isEmpty())
                drawSoundingChord(layout, m_project, m_surface, chord, scale, h, y);
        }
    }
    const float textTop = (layout.topMargin + shift + line.textY) * scale + v;
    for (const LyricRun& run : line.runs) {
        if (isParagraphEnd(run.text()))
            continue;
        // Puts runs of different sizes on one baseline. With maxHeight 300, maxDescent 60, run
        // height 200 and descent 40 the run starts at 80, and its baseline at 80 + 200 - 40 = 240
        // equals 300 - 60.
        const float runY =
            (line.maxHeight - run.height - line.maxDescent + run.descent) * scale + textTop;
        m_surface.setPosition((layout.leftMargin + run.x) * scale + h, runY);
        // Each run carries its own font index, so the font is set again for each one drawn.
        setScaledFont(m_surface, layout.fonts[size_t(run.font)], scale);
        m_surface.print(run.text(), false);
    }
}

Result<void> SongDrawing::finish(const SongLayout& layout)
{
    // A song without lines has not been begun yet; its title is drawn now, aligned left.
    if (!m_started)
        begin(layout, 0);
    // Every sheet, an empty song's too, ends with its footer, copyright and credit lines.
    footer(layout, m_lastAlignment, m_page, true);
    // Comes after the last footer, since ending the document closes the page. A placement with
    // endDocument off keeps the page open for the next song.
    if (m_placement.printer && m_placement.endDocument)
        m_surface.endDocument();
    return surfaceResult(m_surface);
}

Result<void> RenderSong(const SongLayout& layout, const SbProject& project, DrawingSurface& surface,
                        RenderPlacement& placement)
{
    SongDrawing drawing(project, surface, placement);
    if (!placement.printer)
        drawing.drawPageFrames(layout);
    // Lines go in layout order, on which the page changes, the end tracking and the early stop in
    // line() all depend.
    for (const LayoutLine& line : layout.lines)
        drawing.line(layout, line);
    return drawing.finish(layout);
}
