// Resolving the links of a freshly loaded project.
#include "Paths.h"
#include "SbProject.h"

#include <QHash>
#include <map>
#include <memory>

namespace {

// One loaded source file with its songs and layouts found by title, so a book with
// many links into the same file looks each one up once.
struct Source
{
    SbProject project;
    QHash<QString, SongPtr> songs;
    QHash<QString, LayoutPtr> layouts;

    // The first object of a title wins, as SbProject's own lookups do.
    void index()
    {
        for (const SongPtr& s : project.Songs())
            if (!songs.contains(s->Title()))
                songs.insert(s->Title(), s);
        for (const LayoutPtr& l : project.Layouts())
            if (!layouts.contains(l->Title))
                layouts.insert(l->Title, l);
    }
    SongPtr find(const QString& title, const SongPtr&) const { return songs.value(title); }
    LayoutPtr find(const QString& title, const LayoutPtr&) const { return layouts.value(title); }
};

// Each source file is loaded once per Link(); every object taken from it is a
// copy, so two links to the same object never share one.
class SourceCache
{
public:
    const Source* get(const QString& path)
    {
        auto it = m_sources.find(path);
        if (it == m_sources.end()) {
            auto source = std::make_unique<Source>();
            source->project.Path = path;
            if (source->project.Load())
                source->index();
            else
                source.reset();
            it = m_sources.emplace(path, std::move(source)).first;
        }
        return it->second.get();
    }

private:
    std::map<QString, std::unique_ptr<Source>> m_sources;
};

template <typename Ptr> Ptr sourceObject(SourceCache& cache, const Ptr& linked, QString& sourcePath)
{
    QString remoteTitle;
    if (!SplitSharePath(linked->SharePath, &sourcePath, &remoteTitle))
        return nullptr;
    const Source* source = cache.get(sourcePath);
    if (!source)
        return nullptr;
    const Ptr found = source->find(remoteTitle, linked);
    return found ? std::make_shared<typename Ptr::element_type>(*found) : nullptr;
}

} // namespace

void SbProject::RelinkSong(int position, const SongPtr& source, const QString& sourcePath)
{
    const SongPtr& place = m_songs.at(size_t(position));
    source->SharePath = JoinSharePath(sourcePath, source->Title());
    source->setTitle(place->Title());
    source->setSongIndex(place->SongIndex());
    m_songs[size_t(position)] = source;
}

void SbProject::RelinkLayout(int position, const LayoutPtr& source, const QString& sourcePath)
{
    const LayoutPtr& place = m_layouts.at(size_t(position));
    source->SharePath = JoinSharePath(sourcePath, source->Title);
    source->Title = place->Title;
    m_layouts[size_t(position)] = source;
}

bool SbProject::Link(const UnresolvedLinkHandler& onUnresolved)
{
    SourceCache cache;
    auto unresolved = [&](LinkKind kind, int position) {
        return onUnresolved && onUnresolved(*this, kind, position) == LinkRepair::Cancel;
    };
    for (int i = 0; i < LayoutCount(); ++i) {
        if (m_layouts[size_t(i)]->SharePath.isEmpty())
            continue;
        QString sourcePath;
        if (LayoutPtr found = sourceObject(cache, m_layouts[size_t(i)], sourcePath))
            RelinkLayout(i, found, sourcePath);
        else if (unresolved(LinkKind::Layout, i))
            return false;
    }
    for (int i = 0; i < SongCount(); ++i) {
        if (m_songs[size_t(i)]->SharePath.isEmpty())
            continue;
        QString sourcePath;
        if (SongPtr found = sourceObject(cache, m_songs[size_t(i)], sourcePath))
            RelinkSong(i, found, sourcePath);
        else if (unresolved(LinkKind::Song, i))
            return false;
    }
    return true;
}
