/*
 * Tests OlRecent from the shortening of captions to the stored list and the menu actions it
 * drives. The list tests seed numbered keys in the settings store, open a list on the same
 * section, add paths, then compare what the list holds with what a freshly opened store returns.
 * The menu tests reuse that setup and hand the list five hidden actions. Their shared helper sets
 * the entry count and the actions first and the section name last, and the entries are expected
 * right after it.
 */
#include "base/Settings.h"
#include "shell/OlRecent.h"
#include "support/SettingsSandbox.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct AbbreviateCase
{
    const char* name;
    const char* path;
    const char* expected;
};

// ctest shows the case by its name, not as a byte dump.
void PrintTo(const AbbreviateCase& c, std::ostream* os)
{
    *os << c.name;
}

// A path of up to 30 characters is kept whole. A longer one loses leading folders until the rest
// fits behind "..": "..\Songbooks\Church\Sunday.sgb" is 2 + 10 + 7 + 11 = 30. Where even the file
// name is too long, or there is no separator, the result is ".." and the last 25 characters, 27 in
// all.
const AbbreviateCase kAbbreviate[] = {
    {"ShortStaysWhole", R"(D:\Songbooks\Christmas.sgb)", R"(D:\Songbooks\Christmas.sgb)"},
    {"OneStep", R"(C:\My Documents\Songbooks\Church\Sunday.sgb)",
     R"(..\Songbooks\Church\Sunday.sgb)"},
    {"TwoStepsSkipPrefixBackslash", R"(C:\Data\A very long songbook file name for tests.sgb)",
     "..k file name for tests.sgb"},
    {"ExactlyThirty", "123456789012345678901234567890", "123456789012345678901234567890"},
    {"NoSeparatorKeepsLast25", "a_very_long_file_name_without_any_folder.sgb",
     "..me_without_any_folder.sgb"},
    {"SlashPaths", "/home/singer/Songbooks/Church/Sunday.sgb", "../Songbooks/Church/Sunday.sgb"},
};

class Abbreviate : public ::testing::TestWithParam<AbbreviateCase>
{
};

TEST_P(Abbreviate, Table)
{
    const AbbreviateCase& c = GetParam();
    const QString result = OlRecent::Abbreviate(QString::fromUtf8(c.path));
    EXPECT_EQ(result, QString::fromUtf8(c.expected));
    // Checks the limit itself, so a new row whose expected text is too long fails even if the
    // function agrees with it.
    EXPECT_LE(result.size(), 30);
}

