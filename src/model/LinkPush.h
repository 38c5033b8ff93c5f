#pragma once
#include "SbLayout.h"
#include "SbSong.h"

#include <QString>

class SbProject;
class UserInteraction;

// Writes linked songs and layouts back into the project files they are linked to,
// while this project is being saved. Nothing here fails the save: a source that
// cannot be loaded gives one warning, anything else is passed over silently.
class LinkPush
{
public:
    // savingPath: the file being saved; a link into it is never pushed.
    // ui: where warnings go; none are shown without it.
    LinkPush(const QString& savingPath, UserInteraction* ui);

    void pushLayout(const LayoutPtr& layout);
    void pushSong(const SongPtr& song);

private:
    template <typename Ptr> void push(const Ptr& object);
    bool loadSource(const QString& sharePath, SbProject& source, QString& remoteTitle);

    QString m_savingPath;
    UserInteraction* m_ui;
};
