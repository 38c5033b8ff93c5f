#include "PaperPage.h"

#include "base/Units.h"

#include <QMarginsF>
#include <QSizeF>

QPageSize pageSizeOf(const paper::Paper& paper)
{
    switch (paper.size) {
    case paper::Size::Letter:
        return QPageSize(QPageSize::Letter);
    case paper::Size::A4:
        return QPageSize(QPageSize::A4);
    case paper::Size::A5:
        return QPageSize(QPageSize::A5);
    case paper::Size::Legal:
        return QPageSize(QPageSize::Legal);
    case paper::Size::Custom:
        break;
    }
    // Sides that are a standard sheet's to the whole point (A3, Tabloid) are that
    // sheet, so that a printer is asked for paper it knows by name.
    const QSize points(qRound(double(paper.width) * 72 / units::TwipsPerInch),
                       qRound(double(paper.height) * 72 / units::TwipsPerInch));
    if (const QPageSize::PageSizeId id = QPageSize::id(points, QPageSize::ExactMatch);
        id != QPageSize::Custom)
        return QPageSize(id);
    const QSizeF inches(double(paper.width) / units::TwipsPerInch,
                        double(paper.height) / units::TwipsPerInch);
    return QPageSize(inches, QPageSize::Inch, QString(), QPageSize::ExactMatch);
}

QPageLayout pageLayoutOf(const paper::Paper& paper)
{
    return QPageLayout(pageSizeOf(paper),
                       paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}
