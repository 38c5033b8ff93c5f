/*
 * Paints a mouse pointer at run time: an arrow and a chord tag go onto a transparent pixmap in
 * logical coordinates, and that pixmap becomes the cursor.
 */
#include "ChordCursor.h"

#include "chords/MarkerChars.h"
#include "model/BgrColor.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

QCursor chordCursor(qreal devicePixelRatio)
{
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatio);
    constexpr int side = 32; // logical pixels
    // Rounded up so that a fractional ratio cuts off no edge: 1.25 gives 40 pixels, 1.1 gives 36
    // from 35.2.
    QPixmap pixmap(int(std::ceil(side * ratio)), int(std::ceil(side * ratio)));
    // Set before the painter opens, so the coordinates below fit the 32-unit square at any ratio.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The arrow, tip at (0, 0).
    QPainterPath arrow;
    arrow.moveTo(0.5, 0.5);
    arrow.lineTo(0.5, 15);
    arrow.lineTo(4.5, 11.5);
    arrow.lineTo(7.5, 17.5);
    arrow.lineTo(9.5, 16.5);
    arrow.lineTo(6.5, 10.5);
    arrow.lineTo(11.5, 10.5);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 1.0));
    p.setBrush(Qt::black);
    p.drawPath(arrow);

    // The chord symbol: a red chord marker on a white tag.
    const QRectF tag(11, 14, 20, 13);
    p.setPen(QPen(QColor(160, 0, 0), 1.0));
    p.setBrush(Qt::white);
    p.drawRoundedRect(tag, 2.5, 2.5);
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colorFromBgr(markup::ChordMarkerColor));
    p.drawText(tag, Qt::AlignCenter, QStringLiteral("\u2039C\u203A"));
    // Painting must finish before the pixmap is handed on.
    p.end();

    return QCursor(pixmap, 0, 0);
}
