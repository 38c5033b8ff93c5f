#include "model/SbProject.h"

#include <gtest/gtest.h>

TEST(ProjectModel, RenamingDragsHeadingOnlyWhileEqual)
{
    SbProject p;
    p.setTitle(QStringLiteral("Hymns"));
    EXPECT_EQ(p.tTOCHeading, QStringLiteral("Hymns"));
    p.tTOCHeading = QStringLiteral("Contents");
    p.setTitle(QStringLiteral("Carols"));
    EXPECT_EQ(p.tTOCHeading, QStringLiteral("Contents"));
}

TEST(ProjectModel, TextAndWorkingCopyRules)
{
    SbSong s;
    s.setText(QStringLiteral("a"));
    s.setEditText(QStringLiteral("b"));
    s.setText(QStringLiteral("a")); // same value: working copy survives
    EXPECT_EQ(s.EditText(), QStringLiteral("b"));
    s.setCopyright(QStringLiteral("c"));
    s.setEditCopyright(QStringLiteral("d"));
    s.setCopyright(QStringLiteral("c")); // same value still overwrites
    EXPECT_EQ(s.EditCopyright(), QStringLiteral("c"));
    s.setEditText(QStringLiteral("e"));
    s.Update();
    EXPECT_EQ(s.Text(), QStringLiteral("e"));
}

TEST(ProjectModel, LookupByTitleAndPosition)
{
    SbProject p;
    for (const char* t : {"12", "Amazing", "Amazing"}) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(QString::fromLatin1(t));
        p.AddNewSong(s);
    }
    EXPECT_EQ(p.Song(QStringLiteral("12"))->SongIndex(), 1); // digits are a title
    EXPECT_EQ(p.Song(QStringLiteral("Amazing"))->SongIndex(), 2); // first of two
    EXPECT_FALSE(p.SongExists(QStringLiteral("amazing")));
    p.RemoveSong(QStringLiteral("Amazing"));
    ASSERT_EQ(p.SongCount(), 2);
    EXPECT_EQ(p.Song(0)->SongIndex(), 1);
    EXPECT_EQ(p.Song(1)->SongIndex(), 3); // removal renumbers nothing
}
