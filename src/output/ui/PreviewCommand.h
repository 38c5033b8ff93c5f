#pragma once
#include "base/ui/DialogRunner.h"
#include "model/SbSong.h"
#include "model/SetList.h"

#include <QObject>
#include <functional>

class QMdiArea;
class SbProject;
class UserInteraction;
class frmPreview;

// Songs > Preview: shows the song in the frame's one preview window, made on first
// use and shown maximised (or at the size and place the user last closed it at,
// when that was not maximised); a later call shows another song in the same window.
// onEdit is called with the song shown when the user presses Edit.
frmPreview* showPreviewCommand(QMdiArea* area, std::function<SbProject*()> project,
                               const SongPtr& song, UserInteraction& ui,
                               std::function<void(const SongPtr&)> onEdit = {},
                               const DialogRunner& run = {});

// The same window showing a set list as one document (nothing for an empty one).
frmPreview* showSetListPreviewCommand(QMdiArea* area, std::function<SbProject*()> project,
                                      const SetList& list, UserInteraction& ui,
                                      std::function<void(const SongPtr&)> onEdit = {},
                                      const DialogRunner& run = {});

// The frame's preview window, or null.
frmPreview* findPreview(QMdiArea* area);

// Watches the preview's frame and stores its size, place and maximised state when
// it closes.
class PreviewPlacementKeeper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
