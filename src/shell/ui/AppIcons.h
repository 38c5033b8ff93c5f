#pragma once
#include <QIcon>
#include <QString>

// An icon from the desktop's theme when it has one under themeName, else the
// bundled SVG data/icons/<file>.svg, which stays crisp at any scale.
QIcon appIcon(const QString& themeName, const QString& file);
// Only the bundled SVG (tree images, which should look the same everywhere).
QIcon bundledIcon(const QString& file);
