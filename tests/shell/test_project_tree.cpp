// The project tree's rules: node order, default names, renames and repeated titles.
#include "model/ProjectBuilder.h"
#include "shell/ProjectTree.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pt = projecttree;
using testsupport::makeLayout;
using testsupport::makeSong;

namespace {

// Builds an unsaved project with the titles in the order given. Repeated titles are let through,
// which the tests of makeTitlesUnique rely on.
SbProject projectWith(const QStringList& songs, const QStringList& layouts)
{
    SbProject p;
    for (const QString& s : songs)
        p.AddNewSong(makeSong(s));
    for (const QString& l : layouts)
        p.AddNewLayout(makeLayout(l));
    return p;
}

TEST(ProjectTree, NodesAreSortedWithKeysAndImages)
{
    SbProject p =
        projectWith({QStringLiteral("b song"), QStringLiteral("Amazing"), QStringLiteral("Bach")},
                    {QStringLiteral("Zed"), QStringLiteral("alpha")});
    // A share path is what turns the node's image from song into linksong.
    p.Song(QStringLiteral("Bach"))->SharePath = QStringLiteral("/x.sgb\u20ACBach");
    // Sorting ignores case and compares the space as a character: "b song" comes before "Bach"
    // because a space sorts ahead of "a". A case-sensitive sort would put "Bach" first.
    const auto songs = pt::songNodes(p);
    ASSERT_EQ(songs.size(), 3u);
    EXPECT_EQ(songs[0].text, QStringLiteral("Amazing"));
    EXPECT_EQ(songs[1].text, QStringLiteral("b song"));
    EXPECT_EQ(songs[2].key, QStringLiteral("SONG_Bach"));
    EXPECT_EQ(songs[2].image, QStringLiteral("linksong"));
    EXPECT_EQ(songs[0].image, QStringLiteral("song"));
    const auto layouts = pt::layoutNodes(p);
    EXPECT_EQ(layouts[0].key, QStringLiteral("LAYOUT_alpha"));
    EXPECT_EQ(layouts[0].image, QStringLiteral("layout"));
    EXPECT_EQ(pt::titleOfKey(QStringLiteral("LAYOUT_alpha")), QStringLiteral("alpha"));
    // Only the first prefix is removed, so a title that itself begins with SONG_ survives the trip
    // through its key.
    EXPECT_EQ(pt::titleOfKey(QStringLiteral("SONG_SONG_x")), QStringLiteral("SONG_x"));
}

TEST(ProjectTree, DefaultNamesForNewSongsIgnoreCaseButLayoutsDoNot)
{
    // The lower-case titles are the point: "song1" blocks Song1, so the next is Song2, while
    // "layout1" does not block Layout1.
    const SbProject p = projectWith({QStringLiteral("song1")}, {QStringLiteral("layout1")});
    EXPECT_EQ(pt::nextSongTitle(p), QStringLiteral("Song2"));
    EXPECT_EQ(pt::nextLayoutTitle(p), QStringLiteral("Layout1"));
    const SbProject empty;
    EXPECT_EQ(pt::nextSongTitle(empty), QStringLiteral("Song1"));
}

// One attempt to rename a node: current is the title it has, typed is what the user entered. The
// message is empty except where the outcome is Rejected.
struct RenameCase
{
    const char* name;
    NodeKind kind;
    const char* current;
    const char* typed;
    pt::RenameOutcome outcome;
    const char* message;
};
// gtest finds this by argument type and prints the row's name in failures instead of the raw bytes
// of the struct.
void PrintTo(const RenameCase& c, std::ostream* os)
{
    *os << c.name;
}

// Refused ends the rename without a word, while Rejected explains itself. Clashes are looked for
// within one kind only, so a song may take the title Layout1. A layout retyped in another case
// clashes with its own title.
const RenameCase kRenames[] = {
    {"EmptyRefusedSilently", NodeKind::Song, "Amazing", "", pt::RenameOutcome::Refused, ""},
    {"GroupNodeRefused", NodeKind::SongsGroup, "Songs", "Tunes", pt::RenameOutcome::Refused, ""},
    {"SameTextDoesNothing", NodeKind::Layout, "Layout1", "Layout1", pt::RenameOutcome::Unchanged,
     ""},
    {"OwnTitleInOtherCaseIsTaken", NodeKind::Layout, "Layout1", "layout1",
     pt::RenameOutcome::Rejected, "This layout already exists."},
    {"OtherSongTitleIgnoringCase", NodeKind::Song, "Amazing", "GRACE", pt::RenameOutcome::Rejected,
     "This song already exists."},
    {"SongMayTakeALayoutTitle", NodeKind::Song, "Amazing", "Layout1", pt::RenameOutcome::Accepted,
     ""},
    {"NewSongTitle", NodeKind::Song, "Amazing", "Amazing Grace", pt::RenameOutcome::Accepted, ""},
    {"ProjectTitle", NodeKind::Project, "My Songbook", "Sunday", pt::RenameOutcome::Accepted, ""},
};

// Empty because it only carries the parameter; the project is built afresh in the test body.
class RenameRules : public ::testing::TestWithParam<RenameCase>
{
};

TEST_P(RenameRules, Outcome)
{
    const RenameCase& c = GetParam();
    // The rows depend on these titles: GRACE clashes with the second song, and Layout1 is there to
    // be shared with a song.
    const SbProject p = projectWith({QStringLiteral("Amazing"), QStringLiteral("Grace")},
                                    {QStringLiteral("Layout1"), QStringLiteral("Folk")});
    const pt::RenameCheck r =
        pt::checkRename(p, c.kind, QString::fromUtf8(c.current), QString::fromUtf8(c.typed));
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.message, QString::fromUtf8(c.message));
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RenameRules, ::testing::ValuesIn(kRenames),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ProjectTree, TitlesTheFileCannotHoldAreRefusedWithTheCharacterNamed)
{
    const SbProject p = projectWith({QStringLiteral("Amazing")}, {});
    const pt::RenameCheck r =
        pt::checkRename(p, NodeKind::Song, QStringLiteral("Amazing"), QStringLiteral("Ж"));
    // Ж is code point U+0416. The message gives it in that form, so the user can tell which
    // character the file cannot hold.
    EXPECT_EQ(r.outcome, pt::RenameOutcome::Rejected);
    EXPECT_TRUE(r.message.contains(QStringLiteral("U+0416"))) << r.message.toStdString();
    // The result tests true when the title may be used; otherwise error() holds the text to show.
    EXPECT_FALSE(pt::checkNewTitle(p, NodeKind::Layout, QStringLiteral("Ж")));
    EXPECT_EQ(pt::checkNewTitle(p, NodeKind::Song, QStringLiteral("amazing")).error(),
              QStringLiteral("This song already exists."));
    EXPECT_TRUE(pt::checkNewTitle(p, NodeKind::Song, QStringLiteral("New")));
}

