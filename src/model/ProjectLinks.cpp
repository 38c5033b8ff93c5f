// Resolving the links of a freshly loaded project.
#include "ObjectAccess.h"
#include "Paths.h"
#include "SbProject.h"

#include <map>
#include <memory>

using namespace objectaccess;

namespace {

// Each source file is loaded once per Link(); every object taken from it is a
// copy, so two links to the same object never share one.
class SourceCache
{
public:
    const SbProject* get(const QString& path)
    {
        auto it = m_projects.find(path);
        if (it == m_projects.end()) {
            auto project = std::make_unique<SbProject>();
            project->Path = path;
            if (!project->Load())
                project.reset();
            it = m_projects.emplace(path, std::move(project)).first;
        }
        return it->second.get();
    }

private:
    std::map<QString, std::unique_ptr<SbProject>> m_projects;
};

template <typename Ptr> Ptr sourceObject(SourceCache& cache, const Ptr& linked, QString& sourcePath)
{
    QString remoteTitle;
    if (!SplitSharePath(linked->SharePath, &sourcePath, &remoteTitle))
        return nullptr;
    const SbProject* source = cache.get(sourcePath);
    if (!source)
        return nullptr;
    const Ptr found = find(*source, remoteTitle, linked);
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
