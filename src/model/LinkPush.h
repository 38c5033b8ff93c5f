#pragma once
#include "SbLayout.h"
#include "SbSong.h"

#include <QString>

class SbProject;
class UserInteraction;

// Writes linked songs and layouts back into the project files they are linked to,
// after this project has been saved. Each push reads, changes and writes the other
// file under that file's lock, so a change another program made to it is never
// dropped; this project's own lock is no longer held then, so two books linked into
// each other and saved at once never wait for each other. Nothing here fails the
// save of this project, but every push that does not go through is reported. A
// file in the program's own folder (the layout template it ships) is never written.
class LinkPush
{
public:
    // savingPath: the file saved; a link into it is never pushed.
    // ui: where warnings go; none are shown without it.
    LinkPush(const QString& savingPath, UserInteraction* ui);

    // False when the object is linked and could not be written back (and the user
    // was told why).
    bool pushLayout(const LayoutPtr& layout);
    bool pushSong(const SongPtr& song);

private:
    template <typename Ptr> bool push(const Ptr& object, const QString& kind);
    bool warn(const QString& text);

    QString m_savingPath;
    UserInteraction* m_ui;
};
