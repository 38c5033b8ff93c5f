#include "SongLists.h"

#include "DrawingSurface.h"
#include "RenderSong.h"
#include "base/Units.h"
#include "base/UserInteraction.h"
#include "model/SbProject.h"
#include "model/Win1252.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
constexpr float NumberSpace = 360;     // between a number's right end and its column's edge
constexpr float SeparatorOffset = 180; // a column's separator stands this far left of it

bool printList(const SbProject& project, const std::vector<int>& order, bool letterGroups,
               DrawingSurface& surface, UserInteraction* ui, QString* error,
               const SongLinkTarget& linkTarget)
{
    const int columns = std::max<int>(1, project.iTOCColumns);
    constexpr float inch = units::TwipsPerInch;
    const float w = (units::PageWidthInches - project.sLeftMargin - project.sRightMargin) /
                    float(columns) * inch;
    const float columnBottom = (units::PageHeightInches - project.sBottomMargin) * inch;
    auto columnX = [&](int i) { return float(i) * w + project.sLeftMargin * inch; };

    surface.setPosition(project.sLeftMargin * inch, project.sTopMargin * inch);
    SetFont(project.ContentsHeadingFont, surface);
    surface.print(project.tTOCHeading, true);
    SetFont(project.ContentsFont, surface);
    float columnTop = std::round(surface.currentY() + surface.textHeight(QString()));
    surface.print(QString(), true);
    // The list keeps the contents font throughout, so its fixed widths are measured once.
    const float ellipsisWidth = surface.textWidth(QStringLiteral("..."));
    const float dot = surface.textWidth(QStringLiteral("."));

    int column = 0;
    QString previous;
    bool hasPrevious = false;
    for (int position : order) {
        if (surface.currentY() > columnBottom) {
            if (column + 1 == columns) {
                surface.newPage();
                column = 0;
                columnTop = std::round(project.sTopMargin * inch);
            } else {
                ++column;
                const float sx = columnX(column) - SeparatorOffset;
                surface.drawLine(sx, columnTop, sx, columnBottom, 0);
            }
            surface.setCurrentY(columnTop);
        }
        const SongPtr& song = project.Songs()[size_t(position)];
        QString title = song->Title();
        const QString number = QString::number(song->SongIndex());
        const float numberWidth = surface.textWidth(number);
        const float room = std::round(w - ellipsisWidth - numberWidth - NumberSpace);
        while (surface.textWidth(title) > room && title.size() > 1)
            title.chop(1);
        if (letterGroups && hasPrevious &&
            (previous.isEmpty() || title.isEmpty() || previous.at(0) != title.at(0)))
            surface.print(QString(), true);
        previous = title;
        hasPrevious = true;

        const float x = columnX(column);
        const float numberX = x + w - numberWidth - NumberSpace;
        const float y = surface.currentY();
        surface.setCurrentX(x);
        surface.print(title, false);
        while (numberX - dot > surface.currentX())
            surface.print(QStringLiteral("."), false);
        surface.setCurrentX(numberX);
        surface.print(number, true);
        if (linkTarget)
            if (const QString target = linkTarget(*song); !target.isEmpty())
                surface.addLink(x, y, numberX + numberWidth - x, surface.currentY() - y, target);
    }
    surface.endDocument();

    return reportSurfaceFailure(surface, ui, error);
}
} // namespace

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

bool PrintContents(const SbProject& project, DrawingSurface& surface, UserInteraction* ui,
                   QString* error, const SongLinkTarget& linkTarget)
{
    std::vector<int> order(size_t(project.SongCount()));
    std::iota(order.begin(), order.end(), 0);
    return printList(project, order, false, surface, ui, error, linkTarget);
}

bool PrintIndex(const SbProject& project, DrawingSurface& surface, UserInteraction* ui,
                QString* error, const SongLinkTarget& linkTarget)
{
    return printList(project, indexOrder(project), true, surface, ui, error, linkTarget);
}