TEST(ProjectTree, ApplyRenameChangesTheObjectAndMarksTheProject)
{
    SbProject p = projectWith({QStringLiteral("Amazing")}, {QStringLiteral("Layout1")});
    pt::applyRename(p, NodeKind::Layout, QStringLiteral("Layout1"), QStringLiteral("Folk"));
    EXPECT_TRUE(p.LayoutExists(QStringLiteral("Folk")));
    // Building a project with projectWith leaves Changed false, so the flag seen here comes from
    // the rename.
    EXPECT_TRUE(p.Changed);
    pt::applyRename(p, NodeKind::Song, QStringLiteral("Amazing"), QStringLiteral("Grace"));
    EXPECT_TRUE(p.SongExists(QStringLiteral("Grace")));
    pt::applyRename(p, NodeKind::Project, QStringLiteral("My Songbook"), QStringLiteral("Hymns"));
    EXPECT_EQ(p.Title(), QStringLiteral("Hymns"));
}

TEST(ProjectTree, RepeatedTitlesAreRenamedSoNoneIsLost)
{
    SbProject p = projectWith({QStringLiteral("Grace"), QStringLiteral("grace"),
                               QStringLiteral("Grace (2)"), QStringLiteral("Other")},
                              {QStringLiteral("L"), QStringLiteral("L")});
    // The first "Grace" keeps its title. The second song clashes with it ignoring case, finds (2)
    // taken by the third song and becomes "grace (3)", in its own spelling. With the second layout
    // "L" that makes two lines of report.
    const QStringList report = pt::makeTitlesUnique(p);
    ASSERT_EQ(report.size(), 2);
    EXPECT_EQ(p.Songs()[0]->Title(), QStringLiteral("Grace"));
    EXPECT_EQ(p.Songs()[1]->Title(), QStringLiteral("grace (3)"));
    EXPECT_EQ(p.Songs()[2]->Title(), QStringLiteral("Grace (2)"));
    EXPECT_EQ(p.Layouts()[1]->Title, QStringLiteral("L (2)"));
    EXPECT_EQ(report[0], QStringLiteral("Song 'grace' was renamed to 'grace (3)'."));
    EXPECT_TRUE(p.Changed);

    // Many repeats are numbered in turn, passing over numbers already taken.
    QStringList same(6, QStringLiteral("Same"));
    // Seven songs now: Same, same (3), then five more called Same. Those five take 2, 4, 5, 6 and
    // 7, since 3 is taken in any case of letters, and the songs keep their places.
    same.insert(1, QStringLiteral("same (3)"));
    SbProject many = projectWith(same, {});
    EXPECT_EQ(pt::makeTitlesUnique(many).size(), 5);
    QStringList titles;
    for (const SongPtr& s : many.Songs())
        titles << s->Title();
    EXPECT_EQ(titles, (QStringList{"Same", "same (3)", "Same (2)", "Same (4)", "Same (5)",
                                   "Same (6)", "Same (7)"}));

    // A song and a layout without repeats: nothing is reported, and the project must not be marked
    // as changed merely for being checked.
    SbProject clean = projectWith({QStringLiteral("A")}, {QStringLiteral("L")});
    EXPECT_TRUE(pt::makeTitlesUnique(clean).isEmpty());
    EXPECT_FALSE(clean.Changed);
}

} // namespace

