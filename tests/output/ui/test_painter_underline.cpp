// An underlined text drawn by a widget that does not stand at its window's corner
// (as the preview stands right of the project pane): the underline must stay under
// the text, not move by the widget's place in the window.
#include "output/PainterSurface.h"
#include "support/WaitFor.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class UnderlinedTitle : public QWidget
{
public:
    using QWidget::QWidget;
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        PainterSurface surface(this);
        surface.clear();
        const float twips = surface.twipsPerPixelX();
        surface.setFont(QStringLiteral("Times New Roman"), 24, true, false, true);
        surface.setPosition(20 * twips, 20 * surface.twipsPerPixelY());
        surface.print(QStringLiteral("7. Greensleeves"), false);
        surface.finish();
        painted = true;
    }
};

TEST(PainterUnderline, StaysUnderItsTextInAWidgetAwayFromTheWindowsCorner)
{
    QWidget window;
    window.resize(700, 400);
    window.setAutoFillBackground(true);
    auto* title = new UnderlinedTitle(&window);
    title->setGeometry(196, 50, 450, 300);
    window.show();
    WAIT_TRUE(title->painted);
    const QImage image = window.grab().toImage();

    // Dark ink, in window coordinates: all of it inside the title widget, in the
    // text's own line (24 point is 32 pixels at 96 dots per inch, at most 40 at
    // other resolutions).
    int top = image.height(), bottom = -1, longestRow = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                EXPECT_GE(x, 196) << "ink left of the widget at " << x << "," << y;
                top = std::min(top, y), bottom = std::max(bottom, y);
                ++run;
            }
        longestRow = std::max(longestRow, run);
    }
    EXPECT_GE(top, 50 + 20);
    EXPECT_LE(bottom, 50 + 20 + 45);
    // The underline: one row of ink across the text.
    EXPECT_GT(longestRow, 150);
}

} // namespace
