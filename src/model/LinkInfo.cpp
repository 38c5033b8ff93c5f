#include "LinkInfo.h"

#include "LoadFromProject.h"
#include "Paths.h"

#include <algorithm>

LinkInfo::LinkInfo(SbProject& project, Kind kind, int position, bool byLink)
    : m_project(project), m_kind(kind), m_position(position), m_byLink(byLink),
      m_relinkCaption(QStringLiteral("Relink"))
{
    const QString sharePath = m_kind == Kind::Song ? song()->SharePath : layout()->SharePath;
    QString sourcePath;
    bool loaded = false;
    if (!SplitSharePath(sharePath, &sourcePath, &m_remoteTitle)) {
        m_relinkEnabled = false;
        m_breakEnabled = false;
    } else {
        setProjectPath(sourcePath);
        loaded = m_source != nullptr;
    }
    const QString quoted = QLatin1Char('\'') + title() + QLatin1Char('\'');
    if (loaded) {
        m_info = QStringLiteral("%1 is loaded from the project listed below.").arg(quoted);
    } else {
        m_info = QStringLiteral("%1 is not loaded from another project.").arg(quoted);
        m_breakEnabled = false;
        m_relinkCaption = QStringLiteral("Link");
    }
    if (m_byLink)
        m_info = QStringLiteral("The linking information for %1 is no longer valid.  You can "
                                "manually locate the link below.")
                     .arg(quoted);
}

QString LinkInfo::caption() const
{
    return QStringLiteral("'%1' linking").arg(title());
}

QString LinkInfo::listLabel() const
{
    return m_kind == Kind::Layout ? QStringLiteral("Select layout to link to")
                                  : QStringLiteral("Select song to link to");
}

QString LinkInfo::cancelCaption() const
{
    return m_byLink ? QStringLiteral("Cancel") : QStringLiteral("Close");
}

void LinkInfo::select(int index)
{
    m_selected = index >= 0 && index < m_titles.size() ? index : -1;
    m_relinkEnabled = m_selected >= 0;
}

void LinkInfo::setProjectPath(const QString& path)
{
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
    const int remote = int(m_titles.indexOf(m_remoteTitle));
    select(remote >= 0 ? remote : 0);
}

QString LinkInfo::browse(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (!m_project.Path.isEmpty() && IsSameFile(path, m_project.Path))
        return QStringLiteral("You cannot link a file to itself.");
    m_info = QStringLiteral("Click 'Relink' to change the file linking.");
    setProjectPath(path);
    return {};
}

QString LinkInfo::breakQuestion() const
{
    return QStringLiteral("If you choose to break this link, '%1' will not be updated in other "
                          "files.\nDo you want to continue?")
        .arg(title());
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
    return true;
}

void LinkInfo::breakLink()
{
    if (m_kind == Kind::Song)
        song()->SharePath.clear();
    else
        layout()->SharePath.clear();
}

SongPtr LinkInfo::song() const
{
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
    return QStringLiteral("Choosing this option will break all links between this project and "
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
    std::sort(titles.begin(), titles.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}
