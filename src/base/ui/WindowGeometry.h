#pragma once
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

// Window sizes and positions kept between runs in the per-user store, group
// "Windows", one value per window kind.
namespace windowgeometry {

// A top-level window's geometry and state (Qt's saveGeometry form). restore returns
// false, leaving the window alone, when nothing usable is stored under key.
bool restore(QWidget* window, const QString& key);
void save(const QWidget* window, const QString& key);

// A child window of the frame (a song window, the preview): its rectangle in the
// frame's client area, and whether it was maximised.
struct ChildPlacement
{
    QRect rect;
    bool maximized = false;
};
// None (an empty rect) when nothing is stored under key.
ChildPlacement childPlacement(const QString& key);
void saveChildPlacement(const QString& key, const ChildPlacement& placement);

// Whether the user can resize window: its minimum and maximum sizes differ.
bool isResizable(const QWidget* window);

} // namespace windowgeometry

// Installed on the application: every resizable dialog and tool window of the
// program (a top-level window whose object name begins with "frm") comes back
// at the size and place it had when it was last closed. The geometry is stored
// under the window's object name when it is hidden and restored when it is
// first shown.
class DialogGeometryKeeper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
