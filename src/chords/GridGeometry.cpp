#include "chords/GridGeometry.h"

#include "model/SbLayout.h"

#include <cmath>

namespace chordgrid {

Metrics metricsFromPixels(int innerWidthPx, int lineHeightPx)
{
    return {double(innerWidthPx - 1) * TwipsPerPixel, double(lineHeightPx) * TwipsPerPixel};
}

TwipRect buttonRect(int i, const Metrics& m)
{
    // nearbyint rounds halves to even under the default rounding mode; the widths are
    // then left fractional, as are the columns' left edges before truncation.
    const double roundedW = std::nearbyint(m.W);
    const double rowHeight = std::floor(m.H * 1.5);
    TwipRect r;
    r.height = rowHeight;
    if (i < NarrowButtons) {
        r.left = std::floor(m.W / 5 * (i % 5));
        r.top = std::floor((i / 5) * m.H * 1.5);
        r.width = roundedW / 5;
        return r;
    }
    const TwipRect last = buttonRect(NarrowButtons - 1, m);
    // The column is the button's own index mod 3, so a wide row reads 36, 37, 35.
    r.left = std::floor(m.W / 3 * (i % 3));
    r.top =
        std::floor(((i - NarrowButtons) / 3) * m.H * 1.5) + last.top + last.height + WideGapTwips;
    r.width = roundedW / 3;
    return r;
}

QRect pixelRect(const TwipRect& r)
{
    const auto px = [](double twips) { return int(std::floor(twips / TwipsPerPixel)); };
    return QRect(QPoint(px(r.left), px(r.top)), QPoint(px(r.left + r.width), px(r.top + r.height)));
}

int hitTest(double xTwips, double yTwips, const Metrics& m)
{
    for (int i = 0; i < DrawnButtons; ++i) {
        const TwipRect r = buttonRect(i, m);
        if (xTwips >= r.left && xTwips <= r.left + r.width && yTwips >= r.top &&
            yTwips <= r.top + r.height)
            return i;
    }
    return -1;
}

int hitTestPixel(const QPoint& p, const Metrics& m)
{
    return hitTest(double(p.x()) * TwipsPerPixel, double(p.y()) * TwipsPerPixel, m);
}

int neighbour(int index, int dx, int dy, const Metrics& m)
{
    if (index < 0 || index >= DrawnButtons || (dx == 0 && dy == 0))
        return index;
    const TwipRect r = buttonRect(index, m);
    const TwipRect last = buttonRect(DrawnButtons - 1, m);
    const double bottom = last.top + last.height;
    double x = r.left + r.width / 2;
    double y = r.top + r.height / 2;
    // One pixel at a time, so that no button is stepped over, until another button
    // is met or the grid ends.
    while (x >= 0 && x <= m.W && y >= 0 && y <= bottom) {
        x += dx * TwipsPerPixel;
        y += dy * TwipsPerPixel;
        const int hit = hitTest(x, y, m);
        if (hit >= 0 && hit != index)
            return hit;
    }
    return index;
}

QString fitLabel(const QString& text, double maxWidth,
                 const std::function<double(const QString&)>& widthOf)
{
    QString label = text;
    while (!label.isEmpty() && widthOf(label) > maxWidth) {
        qsizetype cut = label.size() - 1;
        if (cut > 0 && label.at(cut).isLowSurrogate() && label.at(cut - 1).isHighSurrogate())
            --cut;
        label.truncate(cut);
    }
    return label;
}

QString caption(const SbLayout& layout)
{
    return layout.Title + QStringLiteral(" (") + layout.Key() + QLatin1Char(')');
}

} // namespace chordgrid
