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
    // Keyed by views of the objects' own titles: the objects stay untouched in
    // project (only copies are handed out) for as long as the index is used.
    QHash<QStringView, SongPtr> songs;
    QHash<QStringView, LayoutPtr> layouts;

    // The first object of a title wins, as SbProject's own lookups do.
    void index()
    {
        songs.reserve(project.SongCount());
        for (const SongPtr& s : project.Songs())
            if (!songs.contains(s->Title()))
                songs.insert(s->Title(), s);
        layouts.reserve(project.LayoutCount());
        for (const LayoutPtr& l : project.Layouts())
            if (!layouts.contains(l->Title))
                layouts.insert(l->Title, l);
    }
    SongPtr find(QStringView title, const SongPtr&) const { return songs.value(title); }
    LayoutPtr find(QStringView title, const LayoutPtr&) const { return layouts.value(title); }
};

// Loads one source file; null when it is missing or damaged.
std::unique_ptr<Source> loadSource(const QString& path)
{
    auto source = std::make_unique<Source>();
    source->project.Path = path;
    if (!source->project.Load())
        return nullptr;
    source->index();
    return source;
}

// Each source file is loaded once per Link(); every object taken from it is a
// copy, so two links to the same object never share one.
class SourceCache
{
public:
    // A source file is loaded on first use. Consecutive links mostly share a
    // source, so the last one found is checked before the map.
    const Source* get(QStringView path)
    {
        if (m_last && path == QStringView(m_last->first))
            return m_last->second.get();
        const QString key = path.toString();
        auto it = m_sources.find(key);
        if (it == m_sources.end())
            it = m_sources.emplace(key, loadSource(key)).first;
        m_last = &*it;
        return it->second.get();
    }

private:
    std::map<QString, std::unique_ptr<Source>> m_sources;
    const std::pair<const QString, std::unique_ptr<Source>>* m_last = nullptr;
};

// A copy of the object the link names, or null when the link has no separator or
// its source file or the object in it is missing. The copy already carries the link
// itself: its title is the remote title, so JoinSharePath would build the same text.
template <typename Ptr> Ptr sourceObject(SourceCache& cache, const Ptr& linked)
{
    const QString& link = linked->SharePath;
    const qsizetype sep = link.indexOf(QChar(kLinkSeparator));
    if (sep < 0)
        return nullptr;
    const Source* source = cache.get(QStringView(link).first(sep));
    if (!source)
        return nullptr;
    const Ptr found = source->find(QStringView(link).sliced(sep + 1), linked);
    if (!found)
        return nullptr;
    auto copy = std::make_shared<typename Ptr::element_type>(*found);
    copy->SharePath = link;
    return copy;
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
        LayoutPtr& place = m_layouts[size_t(i)];
        if (LayoutPtr found = sourceObject(cache, place)) {
            // As RelinkLayout, with the link already in place.
            found->Title = place->Title;
            place = std::move(found);
        } else if (unresolved(LinkKind::Layout, i))
            return false;
    }
    for (int i = 0; i < SongCount(); ++i) {
        if (m_songs[size_t(i)]->SharePath.isEmpty())
            continue;
        SongPtr& place = m_songs[size_t(i)];
        if (SongPtr found = sourceObject(cache, place)) {
            // As RelinkSong, with the link already in place.
            found->setTitle(place->Title());
            found->setSongIndex(place->SongIndex());
            place = std::move(found);
        } else if (unresolved(LinkKind::Song, i))
            return false;
    }
    return true;
}
