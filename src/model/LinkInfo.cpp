/*
 * Holds the state behind a dialog that links one song or layout to its counterpart in another
 * project file. The constructor splits the stored link and loads the file it names;
 * setProjectPath() and browse() change that file, and select() picks a title in it. relink() then
 * replaces the object with a copy of the chosen one. If the original file could not be loaded,
 * relink() also remembers its path, and relinkOthers() uses that to move other links to the new
 * file. The loaded source, its titles and the selection change together, so the questions and
 * actions work on what was chosen last.
 */
#include "LinkInfo.h"

#include "LoadFromProject.h"
#include "Paths.h"
#include "base/Translate.h"

#include <algorithm>

// The position must name an existing object of the given kind: song() or layout() is dereferenced
// here without a check, and again by title().
LinkInfo::LinkInfo(SbProject& project, Kind kind, int position, bool byLink)
    : m_project(project), m_kind(kind), m_position(position), m_byLink(byLink),
      m_relinkCaption(trc("LinkInfo", "Relink"))
{
    const QString sharePath = m_kind == Kind::Song ? song()->SharePath : layout()->SharePath;
    QString sourcePath;
    bool loaded = false;
    // This fills m_remoteTitle, which setProjectPath() needs to preselect an entry, so the split
    // has to come first. When there is no link to split, both buttons are off until a file is
    // browsed to.
    if (!SplitSharePath(sharePath, &sourcePath, &m_remoteTitle)) {
        m_relinkEnabled = false;
        m_breakEnabled = false;
    } else {
        m_linkedPath = sourcePath;
        setProjectPath(sourcePath);
        loaded = m_source != nullptr;
        m_linkedFileMissing = !loaded;
    }
    const QString quoted = QLatin1Char('\'') + title() + QLatin1Char('\'');
    if (loaded) {
        m_info = trc("LinkInfo", "%1 is loaded from the project listed below.").arg(quoted);
    } else {
        // A link to a file that cannot be found can still be broken: the object then
        // keeps its stored copy as its own.
        m_info = trc("LinkInfo", "%1 is not loaded from another project.").arg(quoted);
        // True for a link whose file did not load, false for an object that has no link.
        m_breakEnabled = m_linkedFileMissing;
        m_relinkCaption = trc("LinkInfo", "Link");
    }
    // Replaces the text alone; the captions and button states chosen above still hold.
    if (m_byLink)
        m_info = trc("LinkInfo", "The linking information for %1 is no longer valid.  You can "
                                 "manually locate the link below.")
                     .arg(quoted);
}

QString LinkInfo::caption() const
{
    return trc("LinkInfo", "'%1' linking").arg(title());
}

QString LinkInfo::listLabel() const
{
    return m_kind == Kind::Layout ? trc("LinkInfo", "Select layout to link to")
                                  : trc("LinkInfo", "Select song to link to");
}

QString LinkInfo::cancelCaption() const
{
    return m_byLink ? trc("LinkInfo", "Cancel") : trc("LinkInfo", "Close");
}

void LinkInfo::select(int index)
{
    // An index outside the list counts as no selection, which also switches relinking off.
    m_selected = index >= 0 && index < m_titles.size() ? index : -1;
    m_relinkEnabled = m_selected >= 0;
}

void LinkInfo::setProjectPath(const QString& path)
{
    // Everything from the previous file is dropped before loading, so a failed load cannot leave
    // old titles selectable. The path itself is kept and stays in the path box.
    m_projectPath = path;
    m_titles.clear();
    m_selected = -1;
    m_relinkEnabled = false;
    auto source = std::make_unique<SbProject>();
    source->Path = path;
    if (path.isEmpty() || !source->Load()) {
        m_source.reset();
        return;
    }
    m_source = std::move(source);
    m_titles = loadfrom::listTitles(*m_source, m_kind);
    // The entry that is this object in the other file: its remote title, else its
    // own. Without one nothing is chosen for the user: a first entry taken by
    // Enter would replace this object with an unrelated one.
    int match = m_remoteTitle.isEmpty() ? -1 : int(m_titles.indexOf(m_remoteTitle));
    if (match < 0)
        match = int(m_titles.indexOf(title()));
    select(match);
}

