// Song windows and the Window menu's list of them. The Songs and Layouts commands
// are in commands/.
#include "ProjectPane.h"
#include "base/UserInteraction.h"
#include "base/ui/WindowGeometry.h"
#include "editor/ui/SongTextEdit.h"
#include "editor/ui/frmSong.h"
#include "mdiMain.h"
#include "shell/ProjectTree.h"
#include "shell/WindowArrangement.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMenu>
#include <QStyle>

namespace pt = projecttree;

namespace {

const QString kSongWindowKey = QStringLiteral("SongWindow");

} // namespace

frmSong* mdiMain::OpenSongWindow(const QString& title)
{
    for (frmSong* w : ChildWindows.windows()) {
        if (w->Song->Title() == title) {
            m_mdiArea->setActiveSubWindow(w);
            w->raise();
            return w;
        }
    }
    SbProject* project = openProject();
    if (!project)
        return nullptr;
    SongPtr song = project->Song(title);
    if (!song)
        return nullptr;
    auto* w = new frmSong(*this, song, NextChildID);
    ChildWindows.add(ChildWindowList::keyFor(NextChildID), w);
    ++NextChildID;
    connect(w, &frmSong::contextMenuRequested, this, &mdiMain::showPopupMenu);
    m_mdiArea->addSubWindow(w);
    // The window took the Maximized setting before it had an area to fill, so it is
    // maximized again once in the area: it then fills the area from the first. Its
    // restored size is room for a verse: about two thirds of the client area's width
    // and most of its height.
    const bool maximized = w->isMaximized();
    if (maximized)
        w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
    const QSize room = m_mdiArea->viewport()->size();
    // A song window takes the size and place the last one closed had, within the
    // room there is now.
    const windowgeometry::ChildPlacement last = windowgeometry::childPlacement(kSongWindowKey);
    if (!last.rect.isEmpty())
        w->resize(last.rect.size().boundedTo(room));
    else
        w->resize(qMin(room.width(), qMax(420, room.width() * 2 / 3)),
                  qMin(room.height(), qMax(320, room.height() * 9 / 10)));
    placeNewWindow(w, room);
    if (!last.rect.isEmpty() && ChildWindows.count() == 1)
        w->move(qBound(0, last.rect.x(), qMax(0, room.width() - w->width())),
                qBound(0, last.rect.y(), qMax(0, room.height() - w->height())));
    if (maximized)
        w->showMaximized();
    else
        w->show();
    m_mdiArea->setActiveSubWindow(w);
    // After an input box (the new-song question) some window managers, or none,
    // leave no window active, and the menu shortcuts would not reach this one.
    if (isVisible())
        activateWindow();
    w->songEditor()->setFocus();
    // Offscreen and before the frame is shown no activation arrives; the window's
    // first activation must still run once.
    if (!w->fLoaded)
        w->Activate();
    return w;
}

// Each new window one title bar down and right of the one before, as in a
// cascade, and always wholly inside the client area. (Left to itself the area
// puts a window beside the others, which for a window this wide is mostly past
// the area's right edge.)
void mdiMain::placeNewWindow(QMdiSubWindow* w, const QSize& room)
{
    const int step = qMax(16, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w));
    const int freeX = room.width() - w->width();
    const int freeY = room.height() - w->height();
    const int steps = qMax(1, qMin(freeX, freeY) / step + 1);
    const int n = (ChildWindows.count() - 1) % steps;
    w->move(qMax(0, n * step), qMax(0, n * step));
}

frmSong* mdiMain::activeSongWindow() const
{
    return qobject_cast<frmSong*>(m_mdiArea->currentSubWindow());
}

SongPtr mdiMain::commandTargetSong() const
{
    frmSong* active = activeSongWindow();
    if (!ChildWindows.isEmpty() && !m_pane->fTreePopup && active)
        return active->Song;
    if (SbProject* project = openProject(); project && m_pane->selectedKind() == NodeKind::Song)
        return project->Song(pt::titleOfKey(m_pane->selectedKey()));
    return nullptr;
}

