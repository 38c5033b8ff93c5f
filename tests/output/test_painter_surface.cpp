// PainterSurface over a QImage: measurements in twips from the device's pixels, and
// text standing with its cell's top at the current position.
#include "output/PainterSurface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The box of the non-white pixels of the image, in pixels.
QRect inkBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(PainterSurface, MeasuresInTwipsAndDrawsTextBelowItsTop)
{
    QImage img(800, 400, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780); // 96 dots per inch: 15 twips a pixel
    img.setDotsPerMeterY(3780);
    img.fill(Qt::white);
    PainterSurface surface(&img);
    EXPECT_NEAR(surface.twipsPerPixelX(), 15, 0.1);
    EXPECT_NEAR(surface.drawableHeight(), 400 * surface.twipsPerPixelY(), 0.5);

    surface.setFont(QStringLiteral("Times New Roman"), 24);
    const float line = surface.textHeight(QString());
    EXPECT_FLOAT_EQ(line, surface.fontPixelHeight() * surface.twipsPerPixelY());
    EXPECT_FLOAT_EQ(surface.textHeight(QStringLiteral("a\nb")), 2 * line);
    EXPECT_GT(surface.fontPixelDescent(), 0);
    // A text is as wide as its characters measured one by one.
    const QString word = QStringLiteral("Hymn");
    float sum = 0;
    for (QChar c : word)
        sum += surface.textWidth(QString(c));
    EXPECT_FLOAT_EQ(surface.textWidth(word), sum);
    EXPECT_GT(sum, 0);

    surface.setPosition(1500, 1500); // 100 pixels in
    for (QChar c : word)             // drawn one character at a time, as a song line is
        surface.print(QString(c), false);
    EXPECT_FLOAT_EQ(surface.currentX(), 1500 + sum);
    surface.print(QString(), true);
    EXPECT_FLOAT_EQ(surface.currentX(), 0);
    EXPECT_FLOAT_EQ(surface.currentY(), 1500 + line);
    surface.finish();

    const QRect ink = inkBox(img);
    ASSERT_FALSE(ink.isEmpty());
    // The H's cap stands a little below the cell's top, never above it; the ink ends
    // within the measured width and above the cell's bottom.
    EXPECT_GE(ink.top(), 100);
    EXPECT_LT(ink.top(), 100 + line / 15 / 2);
    EXPECT_LE(ink.bottom(), 100 + line / 15);
    EXPECT_GE(ink.left(), 99);
    EXPECT_LE(ink.right(), 100 + sum / 15 + 1);
}

} // namespace
