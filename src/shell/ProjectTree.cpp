/*
 * Prepares what the project tree shows and carries out the renames made in it. The node functions
 * turn songs, layouts and set lists into sorted lists whose keys and texts come from the same
 * title. A rename goes through checkRename first and then applyRename, which does no checking of
 * its own. makeTitlesUnique renames repeated titles within each kind; equal titles would give
 * equal keys. Songs and layouts are changed through their pointers, set lists by changing a copy
 * and handing it back.
 */
#include "ProjectTree.h"

#include "base/Translate.h"
#include "model/SbProject.h"
#include "model/SongTitles.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace projecttree {

namespace {

void sortNodes(std::vector<Node>& nodes)
{
    // The sort is stable, so nodes with identical texts keep the project's order.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Node& a, const Node& b) { return textLess(a.text, b.text); });
}

} // namespace

bool textLess(const QString& a, const QString& b)
{
    // Case decides only between texts that are otherwise equal, which keeps the order fixed:
    // "abba", "Zion", "Abba" sort as "Abba", "abba", "Zion".
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

std::vector<Node> songNodes(const SbProject& project)
{
    std::vector<Node> nodes;
    nodes.reserve(project.Songs().size());
    for (const SongPtr& s : project.Songs())
        nodes.push_back(
            {songKey(s->Title()), s->Title(),
             s->SharePath.isEmpty() ? QStringLiteral("song") : QStringLiteral("linksong")});
    sortNodes(nodes);
    return nodes;
}

std::vector<Node> layoutNodes(const SbProject& project)
{
    std::vector<Node> nodes;
    nodes.reserve(project.Layouts().size());
    for (const LayoutPtr& l : project.Layouts())
        nodes.push_back(
            {layoutKey(l->Title), l->Title,
             l->SharePath.isEmpty() ? QStringLiteral("layout") : QStringLiteral("linklayout")});
    sortNodes(nodes);
    return nodes;
}

std::vector<Node> setListNodes(const SbProject& project)
{
    std::vector<Node> nodes;
    nodes.reserve(project.SetLists().size());
    for (const SetList& list : project.SetLists())
        nodes.push_back({setListKey(list.name), list.name, QStringLiteral("setlist")});
    sortNodes(nodes);
    return nodes;
}

QString nextSongTitle(const SbProject& project)
{
    return defaultSongTitle(project);
}

QString nextLayoutTitle(const SbProject& project)
{
    // Takes the lowest free number, so a gap is filled: with Layout1 and Layout3 present the
    // result is Layout2.
    for (int n = 1;; ++n) {
        const QString t = QStringLiteral("Layout") + QString::number(n);
        if (!project.LayoutExists(t))
            return t;
    }
}

RenameCheck checkRename(const SbProject& project, NodeKind kind, const QString& current,
                        const QString& typed)
{
    if (typed.isEmpty() || kind == NodeKind::SongsGroup || kind == NodeKind::LayoutsGroup ||
        kind == NodeKind::SetListsGroup || kind == NodeKind::None)
        return {RenameOutcome::Refused, {}};
    // Tested before the title checks, so that leaving the name as it was does not count as a clash
    // with the object's own title.
    if (typed == current)
        return {RenameOutcome::Unchanged, {}};
    if (kind == NodeKind::SetList) {
        const Result<QString> name = setlist::checkName(project.SetLists(), typed,
                                                        setlist::find(project.SetLists(), current));
        if (!name)
            return {RenameOutcome::Rejected, name.error()};
        return {RenameOutcome::Accepted, {}};
    }
    if (const Result<void> title = checkNewTitle(project, kind, typed); !title)
        return {RenameOutcome::Rejected, title.error()};
    return {RenameOutcome::Accepted, {}};
}

void applyRename(SbProject& project, NodeKind kind, const QString& current, const QString& typed)
{
    if (kind == NodeKind::Song) {
        if (const SongPtr s = project.Song(current))
            s->setTitle(typed);
    } else if (kind == NodeKind::Layout) {
        if (const LayoutPtr l = project.Layout(current))
            l->Title = typed;
    } else if (kind == NodeKind::Project) {
        project.setTitle(typed);
    } else if (kind == NodeKind::SetList) {
        const int at = setlist::find(project.SetLists(), current);
        // A negative position means no such list. It must not reach the size_t cast below, which
        // would turn it into a huge index.
        if (at >= 0) {
            std::vector<SetList> lists = project.SetLists();
            lists[size_t(at)].name = typed;
            project.setSetLists(std::move(lists));
        }
    }
    project.Changed = true;
}

LayoutPtr firstLayout(const SbProject& project)
{
    // front on an empty list is undefined, so a project without layouts gives null, which callers
    // must expect.
    return project.LayoutCount() > 0 ? project.Layouts().front() : nullptr;
}

Result<void> checkNewTitle(const SbProject& project, NodeKind kind, const QString& title)
{
    // Every kind other than Song and Layout is checked as the project's title, so set lists must
    // not come here; checkRename sends them to setlist::checkName instead.
    const TitledObject object = kind == NodeKind::Song     ? TitledObject::Song
                                : kind == NodeKind::Layout ? TitledObject::Layout
                                                           : TitledObject::Project;
    const TitleCheck check = checkTitle(project, object, title);
    if (check.fault == TitleFault::Empty)
        return Failure{trc("ProjectTree", "Please enter a title.")};
    if (check.fault == TitleFault::Taken)
        return Failure{object == TitledObject::Layout
                           ? trc("ProjectTree", "This layout already exists.")
                           : trc("ProjectTree", "This song already exists.")};
    if (!check.message.isEmpty())
        return Failure{check.message};
    return {};
}

namespace {

// Renames every object after the first whose title matches an earlier one, ignoring
// case; title and setTitle reach the object's title. Each repeated title remembers
// the last number it was given, so a title used n times costs n steps, not n * n:
// a candidate is passed over only when some title already holds it, and each such
// title is passed over once.
template <typename List, typename Get, typename Set>
void uniquify(List& list, Get title, Set setTitle, const QString& kindWord, QStringList& report)
{
    QSet<QString> seen;
    seen.reserve(qsizetype(list.size()));
    // Holds all the titles, later ones included, so a new number never takes a title that a later
    // object already has. For "Song", "song", "Song (2)" the second becomes "song (3)" and the
    // third is kept.
    for (auto& obj : list)
        seen.insert(title(obj).toCaseFolded());
    QSet<QString> used;
    used.reserve(qsizetype(list.size()));
    QHash<QString, int> lastNumber; // by case-folded title
    for (auto& obj : list) {
        const QString t = title(obj);
        const QString folded = t.toCaseFolded();
        // used holds only titles already passed, which lets the first holder keep its title.
        if (!used.contains(folded)) {
            used.insert(folded);
            continue;
        }
        int& n = lastNumber[folded];
        // A new hash entry starts at 0; raising it to 1 makes 2 the first number tried.
        if (n < 2)
            n = 1;
        QString fresh, freshFolded;
        do {
            fresh = t + QStringLiteral(" (") + QString::number(++n) + QLatin1Char(')');
            freshFolded = fresh.toCaseFolded();
        } while (seen.contains(freshFolded));
        seen.insert(freshFolded);
        used.insert(freshFolded);
        setTitle(obj, fresh);
        // All three values go into one arg call, so a title containing "%3" is not taken for a
        // placeholder.
        report << trc("ProjectTree", "%1 '%2' was renamed to '%3'.").arg(kindWord, t, fresh);
    }
}

} // namespace

QStringList makeTitlesUnique(SbProject& project)
{
    QStringList report;
    // This copies pointers, not songs, so the new titles reach the project's own objects.
    auto songs = project.Songs();
    uniquify(
        songs, [](const SongPtr& s) { return s->Title(); },
        [](const SongPtr& s, const QString& t) { s->setTitle(t); }, trc("ProjectTree", "Song"),
        report);
    auto layouts = project.Layouts();
    uniquify(
        layouts, [](const LayoutPtr& l) { return l->Title; },
        [](const LayoutPtr& l, const QString& t) { l->Title = t; }, trc("ProjectTree", "Layout"),
        report);
    if (!project.SetLists().empty()) {
        std::vector<SetList> lists = project.SetLists();
        // Set lists are values, so a renamed copy has to be put back; the report's size tells
        // whether anything was renamed.
        const qsizetype before = report.size();
        uniquify(
            lists, [](const SetList& l) { return l.name; },
            [](SetList& l, const QString& t) { l.name = t; }, trc("ProjectTree", "Set list"),
            report);
        if (report.size() != before)
            project.setSetLists(std::move(lists));
    }
    if (!report.isEmpty())
        project.Changed = true;
    return report;
}

} // namespace projecttree