QString LinkInfo::browse(const QString& path)
{
    if (path.isEmpty())
        return {};
    // A project with an empty path has no file of its own to compare with.
    if (!m_project.Path.isEmpty() && IsSameFile(path, m_project.Path))
        return trc("LinkInfo", "You cannot link a file to itself.");
    m_info = trc("LinkInfo", "Click '%1' to change the file linking.").arg(m_relinkCaption);
    // m_remoteTitle still comes from the original link, so browsing to a moved copy of the file
    // preselects the same object there.
    setProjectPath(path);
    return {};
}

QString LinkInfo::breakQuestion() const
{
    return trc("LinkInfo", "If you choose to break this link, '%1' will not be updated in other "
                           "files.\nDo you want to continue?")
        .arg(title());
}

QString LinkInfo::relinkQuestion() const
{
    // An empty answer thus stands for "nothing to relink" as well as for "same content"; relink()
    // repeats this test and returns false in the first case.
    if (!m_source || m_selected < 0)
        return {};
    const QString chosen = m_titles.at(m_selected);
    bool same = false;
    if (m_kind == Kind::Song) {
        const SongPtr found = m_source->Song(chosen);
        // Titles are left out of the comparison, since relinking keeps this project's title. A
        // chosen song that is not found counts as different.
        same =
            found && found->Text() == song()->Text() && found->Copyright() == song()->Copyright();
    } else {
        const LayoutPtr found = m_source->Layout(chosen);
        same = found != nullptr;
        // Ends at the first differing chord, or at once when the layout was not found.
        for (int i = 0; same && i < SbLayout::ChordCount; ++i)
            same = found->CodedChord(i) == layout()->CodedChord(i);
    }
    if (same)
        return {};
    const QString what =
        m_kind == Kind::Song ? trc("LinkInfo", "words and chords") : trc("LinkInfo", "chords");
    return trc("LinkInfo", "'%1' in '%2' differs from '%3'.  Linking replaces the %4 of '%3' "
                           "with those of '%1'.\nDo you want to continue?")
        .arg(chosen, FileNameOfPath(m_projectPath), title(), what);
}

bool LinkInfo::relink()
{
    if (!m_source || m_selected < 0)
        return false;
    const QString chosen = m_titles.at(m_selected);
    // A copy, so the object does not stay tied to the dialog's project.
    if (m_kind == Kind::Song) {
        const SongPtr found = m_source->Song(chosen);
        if (!found)
            return false;
        auto copy = std::make_shared<SbSong>(*found);
        copy->detachTexts(); // a linked song's text may be a slice of the source file
        m_project.RelinkSong(m_position, copy, m_projectPath);
    } else {
        const LayoutPtr found = m_source->Layout(chosen);
        if (!found)
            return false;
        m_project.RelinkLayout(m_position, std::make_shared<SbLayout>(*found), m_projectPath);
    }
    // m_linkedPath is still the file named when the dialog opened, whatever was browsed to since.
    // If a link to A failed to load and the object is now linked into B, this keeps A, for finding
    // the other objects linked to A. It stays empty when A did load, and then no others are
    // offered.
    m_relinkedFrom = m_linkedFileMissing ? m_linkedPath : QString();
    return true;
}

namespace {

// The objects of a list (other than the one at skip) linked into file, with the
// title each has there.
template <typename Ptr>
std::vector<std::pair<Ptr, QString>> linkedInto(const std::vector<Ptr>& objects,
                                                const QString& file, const Ptr& skip)
{
    // The result holds its own pointers and titles, so a caller may rewrite SharePath while
    // looping over it. Paths are compared as exact text: the same file written another way does
    // not match.
    std::vector<std::pair<Ptr, QString>> found;
    for (const Ptr& object : objects) {
        QString path, remote;
        if (object != skip && SplitSharePath(object->SharePath, &path, &remote) && path == file)
            found.emplace_back(object, remote);
    }
    return found;
}

} // namespace

