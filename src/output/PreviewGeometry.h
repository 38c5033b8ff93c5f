#pragma once
#include <QStringList>
#include <optional>

// Where the preview window puts its pages and how far its scroll bars reach. All
// lengths are twips; scroll bar positions count steps of 1440 twips. The pages are
// drawn on the whole window (the tool bar covers the top of it), so the window's
// inner height includes the tool bar.
struct PreviewViewport
{
    float innerWidth = 0;
    float innerHeight = 0;
    float toolbarHeight = 0;
    float horizontalBarHeight = 0;
    float verticalBarWidth = 0;
};

struct PreviewScrollAxis
{
    int maximum = 0; // 0: everything fits and the bar has no range
    int largeStep = 1;
    int smallStep = 1;
};

struct PreviewGeometry
{
    float contentWidth = 0;
    float contentHeight = 0;
    PreviewScrollAxis vertical;
    PreviewScrollAxis horizontal;
    float verticalOffset = 0;
    float horizontalOffset = 0;
};

// The placement for a song of `pages` pages at scale s (0.75 for 75%), with the
// scroll bars at the given positions, pages of the given size in twips (Letter
// unless told). Pages stand half an inch apart, with half an inch around them; a
// window that holds everything centres the pages, else the bar's position picks
// the part shown.
PreviewGeometry previewGeometry(int pages, float scale, const PreviewViewport& viewport,
                                int verticalValue, int horizontalValue, float pageWidth = 12240,
                                float pageHeight = 15840);

// The scales the preview offers, and the one it starts with.
QStringList previewScaleTexts();
QString defaultPreviewScaleText();
// "75%" -> 0.75; nullopt for text that is not a percentage.
std::optional<float> parsePreviewScale(const QString& text);
// 0.75 -> "75%".
QString previewScaleText(float scale);
