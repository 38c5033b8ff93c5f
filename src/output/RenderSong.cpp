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
    SetFont(font, surface);
    if (scale != 1)
        surface.setFontSize(surface.fontSize() * scale);
}

bool isParagraphEnd(QStringView text)
{
    return text.isEmpty() || text == u"\r";
}

// Where text of the given width starts between the margins for an alignment (0 left,
// 1 right, 2 centred); the title and the footer lines follow the song's alignment.
float alignedX(const SongLayout& layout, int alignment, float width, float scale, float offset)
{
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
    surface.setForeColor(Black);
}

// The sounding chord beside a capo shape: smaller, sharing the shape's baseline.
void drawSoundingChord(const SongLayout& layout, const SbProject& project, DrawingSurface& surface,
                       const ChordPlacement& chord, float scale, float h, float y)
{
    const float full = layout.chordRowHeight * scale;
    surface.setFontSize(surface.fontSize() * SoundingChordScale);
    const float small = surface.textHeight(QString());
    surface.setPosition((layout.leftMargin + chord.x + chord.nameWidth + SoundingChordGap) * scale +
                            h,
                        y + (full - small) * 0.8f);
    surface.print(chord.sounding, false);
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
    const QString failure = surface.error();
    if (failure.isEmpty())
        return {};
    return Failure{printErrorMessage(failure)};
}

float songEnd(const SongLayout& layout)
{
    float end = 0;
    if (layout.lastPage == 0) {
        end = layout.titleHeight;
        if (!layout.capoNote.isEmpty())
            end = std::max(end, layout.capoNoteTop + layout.chordRowHeight);
        if (!layout.diagrams.diagrams.empty())
            end = std::max(end, layout.diagramTop + layout.diagrams.height());
    }
    for (const LayoutLine& line : layout.lines) {
        if (line.page != layout.lastPage)
            continue;
        const bool shows = (!layout.noChords && !line.chords.empty()) ||
                           std::any_of(line.runs.begin(), line.runs.end(),
                                       [](const LyricRun& r) { return !isParagraphEnd(r.text()); });
        if (shows)
            end = std::max(end, line.textY + line.maxHeight + layout.lineGap);
    }
    return end;
}

void setFooterFont(DrawingSurface& surface, float scale, bool underline)
{
    surface.setFont(QStringLiteral("Times New Roman"), 10 * scale, false, false, underline);
}

void DrawFooter(const SongLayout& layout, const SbProject& project, DrawingSurface& surface,
                float horizontalOffset, float verticalOffset, int alignment, float scale,
                bool withCopyright)
{
    setFooterFont(surface, scale);
    surface.setForeColor(Black);
    const bool copyright = withCopyright && !layout.copyright.isEmpty();
    // The reserve counts the copyright's line; a foot without it starts a line lower.
    const float unused = copyright || layout.copyright.isEmpty()
                             ? 0
                             : surface.textHeight(QString()) / (scale != 0 ? scale : 1);
    surface.setCurrentY((layout.pageHeight - layout.bottomMargin - layout.footerReserve + unused) *
                            scale +
                        verticalOffset);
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
        line(QString());
        line(creditLine());
        surface.setForeColor(Blue);
        setFooterFont(surface, scale, true);
        line(makerWebAddress());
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
    const float x = number % 2 == 0 ? frame.leftMargin * scale
                                    : (frame.pageWidth - frame.rightMargin) * scale - width;
    surface.setPosition(x + horizontalOffset, (frame.pageHeight - frame.bottomMargin) * scale +
                                                  verticalOffset - lineHeight);
    surface.print(text, false);
}

