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
