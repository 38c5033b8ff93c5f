#include "LinkPush.h"

#include "FileLock.h"
#include "ObjectAccess.h"
#include "Paths.h"
#include "SbProject.h"
#include "UserTemplate.h"
#include "base/Translate.h"
#include "base/UserInteraction.h"

using namespace objectaccess;

LinkPush::LinkPush(const QString& savingPath, UserInteraction* ui)
    : m_savingPath(savingPath), m_ui(ui)
{
}

bool LinkPush::pushLayout(const LayoutPtr& layout)
{
    return push(layout, trc("LinkPush", "layout"));
}

bool LinkPush::pushSong(const SongPtr& song)
{
    return push(song, trc("LinkPush", "song"));
}

bool LinkPush::warn(const QString& text)
{
    if (m_ui)
        m_ui->message(text, UserInteraction::Icon::Warning, UserInteraction::Buttons::Ok);
    return false;
}

template <typename Ptr> bool LinkPush::push(const Ptr& object, const QString& kind)
{
    const QString sharePath = object->SharePath;
    QString path;
    QString remoteTitle;
    if (!SplitSharePath(sharePath, &path, &remoteTitle))
        return true; // not linked
    // The file just saved holds this object already.
    if (IsSameFile(path, m_savingPath))
        return true;
    const QString ownTitle = titleOf(*object);
    const QString notWritten =
        trc("LinkPush", "Cantorelle could not write '%1' back into the linked project '%2'.")
            .arg(ownTitle, sharePath);
    // The program's own files (the layout template it ships) are never written.
    if (usertemplate::isProgramFile(path))
        return warn(notWritten + trc("LinkPush", "\n\n'%1' belongs to the program and is never "
                                                 "changed; the changes stay in this songbook only.")
                                     .arg(path));

    // Read, change and write under the other file's lock: a change another program
    // saves in between would otherwise be lost.
    Result<FileLock> lock = FileLock::acquire(path);
    if (!lock)
        return warn(notWritten + QStringLiteral("\n\n") + lock.error());
    SbProject source;
    source.Path = path;
    if (!source.Load())
        return warn(trc("LinkPush", "Cantorelle could not open the linked project '%1'.\n\n%2")
                        .arg(sharePath, source.FileError));
    if (!find(source, remoteTitle, object))
        return warn(notWritten + trc("LinkPush", "\n\nThat project no longer has a %1 titled '%2'.")
                                     .arg(kind, remoteTitle));

    // The source receives this very object under its own title for it and
    // without a link; then the object gets its title and link back.
    put(source, remoteTitle, object);
    setTitleOf(*object, remoteTitle);
    object->SharePath.clear();
    const bool saved = source.Save(false, false);
    setTitleOf(*object, ownTitle);
    object->SharePath = sharePath;
    if (!saved)
        return warn(notWritten + QStringLiteral("\n\n") + source.FileError);
    return true;
}
