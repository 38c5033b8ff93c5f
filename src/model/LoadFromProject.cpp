#include "LoadFromProject.h"

#include "LinkInfo.h"
#include "Paths.h"
#include "base/Translate.h"
#include "base/UserInteraction.h"

namespace loadfrom {
namespace {

bool exists(const SbProject& p, Kind kind, const QString& title)
{
    return kind == Kind::Song ? p.SongExists(title) : p.LayoutExists(title);
}

// A title no object of the kind uses yet, asked for while the proposed one is taken;
// empty when the user skips the entry.
QString freeTitle(const SbProject& project, Kind kind, const QString& entry, UserInteraction& ui)
{
    const QString prompt =
        kind == Kind::Song ? trc("LoadFromProject",
                                 "A song named '%1' already exists.  Please type a new name, or "
                                 "select 'Cancel' to skip this song.")
                           : trc("LoadFromProject",
                                 "A layout named '%1' already exists.  Please type a new name, or "
                                 "select 'Cancel' to skip this layout.");
    QString title = entry;
    while (exists(project, kind, title)) {
        const std::optional<QString> answer =
            ui.input(prompt.arg(entry), UserInteraction::caption(), title);
        if (!answer || answer->isEmpty())
            return {};
        title = *answer;
    }
    return title;
}

void warn(UserInteraction& ui, const QString& text)
{
    ui.message(text, UserInteraction::Icon::Warning, UserInteraction::Buttons::Ok);
}

} // namespace

QString openFailedMessage(const QString& path, const QString& fileError)
{
    return trc("LoadFromProject", "Cantorelle could not open the project file '%1'\n\n%2")
        .arg(path, fileError);
}

QStringList listTitles(const SbProject& other, Kind kind)
{
    QStringList titles;
    if (kind == Kind::Song) {
        for (const SongPtr& s : other.Songs())
            titles.push_back(s->Title());
    } else {
        for (const LayoutPtr& l : other.Layouts())
            titles.push_back(l->Title);
    }
    sortTitles(titles);
    return titles;
}

std::vector<Added> addChosen(SbProject& project, const SbProject& other, Kind kind,
                             const QStringList& chosen, bool asLinks, UserInteraction& ui)
{
    std::vector<Added> added;
    // A link into the open project's own file would make objects their own source.
    if (asLinks && !chosen.isEmpty() && IsSameFile(other.Path, project.Path)) {
        warn(ui, trc("LoadFromProject", "You cannot link a file to itself."));
        return added;
    }
    for (const QString& entry : chosen) {
        const SongPtr song = kind == Kind::Song ? other.Song(entry) : nullptr;
        const LayoutPtr layout = kind == Kind::Layout ? other.Layout(entry) : nullptr;
        if (!song && !layout)
            continue;
        const QString title = freeTitle(project, kind, entry, ui);
        if (title.isEmpty())
            continue;
        const QString sharePath = song ? song->SharePath : layout->SharePath;
        if (asLinks && !sharePath.isEmpty()) {
            warn(ui, trc("LoadFromProject", "You cannot link '%1' because it is already linked to "
                                            "another file.")
                         .arg(entry));
            continue;
        }
        // Copies, so that loading the same file twice never makes two entries share
        // one object.
        const QString link = asLinks ? JoinSharePath(other.Path, entry) : sharePath;
        if (song) {
            auto copy = std::make_shared<SbSong>(*song);
            copy->detachTexts(); // a linked song's text may be a slice of the other file
            copy->setTitle(title);
            copy->SharePath = link;
            project.AddNewSong(copy);
        } else {
            auto copy = std::make_shared<SbLayout>(*layout);
            copy->Title = title;
            copy->SharePath = link;
            project.AddNewLayout(copy);
        }
        // The tree shows what the object is: an object that keeps the link it had
        // in the other file is linked too.
        added.push_back({title, !link.isEmpty()});
    }
    return added;
}

} // namespace loadfrom
