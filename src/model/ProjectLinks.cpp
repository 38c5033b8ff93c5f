// Resolving the links of a freshly loaded project.
#include "InputFile.h"
#include "Paths.h"
#include "ProjectReader.h"
#include "SbProject.h"
#include "Win1252.h"

#include <QFile>
#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// One source file: its layouts, and its songs as they are stored, found by title.
// Only the songs some link names are built, so a book linking a few songs of a
// large file pays little for the rest.
struct Source
{
    SbProject project; // the layouts, settings and fonts; no songs
    QByteArray bytes;  // the file's bytes, which the records point into
    std::vector<ProjectReader::SongRecord> records;
    // The extension block's values of the songs that have any, by record position.
    std::vector<std::pair<qint64, extblock::SongValues>> songValues;
    // Keyed by the stored (Windows-1252) titles; the first of a title wins, as
    // SbProject's own lookups do.
    QHash<QByteArrayView, const ProjectReader::SongRecord*> songs;
    QHash<QStringView, LayoutPtr> layouts;
    // Bytes of song text links have taken from the file.
    qint64 takenBytes = 0;

    void index()
    {
        songs.reserve(qsizetype(records.size()));
        for (const ProjectReader::SongRecord& r : records)
            if (!songs.contains(r.title))
                songs.insert(r.title, &r);
        layouts.reserve(project.LayoutCount());
        for (const LayoutPtr& l : project.Layouts())
            if (!layouts.contains(l->Title))
                layouts.insert(l->Title, l);
    }
    // A title the file cannot hold names no song in it. Titles are short, so the
    // stored form is built on the stack.
    const ProjectReader::SongRecord* findSong(QStringView title) const
    {
        QVarLengthArray<char, 256> stored(title.size());
        for (qsizetype i = 0; i < title.size(); ++i) {
            const int b = win1252::byteFor(title[i].unicode());
            if (b < 0)
                return nullptr;
            stored[i] = char(b);
        }
        return songs.value(QByteArrayView(stored.constData(), stored.size()), nullptr);
    }
    LayoutPtr findLayout(QStringView title) const { return layouts.value(title); }
    extblock::SongValues valuesOf(const ProjectReader::SongRecord* r) const
    {
        const qint64 position = r - records.data();
        const auto it = std::lower_bound(
            songValues.begin(), songValues.end(), position,
            [](const std::pair<qint64, extblock::SongValues>& v, qint64 p) { return v.first < p; });
        return it != songValues.end() && it->first == position ? it->second
                                                               : extblock::SongValues();
    }
};

// Reads one source file; null when it is missing or damaged.
std::unique_ptr<Source> loadSource(const QString& path)
{
    QFile file;
    QString error;
    if (!inputfile::open(path, inputfile::kProjectLimit, QStringLiteral("a project file"), file,
                         &error))
        return nullptr;
    auto source = std::make_unique<Source>();
    ProjectReader reader(file);
    if (!reader.readSkimmingSongs(source->project, source->records))
        return nullptr;
    source->bytes = reader.bytes();
    source->songValues = reader.skimmedSongValues();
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
    Source* get(QStringView path)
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

// The source file a link names and the title in it, or no source when the link
// has no separator or the file is missing or damaged.
std::pair<Source*, QStringView> linkTarget(SourceCache& cache, const QString& link)
{
    const qsizetype sep = link.indexOf(QChar(kLinkSeparator));
    if (sep < 0)
        return {nullptr, {}};
    return {cache.get(QStringView(link).first(sep)), QStringView(link).sliced(sep + 1)};
}

// The song at a linked place takes the stored song's contents, keeping its own
// title, number and link. Its text is a slice of the source's bytes (see Link()).
bool takeSong(SbSong& place, Source& source, QStringView title)
{
    const ProjectReader::SongRecord* r = source.findSong(title);
    if (!r)
        return false;
    place.setLoadedText(StoredText::slice(source.bytes, r->textAt, r->textLength));
    place.setCopyright(win1252::toUnicode(r->copyright.data(), r->copyright.size()));
    place.ShareDate = r->shareDate;
    extblock::apply(place, source.valuesOf(r)); // its capo and metadata come along
    place.FileError.clear();
    source.takenBytes += r->textLength;
    return true;
}

// The layout at a linked place becomes a copy of the source's layout under its own
// title and link.
bool takeLayout(SbLayout& place, const Source& source, QStringView title)
{
    const LayoutPtr found = source.findLayout(title);
    if (!found)
        return false;
    QString ownTitle = std::move(place.Title);
    QString link = std::move(place.SharePath);
    place = *found;
    place.Title = std::move(ownTitle);
    place.SharePath = std::move(link);
    return true;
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
    bool cancelled = false;
    // Songs placed, with the source their texts are slices of.
    std::vector<std::pair<SbSong*, const Source*>> taken;
    // Each link is resolved in place: the object keeps its title and link text, so
    // nothing is rebuilt per link (RelinkSong/RelinkLayout are for a new source).
    auto unresolved = [&](LinkKind kind, size_t i) {
        cancelled = onUnresolved && onUnresolved(*this, kind, int(i)) == LinkRepair::Cancel;
    };
    for (size_t i = 0; i < m_layouts.size() && !cancelled; ++i) {
        if (m_layouts[i]->SharePath.isEmpty())
            continue;
        const auto [source, title] = linkTarget(cache, m_layouts[i]->SharePath);
        if (!source || !takeLayout(*m_layouts[i], *source, title))
            unresolved(LinkKind::Layout, i);
    }
    for (size_t i = 0; i < m_songs.size() && !cancelled; ++i) {
        if (m_songs[i]->SharePath.isEmpty())
            continue;
        const auto [source, title] = linkTarget(cache, m_songs[i]->SharePath);
        if (source && takeSong(*m_songs[i], *source, title)) {
            taken.emplace_back(m_songs[i].get(), source);
        } else {
            unresolved(LinkKind::Song, i);
            // The stored copy stays (or the handler put another song here): it gets
            // its own bytes, so this project's file bytes can be freed.
            if (i < m_songs.size())
                m_songs[i]->detachTexts();
        }
    }

    // A source whose songs are mostly taken stays in memory as their texts' one
    // buffer; the texts taken from a source mostly left over get their own bytes,
    // so that file's bytes are freed.
    for (const auto& [song, source] : taken)
        if (source->takenBytes * 2 < source->bytes.size())
            song->detachTexts();
    // After a cancel, the stored copies not reached yet stay.
    if (cancelled)
        for (const SongPtr& song : m_songs)
            song->detachTexts();
    return !cancelled;
}
