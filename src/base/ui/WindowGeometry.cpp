/*
 * Stores window positions in the settings and puts them back. Top-level windows go through Qt's
 * own geometry bytes, child windows through a plain rectangle with a separate maximised flag. The
 * event filter drives the first kind by itself: the first show of a qualifying window restores it,
 * and a later hide saves it under the same object name.
 */
#include "WindowGeometry.h"

#include "base/Settings.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace windowgeometry {
namespace {

const QString kGroup = QStringLiteral("Windows/");
// Set on a window once its stored geometry has been applied: a dialog hidden and
// shown again keeps where the user has put it meanwhile.
const char* const kRestoredProperty = "cantorelleGeometryRestored";

} // namespace

bool restore(QWidget* window, const QString& key)
{
    const QByteArray stored = OpenSettingsStore()->value(kGroup + key).toByteArray();
    return !stored.isEmpty() && window->restoreGeometry(stored);
}

void save(const QWidget* window, const QString& key)
{
    OpenSettingsStore()->setValue(kGroup + key, window->saveGeometry());
}

ChildPlacement childPlacement(const QString& key)
{
    const auto store = OpenSettingsStore();
    ChildPlacement p;
    // A missing value converts to a null rectangle of width 0, so it fails the size test below
    // too.
    const QRect rect = store->value(kGroup + key).toRect();
    // A rectangle too small to show anything (a damaged value) counts as none.
    if (rect.width() < 50 || rect.height() < 50)
        return p;
    p.rect = rect;
    p.maximized =
        store->value(kGroup + key + QLatin1String("Maximized")).toString() == BoolText(true);
    return p;
}

void saveChildPlacement(const QString& key, const ChildPlacement& placement)
{
    const auto store = OpenSettingsStore();
    store->setValue(kGroup + key, placement.rect);
    store->setValue(kGroup + key + QLatin1String("Maximized"), BoolText(placement.maximized));
}

bool isResizable(const QWidget* window)
{
    // A window of fixed size has both limits equal, so there is no size of the user's to keep.
    return window->minimumSize() != window->maximumSize();
}

} // namespace windowgeometry

bool DialogGeometryKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow() || !w->objectName().startsWith(QLatin1String("frm")) ||
        !windowgeometry::isResizable(w))
        return false;
    if (type == QEvent::Show) {
        if (!w->property(windowgeometry::kRestoredProperty).toBool()) {
            // Marked even when nothing is stored, so only the first show tries.
            w->setProperty(windowgeometry::kRestoredProperty, true);
            windowgeometry::restore(w, w->objectName());
        }
    } else if (!event->spontaneous()) {
        // Spontaneous hides come from the window system, as on minimising, and are not saved.
        windowgeometry::save(w, w->objectName());
    }
    // The event is only watched; the window must still receive it.
    return false;
}
