/*
 * Computes page placement and scroll ranges for the print preview, and converts its zoom texts.
 * Content size is worked out first, and each axis then either centres its pages or gets a scroll
 * range. The clamped bar value counts whole steps, which are turned back into a twip offset.
 */
#include "PreviewGeometry.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
constexpr float Inch = 1440;
constexpr float Gap = 720; // between the pages and around them

// Whole steps, halves to even as the window's integer properties round.
int roundSteps(float v)
{
    return int(std::nearbyint(v));
}
int atLeastOne(float v)
{
    return std::max(1, roundSteps(v));
}
} // namespace

PreviewGeometry previewGeometry(int pages, float s, const PreviewViewport& vp, int verticalValue,
                                int horizontalValue, float pageWidth, float pageHeight)
{
    PreviewGeometry g;
    const float p = float(std::max(1, pages));
    // One Letter page at 0.75 gives (15840 + 720 + 720) * 0.75 = 12960.
    g.contentHeight = (p * (pageHeight + Gap) + Gap) * s;
    g.contentWidth = (pageWidth + 2 * Gap) * s;

    const float roomV = vp.innerHeight - vp.toolbarHeight - vp.horizontalBarHeight;
    if (roomV >= g.contentHeight) {
        g.verticalOffset = (vp.innerHeight - p * pageHeight * s) / 2 + Gap;
    } else {
        // This branch means the content overflows, so the maximum cannot be negative and the clamp
        // below has a valid range.
        g.vertical.maximum = roundSteps(
            (vp.toolbarHeight + g.contentHeight - vp.innerHeight + vp.horizontalBarHeight) / Inch);
        // With contentHeight 12960 and one page, 4.5 rounds to the even 4, and the small step's
        // 1.125 to 1.
        g.vertical.largeStep = atLeastOne(g.contentHeight / p / (2 * Inch));
        g.vertical.smallStep = atLeastOne(g.contentHeight / p / Inch / 8);
        const int value = std::clamp(verticalValue, 0, g.vertical.maximum);
        // Value 0 shows the top: inner height 8000, content 12960 and no bars give maximum 3 and
        // offset 80; value 3 gives -4240.
        g.verticalOffset =
            vp.innerHeight - g.contentHeight + float(g.vertical.maximum - value) * Inch + Gap;
    }

    const float roomH = vp.innerWidth - vp.verticalBarWidth;
    if (roomH >= g.contentWidth) {
        g.horizontalOffset = (vp.innerWidth - pageWidth * s) / 2 + Gap;
    } else {
        g.horizontal.maximum =
            roundSteps((g.contentWidth - vp.innerWidth + vp.verticalBarWidth) / Inch);
        g.horizontal.largeStep = atLeastOne(g.contentWidth / 2880);
        g.horizontal.smallStep = atLeastOne(g.contentWidth / Inch / 8);
        const int value = std::clamp(horizontalValue, 0, g.horizontal.maximum);
        g.horizontalOffset =
            vp.innerWidth - g.contentWidth + float(g.horizontal.maximum - value) * Inch + Gap;
    }
    return g;
}

QStringList previewScaleTexts()
{
    return {QStringLiteral("25%"),  QStringLiteral("50%"),  QStringLiteral("60%"),
            QStringLiteral("75%"),  QStringLiteral("80%"),  QStringLiteral("90%"),
            QStringLiteral("100%"), QStringLiteral("110%"), QStringLiteral("120%"),
            QStringLiteral("150%"), QStringLiteral("175%"), QStringLiteral("200%")};
}

QString defaultPreviewScaleText()
{
    return QStringLiteral("75%");
}

std::optional<float> parsePreviewScale(const QString& text)
{
    const qsizetype percent = text.indexOf(QLatin1Char('%'));
    // Rejects a missing or leading percent sign; whatever follows the sign is ignored.
    if (percent <= 0)
        return std::nullopt;
    bool ok = false;
    const double n = QLocale::c().toDouble(text.left(percent).trimmed(), &ok);
    if (!ok || n <= 0 || n > 1000)
        return std::nullopt;
    return float(n / 100);
}

QString previewScaleText(float scale)
{
    return QString::number(std::lround(double(scale) * 100)) + QLatin1Char('%');
}