// Must follow relink() with the same source still loaded, because titles are looked up in m_source
// as it stands now. For a song dialog layout() is null, and the reverse, so in the list of the
// other kind nothing is skipped.
int LinkInfo::othersOfMovedFile() const
{
    if (m_relinkedFrom.isEmpty() || !m_source)
        return 0;
    int count = 0;
    for (const auto& [s, remote] : linkedInto(m_project.Songs(), m_relinkedFrom, song()))
        count += m_source->SongExists(remote) ? 1 : 0;
    for (const auto& [l, remote] : linkedInto(m_project.Layouts(), m_relinkedFrom, layout()))
        count += m_source->LayoutExists(remote) ? 1 : 0;
    return count;
}

QString LinkInfo::relinkOthersQuestion() const
{
    const int others = othersOfMovedFile();
    if (others == 0)
        return {};
    // The count decides the wording in three places: 1 gives "is", "it" and "it", while 3 gives "3
    // other songs and layouts", "them" and "them all".
    const QString which =
        others == 1
            ? trc("LinkInfo", "One other song or layout of this songbook is")
            : trc("LinkInfo", "%1 other songs and layouts of this songbook are").arg(others);
    return trc("LinkInfo", "%1 linked to '%2', which cannot be found.  '%3' holds %4 too.\n"
                           "Do you want to link %5 to '%3'?")
        .arg(which, m_relinkedFrom, m_projectPath,
             others == 1 ? trc("LinkInfo", "it") : trc("LinkInfo", "them"),
             others == 1 ? trc("LinkInfo", "it") : trc("LinkInfo", "them all"));
}

// Layouts are changed as well, but just the songs are returned. An object whose remote title the
// new file lacks is passed over and keeps its old link.
std::vector<SongPtr> LinkInfo::relinkOthers()
{
    std::vector<SongPtr> songs;
    if (othersOfMovedFile() == 0)
        return songs;
    // Each keeps its object and title, taking the content from the new file; so
    // open windows and the tree keep pointing at it.
    for (const auto& [s, remote] : linkedInto(m_project.Songs(), m_relinkedFrom, song())) {
        const SongPtr found = m_source->Song(remote);
        if (!found)
            continue;
        s->setText(found->Text());
        s->setCopyright(found->Copyright());
        s->SharePath = JoinSharePath(m_projectPath, remote);
        songs.push_back(s);
    }
    for (const auto& [l, remote] : linkedInto(m_project.Layouts(), m_relinkedFrom, layout())) {
        const LayoutPtr found = m_source->Layout(remote);
        if (!found)
            continue;
        for (int i = 0; i < SbLayout::ChordCount; ++i)
            l->setCodedChord(i, found->CodedChord(i));
        l->SharePath = JoinSharePath(m_projectPath, remote);
    }
    // Makes the offer a single one: from here othersOfMovedFile() gives 0 until another relink()
    // sets the path again.
    m_relinkedFrom.clear();
    return songs;
}

void LinkInfo::breakLink()
{
    // Just the link goes; title and content stay as this project holds them.
    if (m_kind == Kind::Song)
        song()->SharePath.clear();
    else
        layout()->SharePath.clear();
}

SongPtr LinkInfo::song() const
{
    // Looked up by position at each call rather than stored, because relink() puts a new object in
    // that place.
    return m_kind == Kind::Song ? m_project.Song(m_position) : nullptr;
}

LayoutPtr LinkInfo::layout() const
{
    return m_kind == Kind::Layout ? m_project.Layout(m_position) : nullptr;
}

QString LinkInfo::title() const
{
    return m_kind == Kind::Song ? song()->Title() : layout()->Title;
}

QString breakAllLinksQuestion()
{
    return trc("LinkInfo", "Choosing this option will break all links between this project and "
                           "other projects.  Changes made to objects in this project will no "
                           "longer be updated in any other projects.\nDo you want to continue?");
}

void BreakAllLinks(SbProject& project)
{
    for (const SongPtr& s : project.Songs())
        s->SharePath.clear();
    for (const LayoutPtr& l : project.Layouts())
        l->SharePath.clear();
    project.Changed = true;
}

void sortTitles(QStringList& titles)
{
    // std::sort does not keep equal entries in order, so titles that match apart from case need
    // the second comparison: "Amen" comes before "amen" because capitals have the lower codes.
    std::sort(titles.begin(), titles.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}