Result<void> RenderSong(const SongLayout& layout, const SbProject& project, DrawingSurface& surface,
                        RenderPlacement& placement)
{
    const bool printer = placement.printer;
    const float scale = printer || placement.scale == 0 ? 1 : placement.scale;
    const float h = placement.horizontalOffset;
    float& v = placement.verticalOffset;
    const float pitch = layout.pageHeight + PageGap;
    // The song's place on its first page, below a song it shares the page with.
    const float songTop = placement.top;
    surface.setForeColor(Black);
    auto footer = [&](int alignment, int page, bool lastPage) {
        const bool shared = lastPage && sharesLastPage(placement);
        if (shared && !layout.copyright.isEmpty()) {
            setFooterFont(surface, scale);
            surface.setCurrentY(
                (layout.topMargin + (page == 0 ? songTop : 0) + songEnd(layout)) * scale + v);
            surface.setCurrentX(
                alignedX(layout, alignment, surface.textWidth(layout.copyright), scale, h));
            surface.print(layout.copyright, false);
        }
        if (shared && placement.pageGoesOn)
            return; // the last song on the page draws its foot
        DrawFooter(layout, project, surface, h, v, alignment, scale, !shared);
        if (placement.firstPageNumber > 0 && layout.pageNumbers)
            DrawPageNumber(surface, placement.firstPageNumber + page,
                           {layout.pageWidth, layout.pageHeight, layout.leftMargin,
                            layout.rightMargin, layout.bottomMargin},
                           h, v, scale);
    };

    if (!printer) {
        const float px = surface.twipsPerPixelX();
        const float py = surface.twipsPerPixelY();
        // A song below another shares the frame that song drew.
        for (int c = songTop > 0 ? 1 : 0; c <= layout.lastPage; ++c) {
            const float top = float(c) * pitch * scale + v;
            const float bottom = (float(c) * pitch + layout.pageHeight) * scale + v;
            surface.drawPageFrame(int(std::lround(h / px)), int(std::lround(top / py)),
                                  int(std::lround((layout.pageWidth * scale + h) / px)),
                                  int(std::lround(bottom / py)));
        }
    }

    setScaledFont(surface, project.TitleFont, scale);
    const QString title = project.fDisplaySongNumber ? QString::number(layout.songIndex) +
                                                           QStringLiteral(". ") + layout.title
                                                     : layout.title;
    const int titleAlignment = layout.lines.empty() ? 0 : layout.lines.front().alignment;
    surface.setPosition(alignedX(layout, titleAlignment, surface.textWidth(title), scale, h),
                        (layout.topMargin + songTop) * scale + v);
    surface.print(title, true);
    drawChordHeader(layout, project, surface, scale, h, v + songTop * scale);

    // Every sheet, an empty song's too, ends with its footer, copyright and credit lines.
    int lastAlignment = titleAlignment;
    int page = 0;
    for (const LayoutLine& line : layout.lines) {
        lastAlignment = line.alignment;
        if (line.page != page) {
            footer(line.alignment, page, false);
            // A page the song leaves empty (its page breaks in a row) still gets its
            // footer and number.
            for (++page; page < line.page; ++page) {
                if (printer)
                    surface.newPage();
                else
                    v += pitch * scale;
                footer(line.alignment, page, false);
            }
            if (printer)
                surface.newPage();
            else
                v += pitch * scale;
        }
        const float shift = page == 0 ? songTop : 0;
        const float y = (layout.topMargin + shift + line.chordY) * scale + v;
        if (y < 0)
            continue;
        if (y > surface.drawableHeight())
            break;
        if (!layout.noChords) {
            setScaledFont(surface, project.ChordFont, scale);
            for (const ChordPlacement& chord : line.chords) {
                surface.setPosition((layout.leftMargin + chord.x) * scale + h, y);
                surface.print(chord.name, false);
                if (!chord.sounding.isEmpty())
                    drawSoundingChord(layout, project, surface, chord, scale, h, y);
            }
        }
        const float textTop = (layout.topMargin + shift + line.textY) * scale + v;
        for (const LyricRun& run : line.runs) {
            if (isParagraphEnd(run.text()))
                continue;
            const float runY =
                (line.maxHeight - run.height - line.maxDescent + run.descent) * scale + textTop;
            surface.setPosition((layout.leftMargin + run.x) * scale + h, runY);
            setScaledFont(surface, layout.fonts[size_t(run.font)], scale);
            surface.print(run.text(), false);
        }
    }
    footer(lastAlignment, page, true);
    if (printer && placement.endDocument)
        surface.endDocument();

    return surfaceResult(surface);
}