void mdiMain::subWindowActivated(QMdiSubWindow* window)
{
    if (auto* w = qobject_cast<frmSong*>(window))
        w->Activate();
}

void mdiMain::songWindowActivated(frmSong*)
{
    UpdateCommands();
}

void mdiMain::songWindowClosed(frmSong* window)
{
    // A maximised window's size is the area's; the setting keeps that it was maximised.
    if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        windowgeometry::saveChildPlacement(kSongWindowKey, {window->geometry(), false});
    ChildWindows.remove(ChildWindowList::keyFor(window->ChildID));
    UpdateCommands();
}

void mdiMain::refreshSongCaptions()
{
    for (frmSong* w : ChildWindows.windows())
        w->refreshCaption();
}

void mdiMain::showPopupMenu(const QPoint& globalPos)
{
    menu(QStringLiteral("mnuEditPopup"))->popup(globalPos);
}

void mdiMain::fillWindowMenu()
{
    QMenu* m = menu(QStringLiteral("mnuWindow"));
    // Drop the window list of the last showing: everything after the fixed items.
    const QList<QAction*> items = m->actions();
    for (int i = 4; i < items.size(); ++i) {
        m->removeAction(items[i]);
        if (items[i]->parent() == m)
            delete items[i];
    }
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    const bool any = !windows.isEmpty();
    for (int i = 0; i < 4; ++i)
        items[i]->setEnabled(any);
    if (!any)
        return;
    m->addSeparator()->setParent(m);
    QMdiSubWindow* current = m_mdiArea->currentSubWindow();
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        ++n;
        const QString caption = (n < 10 ? QStringLiteral("&") : QString()) + QString::number(n) +
                                QLatin1Char(' ') + w->windowTitle();
        QAction* a = m->addAction(caption);
        a->setParent(m);
        a->setCheckable(true);
        a->setChecked(w == current);
        connect(a, &QAction::triggered, this, [this, w] {
            if (w->isMinimized())
                w->showNormal();
            m_mdiArea->setActiveSubWindow(w);
        });
    }
}

void mdiMain::tileWindows(bool oneAboveAnother)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : m_mdiArea->subWindowList())
        if (!w->isMinimized())
            windows << w;
    if (windows.isEmpty())
        return;
    const QRect area = m_mdiArea->viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        if (oneAboveAnother) {
            const int top = area.height() * i / n;
            const int bottom = area.height() * (i + 1) / n;
            w->setGeometry(0, top, area.width(), bottom - top);
        } else {
            const int left = area.width() * i / n;
            const int right = area.width() * (i + 1) / n;
            w->setGeometry(left, 0, right - left, area.height());
        }
    }
}

void mdiMain::cascadeWindows()
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : m_mdiArea->subWindowList(QMdiArea::StackingOrder))
        if (!w->isMinimized())
            windows << w;
    if (windows.isEmpty())
        return;
    // The active window last, on top, as a cascade shows it.
    const int step = qMax(16, windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight,
                                                                    nullptr, windows.front()));
    const std::vector<QRect> rects =
        windowarrangement::cascade(m_mdiArea->viewport()->size(), int(windows.size()), step);
    for (int i = 0; i < int(windows.size()); ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized())
            w->showNormal();
        w->setGeometry(rects[size_t(i)]);
        w->raise();
    }
}

void mdiMain::arrangeIcons()
{
    // Minimized windows in a row along the bottom edge, left to right.
    const QRect area = m_mdiArea->viewport()->rect();
    int x = 0;
    int y = area.bottom();
    for (QMdiSubWindow* w : m_mdiArea->subWindowList()) {
        if (!w->isMinimized())
            continue;
        const QSize size = w->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        w->move(x, y - size.height() + 1);
        x += size.width();
    }
}

// --- Songs ---

// --- Layouts ---
