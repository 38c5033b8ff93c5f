#pragma once
#include "SbLayout.h"
#include "SbSong.h"

#include <QString>

class SbProject;
class UserInteraction;

// Writes linked songs and layouts back into the project files they are linked to,
// while this project is being saved. Nothing here fails the save: a source that
// cannot be loaded or written, or a file of the program's own folder (never
// written), gives one warning; a source without the remote title is passed over.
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
    void warn(const QString& sharePath, const QString& reason);

    QString m_savingPath;
    UserInteraction* m_ui;
};
