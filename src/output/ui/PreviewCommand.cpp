/*
 * Opens or reuses the preview window of an MDI area and remembers where it stood. Both show
 * commands pass a small callback to openPreview, which finds or builds the window, lets the
 * callback fill it, and then places and activates its frame. A PreviewPlacementKeeper on the frame
 * stores the placement at close under kPreviewKey, the key openPreview reads it back with.
 */
#include "PreviewCommand.h"

#include "base/ui/WindowGeometry.h"
#include "frmPreview.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

const QString kPreviewKey = QStringLiteral("Preview");

} // namespace

frmPreview* findPreview(QMdiArea* area)
{
    if (!area)
        return nullptr;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* p = qobject_cast<frmPreview*>(w->widget()))
            return p;
    return nullptr;
}

namespace {
// The frame's one preview, made on first use, given its content by show, then
// shown maximised and active.
frmPreview* openPreview(QMdiArea* area, std::function<SbProject*()> project, UserInteraction& ui,
                        std::function<void(const SongPtr&)> onEdit, const DialogRunner& run,
                        const std::function<void(frmPreview&)>& show)
{
    frmPreview* preview = findPreview(area);
    QMdiSubWindow* frame = nullptr;
    if (preview) {
        frame = qobject_cast<QMdiSubWindow*>(preview->parentWidget());
        show(*preview);
    } else {
        // project, ui, run and onEdit are taken up only in this branch; when the preview already
        // exists, those of a later call are ignored.
        preview = new frmPreview(std::move(project), ui);
        preview->runDialog = run;
        show(*preview);
        frame = area->addSubWindow(preview);
        // Closing destroys the frame with the preview and the keeper it owns, so a later call
        // builds a new window.
        frame->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(preview, &frmPreview::closeRequested, frame, &QMdiSubWindow::close);
        frame->installEventFilter(new PreviewPlacementKeeper(frame));
        if (onEdit)
            QObject::connect(preview, &frmPreview::editRequested, frame, std::move(onEdit));
    }
    if (frame) {
        // Maximised, unless the user last left it smaller: then at that size and place.
        const windowgeometry::ChildPlacement last = windowgeometry::childPlacement(kPreviewKey);
        if (!preview->isVisible() && !last.rect.isEmpty() && !last.maximized) {
            // Cuts the stored size to the area, then pushes the window inside: in a 1000 by 700
            // area, a 400 by 300 window stored at x 900 opens at x 600.
            const QSize room = area->viewport()->size();
            const QSize size = last.rect.size().boundedTo(room);
            frame->setGeometry(
                QRect(QPoint(qBound(0, last.rect.x(), qMax(0, room.width() - size.width())),
                             qBound(0, last.rect.y(), qMax(0, room.height() - size.height()))),
                      size));
            frame->show();
        } else if (!preview->isVisible() || frame->isMaximized()) {
            // Taken when no smaller placement is stored for a hidden preview, or when the frame is
            // already maximised; a visible window of another size goes to the last branch and
            // keeps it.
            frame->showMaximized();
        } else {
            frame->show();
        }
        area->setActiveSubWindow(frame);
    }
    return preview;
}
} // namespace

frmPreview* showPreviewCommand(QMdiArea* area, std::function<SbProject*()> project,
                               const SongPtr& song, UserInteraction& ui,
                               std::function<void(const SongPtr&)> onEdit, const DialogRunner& run)
{
    if (!area || !song)
        return nullptr;
    // song is captured by reference, which holds because openPreview calls show before it returns.
    return openPreview(area, std::move(project), ui, std::move(onEdit), run,
                       [&song](frmPreview& p) { p.showSong(song); });
}

frmPreview* showSetListPreviewCommand(QMdiArea* area, std::function<SbProject*()> project,
                                      const SetList& list, UserInteraction& ui,
                                      std::function<void(const SongPtr&)> onEdit,
                                      const DialogRunner& run)
{
    if (!area || list.entries.empty())
        return nullptr;
    return openPreview(area, std::move(project), ui, std::move(onEdit), run,
                       [&list](frmPreview& p) { p.showSetList(list); });
}

bool PreviewPlacementKeeper::eventFilter(QObject* watched, QEvent* event)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(watched);
    if (frame && event->type() == QEvent::Close) {
        // Starts from the stored placement, so that a frame closed maximised or minimised keeps
        // its last normal rectangle.
        windowgeometry::ChildPlacement placement = windowgeometry::childPlacement(kPreviewKey);
        placement.maximized = frame->isMaximized();
        if (!placement.maximized && !frame->isMinimized())
            placement.rect = frame->geometry();
        windowgeometry::saveChildPlacement(kPreviewKey, placement);
    }
    // False lets the close go on.
    return false;
}