// gtest wants these names unique and made of letters, digits and underscores, so a new row's name
// has to keep to that.
INSTANTIATE_TEST_SUITE_P(OlRecent, Abbreviate, ::testing::ValuesIn(kAbbreviate),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

const QString kSection = QStringLiteral("Recent songbooks");

class RecentList : public ::testing::Test
{
protected:
    // Writes Recent1, Recent2 and so on in the order given. Keys count from 1 while FileName()
    // counts from 0. Keys past the end of entries are not written.
    void store(const QStringList& entries)
    {
        auto s = OpenSettingsStore();
        for (int i = 0; i < entries.size(); ++i)
            s->setValue(kSection + QLatin1String("/Recent") + QString::number(i + 1), entries[i]);
    }
    // Opens the store anew on each call, so the value is what was written and not what a list has
    // in memory. A missing key and an empty value both come back as an empty string.
    QString stored(int number) const
    {
        return OpenSettingsStore()
            ->value(kSection + QLatin1String("/Recent") + QString::number(number))
            .toString();
    }
    void open(OlRecent& recent, const QList<QAction*>& menu = {})
    {
        recent.setMenuCount(4);
        if (!menu.isEmpty())
            recent.setMenuForm(menu);
        recent.setName(kSection);
    }
    QStringList entries(const OlRecent& recent) const
    {
        QStringList out;
        for (int i = 0; i < recent.MenuCount(); ++i)
            out << recent.FileName(i);
        return out;
    }

    // gtest builds a new fixture for each test, so a new sandbox is in place before the body calls
    // store() or opens a list.
    SettingsSandbox sandbox;
};

TEST_F(RecentList, LoadsMissingKeysAsEmpty)
{
    store({QStringLiteral("/a.sgb"), QStringLiteral("/b.sgb")});
    OlRecent recent;
    open(recent);
    EXPECT_EQ(entries(recent), (QStringList{"/a.sgb", "/b.sgb", "", ""}));
    EXPECT_EQ(recent.FileName(4), QString()); // the spare slot is never filled
}

TEST_F(RecentList, AddingAListedPathMovesItToTheFront)
{
    store({"/0.sgb", "/1.sgb", "/2.sgb", "/3.sgb"});
    OlRecent recent;
    open(recent);
    // The path moves from index 2 to 0, the two above it shift down by one, and "/3.sgb" below it
    // stays where it was.
    recent.AddRecent(QStringLiteral("/2.sgb"));
    EXPECT_EQ(entries(recent), (QStringList{"/2.sgb", "/0.sgb", "/1.sgb", "/3.sgb"}));
    EXPECT_EQ(stored(1), QStringLiteral("/2.sgb"));
    EXPECT_EQ(stored(4), QStringLiteral("/3.sgb"));
}

TEST_F(RecentList, AddingAFifthPathDropsTheOldest)
{
    store({"/0.sgb", "/1.sgb", "/2.sgb", "/3.sgb"});
    OlRecent recent;
    open(recent);
    recent.AddRecent(QStringLiteral("/new.sgb"));
    EXPECT_EQ(entries(recent), (QStringList{"/new.sgb", "/0.sgb", "/1.sgb", "/2.sgb"}));
    EXPECT_EQ(stored(4), QStringLiteral("/2.sgb"));

    // A second list reading the same store sees the same entries.
    OlRecent reader;
    open(reader);
    EXPECT_EQ(entries(reader), entries(recent));
}

TEST_F(RecentList, PathsDifferingOnlyInCaseAreTwoEntries)
{
    OlRecent recent;
    open(recent);
    recent.AddRecent(QStringLiteral("/Songs/Book.sgb"));
    recent.AddRecent(QStringLiteral("/songs/book.sgb"));
    EXPECT_EQ(entries(recent), (QStringList{"/songs/book.sgb", "/Songs/Book.sgb", "", ""}));
    EXPECT_EQ(stored(3), QString()); // empty entries are written too
    // stored(3) would be empty for a missing key as well, so this is the check that the key was
    // written.
    EXPECT_TRUE(OpenSettingsStore()->contains(kSection + QLatin1String("/Recent3")));
}

TEST_F(RecentList, ARelativePathIsStoredAbsolute)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    OlRecent recent;
    open(recent);
    recent.AddRecent(QStringLiteral("book.sgb"));
    // "sub" is never created, so "./sub/../" has to be resolved from the text of the path alone.
    recent.AddRecent(QStringLiteral("./sub/../other.sgb"));
    // The working directory belongs to the whole process, so it is put back before the checks.
    QDir::setCurrent(before);
    const QString root = dir.path();
    EXPECT_EQ(entries(recent), (QStringList{root + "/other.sgb", root + "/book.sgb", "", ""}));
    EXPECT_EQ(stored(2), root + "/book.sgb");
    recent.AddRecent(QString()); // nothing to remember
    EXPECT_EQ(recent.FileName(0), root + "/other.sgb");
}

class RecentMenu : public RecentList
{
protected:
    // Four actions for the entries and a fifth as the separator. They start hidden, so one found
    // visible was shown by the list.
    RecentMenu()
    {
        for (int i = 0; i < 5; ++i) {
            actions.push_back(std::make_unique<QAction>(QStringLiteral("Recent")));
            actions.back()->setVisible(false);
            menu << actions.back().get();
        }
        menu.last()->setSeparator(true);
    }
    // Owns the actions; menu holds plain pointers to the same objects in the same order.
    std::vector<std::unique_ptr<QAction>> actions;
    QList<QAction*> menu;
};

TEST_F(RecentMenu, EmptyListShowsNothing)
{
    OlRecent recent;
    open(recent, menu);
    for (QAction* a : menu)
        EXPECT_FALSE(a->isVisible());
}

TEST_F(RecentMenu, EntriesShowNumberedAbbreviatedCaptions)
{
    store({"/a.sgb", R"(C:\My Documents\Songbooks\Church\Sunday.sgb)"});
    OlRecent recent;
    open(recent, menu);
    EXPECT_EQ(menu[0]->text(), QStringLiteral("&1 /a.sgb"));
    EXPECT_EQ(menu[1]->text(), QStringLiteral(R"(&2 ..\Songbooks\Church\Sunday.sgb)"));
    EXPECT_TRUE(menu[0]->isVisible());
    EXPECT_TRUE(menu[1]->isVisible());
    EXPECT_FALSE(menu[2]->isVisible());
    EXPECT_TRUE(menu[4]->isVisible()); // the separator

    // The long path moves from number 2 to 3, so its caption is rebuilt and the third action,
    // hidden until now, has to appear.
    recent.AddRecent(QStringLiteral("/b.sgb"));
    EXPECT_EQ(menu[0]->text(), QStringLiteral("&1 /b.sgb"));
    EXPECT_EQ(menu[2]->text(), QStringLiteral(R"(&3 ..\Songbooks\Church\Sunday.sgb)"));
    EXPECT_TRUE(menu[2]->isVisible());
}