// Set lists have nodes of their own, sorted by name; renaming one follows the set
// list rules (unique ignoring case, the list itself may change case), and a file
// whose set lists repeat a name has the later ones renamed as songs are.
TEST(ProjectTree, SetListNodesRenamesAndRepeatedNames)
{
    SbProject p = projectWith({QStringLiteral("A")}, {});
    // Only Sunday has an entry, which lets the end of the test show that a rename keeps the
    // contents of a list.
    p.setSetLists({{QStringLiteral("Sunday"), {{p.Song(0), 0, -1}}, {}},
                   {QStringLiteral("advent"), {}, {}},
                   {QStringLiteral("SUNDAY"), {}, {}}});
    const QStringList report = pt::makeTitlesUnique(p);
    EXPECT_EQ(report, QStringList{"Set list 'SUNDAY' was renamed to 'SUNDAY (2)'."});
    // The nodes come out as advent, Sunday, SUNDAY (2), while the project itself keeps its lists
    // in the order they were set.
    const auto nodes = pt::setListNodes(p);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].key, QStringLiteral("SETLIST_advent"));
    EXPECT_EQ(nodes[2].text, QStringLiteral("SUNDAY (2)"));
    EXPECT_EQ(nodes[0].image, QStringLiteral("setlist"));
    EXPECT_EQ(nodeKindOfKey(nodes[0].key), NodeKind::SetList);
    EXPECT_EQ(nodeKindOfKey(pt::setListsKey()), NodeKind::SetListsGroup);
    EXPECT_EQ(pt::titleOfKey(nodes[1].key), QStringLiteral("Sunday"));

    using O = pt::RenameOutcome;
    const QString sunday = QStringLiteral("Sunday");
    // "Advent" differs from the existing "advent" only in case, so it is taken. The next check
    // changes only the case of the list's own name, which is accepted here although a layout would
    // be rejected.
    EXPECT_EQ(pt::checkRename(p, NodeKind::SetList, sunday, QStringLiteral("Advent")).outcome,
              O::Rejected);
    EXPECT_EQ(pt::checkRename(p, NodeKind::SetList, sunday, QStringLiteral("sunday")).outcome,
              O::Accepted);
    EXPECT_EQ(pt::checkRename(p, NodeKind::SetListsGroup, QString(), QStringLiteral("x")).outcome,
              O::Refused);
    // The renaming of the repeated list has already marked the project, so the flag is cleared to
    // let the last check speak for applyRename alone.
    p.Changed = false;
    pt::applyRename(p, NodeKind::SetList, sunday, QStringLiteral("Easter"));
    // Index 0 is Sunday's place in the project's own order, not in the sorted nodes, where advent
    // comes first.
    EXPECT_EQ(p.SetLists()[0].name, QStringLiteral("Easter"));
    EXPECT_EQ(p.SetLists()[0].entries.size(), 1u);
    EXPECT_TRUE(p.Changed);
}
