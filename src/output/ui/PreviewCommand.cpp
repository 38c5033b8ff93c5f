#include "PreviewCommand.h"

#include "frmPreview.h"

#include <QMdiArea>
#include <QMdiSubWindow>

frmPreview* findPreview(QMdiArea* area)
{
    if (!area)
        return nullptr;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* p = qobject_cast<frmPreview*>(w->widget()))
            return p;
    return nullptr;
}

frmPreview* showPreviewCommand(QMdiArea* area, std::function<SbProject*()> project,
                               const SongPtr& song, UserInteraction& ui,
                               std::function<void(const SongPtr&)> onEdit, const DialogRunner& run)
{
    if (!area || !song)
        return nullptr;
    frmPreview* preview = findPreview(area);
    QMdiSubWindow* frame = nullptr;
    if (preview) {
        frame = qobject_cast<QMdiSubWindow*>(preview->parentWidget());
        preview->showSong(song);
    } else {
        preview = new frmPreview(std::move(project), ui);
        preview->runDialog = run;
        preview->Song = song;
        frame = area->addSubWindow(preview);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(preview, &frmPreview::closeRequested, frame, &QMdiSubWindow::close);
        if (onEdit)
            QObject::connect(preview, &frmPreview::editRequested, frame, std::move(onEdit));
    }
    if (frame) {
        frame->showMaximized();
        area->setActiveSubWindow(frame);
    }
    return preview;
}
