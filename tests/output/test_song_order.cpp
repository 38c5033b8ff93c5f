/*
 * Checks how a song order is built, changed and put into effect on a project. An Order lists
 * positions in the original song list: the entry at place k names the song that ends up there.
 * Moves and sorts change that list only, and apply() then rearranges the project's songs to match.
 */
#include "model/ProjectBuilder.h"
#include "output/SongOrder.h"

#include <gtest/gtest.h>

using namespace songorder;

namespace {

QStringList titlesIn(const Order& order, const QStringList& titles)
{
    QStringList out;
    for (int p : order)
        out << titles.at(p);
    return out;
}

TEST(SongOrder, MovesStopAtTheEnds)
{
    const struct
    {
        const char* name;
        int count, current;
        bool up;
        Order expected;
        int expectedCurrent;
    } cases[] = {
        {"UpMiddle", 3, 1, true, {1, 0, 2}, 0},    {"UpFirst", 3, 0, true, {0, 1, 2}, 0},
        {"DownMiddle", 3, 1, false, {0, 2, 1}, 2}, {"DownLast", 3, 2, false, {0, 1, 2}, 2},
        {"OneSongUp", 1, 0, true, {0}, 0},         {"OneSongDown", 1, 0, false, {0}, 0},
        {"NoSongs", 0, 0, false, {}, 0},
    };
    for (const auto& c : cases) {
        Order order = identity(c.count);
        int current = c.current;
        const bool moved = c.up ? moveUp(order, current) : moveDown(order, current);
        // The return value must say whether anything moved: UpFirst leaves {0, 1, 2} as it was and
        // gives false, UpMiddle makes it {1, 0, 2} and gives true.
        EXPECT_EQ(moved, order != identity(c.count)) << c.name;
        EXPECT_EQ(order, c.expected) << c.name;
        EXPECT_EQ(current, c.expectedCurrent) << c.name;
    }
}

TEST(SongOrder, SortsByCharacterCode)
{
    const QStringList titles = {QStringLiteral("Zion"), QStringLiteral("amazing"),
                                QStringLiteral("Abide")};
    Order order = identity(3);
    sortByTitle(order, titles, true);
    EXPECT_EQ(titlesIn(order, titles), QStringList({QStringLiteral("Abide"), QStringLiteral("Zion"),
                                                    QStringLiteral("amazing")}));
    sortByTitle(order, titles, false);
    EXPECT_EQ(
        titlesIn(order, titles),
        QStringList({QStringLiteral("amazing"), QStringLiteral("Zion"), QStringLiteral("Abide")}));
}

TEST(SongOrder, ApplyReordersRenumbersAndKeepsTwins)
{
    SbProject project;
    for (const char* t : {"B", "A", "B", "C"})
        project.AddNewSong(testsupport::makeSong(QString::fromLatin1(t)));
    const SongPtr firstB = project.Song(0);
    const SongPtr secondB = project.Song(2);
    QStringList titles;
    for (const SongPtr& s : project.Songs())
        titles << s->Title();
    Order order = identity(4);
    // B, A, B, C sorts to {1, 0, 2, 3}. Equal titles keep their order, so the first B goes to
    // place 1 and the second to place 2.
    sortByTitle(order, titles, true);
    ASSERT_TRUE(songorder::apply(project, order));
    EXPECT_TRUE(project.Changed);
    ASSERT_EQ(project.SongCount(), 4);
    EXPECT_EQ(project.Song(1), firstB);
    EXPECT_EQ(project.Song(2), secondB);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(project.Song(k)->SongIndex(), k + 1);

    project.Changed = false;
    // The first list repeats 1 and lacks 2, the second is too short for four songs. Both must be
    // refused with the project left as it is.
    EXPECT_FALSE(songorder::apply(project, {0, 1, 1, 3}));
    EXPECT_FALSE(songorder::apply(project, {0, 1, 2}));
    EXPECT_FALSE(project.Changed);
    EXPECT_EQ(project.Song(1), firstB);
}

} // namespace
