// Resolving the links of a freshly loaded project.
#include "InputFile.h"
#include "Paths.h"
#include "ProjectReader.h"
#include "SbProject.h"
#include "UserTemplate.h"
#include "Win1252.h"
#include "base/FileName.h"
#include "base/Translate.h"

#include <QFile>
#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <type_traits>
#include <utility>
#include <variant>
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
    // Bytes of song text links have taken from the file, and the bytes read of it.
    qint64 takenBytes = 0;
    qint64 bytesRead = 0;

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

// Reads one source file; null when it is missing, damaged or too large for the
// memory left.
std::unique_ptr<Source> loadSource(const QString& path)
{
    try {
        QFile file;
        if (!inputfile::open(path, inputfile::kProjectLimit, trc("ProjectLinks", "a project file"),
                             file))
            return nullptr;
        auto source = std::make_unique<Source>();
        ProjectReader reader(file);
        if (!reader.readSkimmingSongs(source->project, source->records))
            return nullptr;
        source->bytes = reader.bytes();
        source->bytesRead = reader.bytesRead();
        source->songValues = reader.skimmedSongValues();
        source->index();
        return source;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The file a link's path names, however the path is spelled: its device and inode,
// or the path itself when nothing is there.
using FileKey = std::variant<std::pair<dev_t, ino_t>, QString>;

FileKey fileKey(const QString& path)
{
    struct stat st = {};
    if (filename::isUsable(path) && ::stat(filename::encode(path).constData(), &st) == 0)
        return std::make_pair(st.st_dev, st.st_ino);
    return path;
}

// The source files of one Link(). Each file is read once however many links name
// it and however their paths are spelled ("/a/b.sgb", "/a/./b.sgb", a symbolic
// link), and it is let go after the last link that names it, so at most one
// source's bytes are held at a time (bar those songs keep, see release()).
class SourceCache
{
public:
    // Counts the links that name path; called for every link before the first get.
    void expect(QStringView path)
    {
        const QString key = path.toString();
        auto it = m_keys.find(key);
        if (it == m_keys.end())
            it = m_keys.emplace(key, fileKey(key)).first;
        ++m_entries[it->second].uses;
    }

    // The source at path (null when it cannot be read), for one of the links
    // counted; done() must follow once the link has taken what it needs.
    Source* get(QStringView path)
    {
        Entry& e = entry(path);
        if (!e.loaded) {
            e.loaded = true;
            e.source = loadSource(path.toString());
        }
        return e.source.get();
    }
    // The link at path has been resolved (or not); song took its text from the
    // source when given.
    void done(QStringView path, SbSong* song)
    {
        Entry& e = entry(path);
        if (song)
            e.taken.push_back(song);
        if (--e.uses == 0)
            release(e);
    }
    // After a cancel: every source still held is let go.
    void releaseAll()
    {
        for (auto& [key, e] : m_entries)
            release(e);
    }

private:
    struct Entry
    {
        int uses = 0;
        bool loaded = false;
        std::unique_ptr<Source> source;
        std::vector<SbSong*> taken; // songs whose texts are slices of its bytes
    };

    Entry& entry(QStringView path)
    {
        if (m_last && path == QStringView(m_lastPath))
            return *m_last;
        m_lastPath = path.toString();
        if (m_keys.find(m_lastPath) == m_keys.end())
            expect(path); // a link the handler put in place after the count
        m_last = &m_entries[m_keys.at(m_lastPath)];
        return *m_last;
    }
    // A source whose songs are mostly taken stays in memory as their texts' one
    // buffer; the texts taken from a source mostly left over get their own bytes,
    // so that file's bytes are freed with the rest of the source.
    static void release(Entry& e)
    {
        if (e.source && e.source->takenBytes * 2 < e.source->bytesRead)
            for (SbSong* song : e.taken)
                song->detachTexts();
        e.taken.clear();
        e.source.reset();
    }

    std::map<QString, FileKey> m_keys;
    std::map<FileKey, Entry> m_entries;
    Entry* m_last = nullptr;
    QString m_lastPath;
};

// The path part of a link; empty when it has no separator.
std::optional<QStringView> linkPath(const QString& link)
{
    const qsizetype sep = link.indexOf(QChar(kLinkSeparator));
    if (sep < 0)
        return std::nullopt;
    return QStringView(link).first(sep);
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

// Links into the template the program ships are served by the user's copy of it
// (made when missing): the shipped file is never written, so an edit pushed there
// would be lost, and the next opening would take it back. The new link is written
// with the book's next save.
template <typename Ptr>
void redirectShippedTemplateLinks(const std::vector<Ptr>& objects, std::optional<QString>& copy)
{
    for (const Ptr& object : objects) {
        // Only a link naming a file called layout.tpl is looked at any closer.
        if (!object->SharePath.contains(QLatin1String("layout.tpl")))
            continue;
        QString path, title;
        if (!SplitSharePath(object->SharePath, &path, &title) ||
            !usertemplate::isShippedTemplate(path))
            continue;
        if (!copy) {
            const Result<QString> made = usertemplate::userCopy();
            copy = made ? *made : QString();
        }
        if (!copy->isEmpty())
            object->SharePath = JoinSharePath(*copy, title);
    }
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
    std::optional<QString> userTemplate;
    redirectShippedTemplateLinks(m_layouts, userTemplate);
    redirectShippedTemplateLinks(m_songs, userTemplate);

    SourceCache cache;
    for (const LayoutPtr& layout : m_layouts)
        if (const auto path = linkPath(layout->SharePath))
            cache.expect(*path);
    for (const SongPtr& song : m_songs)
        if (const auto path = linkPath(song->SharePath))
            cache.expect(*path);

    bool cancelled = false;
    // Each link is resolved in place: the object keeps its title and link text, so
    // nothing is rebuilt per link (RelinkSong/RelinkLayout are for a new source).
    // The link text is copied first: the handler may change or replace the object.
    auto unresolved = [&](LinkKind kind, size_t i) {
        cancelled = onUnresolved && onUnresolved(*this, kind, int(i)) == LinkRepair::Cancel;
    };
    for (size_t i = 0; i < m_layouts.size() && !cancelled; ++i) {
        if (m_layouts[i]->SharePath.isEmpty())
            continue;
        const QString link = m_layouts[i]->SharePath;
        const auto path = linkPath(link);
        Source* source = path ? cache.get(*path) : nullptr;
        const bool taken = source && takeLayout(*m_layouts[i], *source,
                                                QStringView(link).sliced(path->size() + 1));
        if (path)
            cache.done(*path, nullptr);
        if (!taken)
            unresolved(LinkKind::Layout, i);
    }
    for (size_t i = 0; i < m_songs.size() && !cancelled; ++i) {
        if (m_songs[i]->SharePath.isEmpty())
            continue;
        const QString link = m_songs[i]->SharePath;
        const auto path = linkPath(link);
        Source* source = path ? cache.get(*path) : nullptr;
        SbSong* song = m_songs[i].get();
        const bool taken =
            source && takeSong(*song, *source, QStringView(link).sliced(path->size() + 1));
        if (path)
            cache.done(*path, taken ? song : nullptr);
        if (!taken) {
            unresolved(LinkKind::Song, i);
            // The stored copy stays (or the handler put another song here): it gets
            // its own bytes, so this project's file bytes can be freed.
            if (i < m_songs.size())
                m_songs[i]->detachTexts();
        }
    }
    // After a cancel, the stored copies not reached yet stay, with their own bytes.
    if (cancelled) {
        cache.releaseAll();
        for (const SongPtr& song : m_songs)
            song->detachTexts();
    }
    return !cancelled;
}
