#include "LinkPush.h"

#include "ObjectAccess.h"
#include "Paths.h"
#include "SbProject.h"
#include "UserTemplate.h"
#include "base/UserInteraction.h"

using namespace objectaccess;

LinkPush::LinkPush(const QString& savingPath, UserInteraction* ui)
    : m_savingPath(savingPath), m_ui(ui)
{
}

void LinkPush::pushLayout(const LayoutPtr& layout)
{
    push(layout);
}
void LinkPush::pushSong(const SongPtr& song)
{
    push(song);
}

bool LinkPush::loadSource(const QString& sharePath, SbProject& source, QString& remoteTitle)
{
    QString path;
    if (!SplitSharePath(sharePath, &path, &remoteTitle))
        return false;
    // The file being saved is still the old one while its temporary file is
    // written; pushing into it would be overwritten (or overwrite) at once.
    if (IsSameFile(path, m_savingPath))
        return false;
    // The program's own files (the layout template it ships) are never written.
    if (usertemplate::isProgramFile(path)) {
        warn(sharePath, QStringLiteral("'%1' belongs to the program and is never changed; "
                                       "the changes stay in this songbook only.")
                            .arg(path));
        return false;
    }
    source.Path = path;
    if (source.Load())
        return true;
    warn(sharePath, source.FileError);
    return false;
}

void LinkPush::warn(const QString& sharePath, const QString& reason)
{
    if (m_ui)
        m_ui->message(QStringLiteral("Cantorelle could not open the linked project '%1'.\n\n%2")
                          .arg(sharePath, reason),
                      UserInteraction::Icon::Warning, UserInteraction::Buttons::Ok);
}

template <typename Ptr> void LinkPush::push(const Ptr& object)
{
    SbProject source;
    QString remoteTitle;
    const QString sharePath = object->SharePath;
    if (!loadSource(sharePath, source, remoteTitle) || !find(source, remoteTitle, object))
        return;

    // The source receives this very object under its own title for it and
    // without a link; then the object gets its title and link back.
    put(source, remoteTitle, object);
    const QString ownTitle = titleOf(*object);
    setTitleOf(*object, remoteTitle);
    object->SharePath.clear();
    const bool saved = source.Save(false, false);
    setTitleOf(*object, ownTitle);
    object->SharePath = JoinSharePath(source.Path, remoteTitle);
    // A source that cannot be written would give the edit back on the next
    // opening: the user hears of it now.
    if (!saved)
        warn(sharePath, source.FileError);
}
