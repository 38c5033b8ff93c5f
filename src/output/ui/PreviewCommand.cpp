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
        preview = new frmPreview(std::move(project), ui);
        preview->runDialog = run;
        show(*preview);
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
} // namespace

frmPreview* showPreviewCommand(QMdiArea* area, std::function<SbProject*()> project,
                               const SongPtr& song, UserInteraction& ui,
                               std::function<void(const SongPtr&)> onEdit, const DialogRunner& run)
{
    if (!area || !song)
        return nullptr;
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
