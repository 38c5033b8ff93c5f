// Command line, mail link, contact links and help topic lookup.
#include "base/AppInfo.h"
#include "base/HelpTopics.h"
#include "base/UserInteraction.h"
#include "shell/CommandLine.h"
#include "shell/ContactLinks.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CommandLineCase
{
    const char* name;
    // The arguments as the program gets them, already split at spaces by the caller and without
    // the program's own name.
    QStringList args;
    // The arguments joined with one space between neighbours, quotes left in.
    const char* text;
    // The start file: the text less at most one quote at each end.
    const char* file;
};

// ctest shows the case by its name, not as a byte dump.
void PrintTo(const CommandLineCase& c, std::ostream* os)
{
    *os << c.name;
}

// The whole command line counts as one file name, so a path typed without quotes survives its
// spaces. The two ends are treated separately: a quote at one end goes even without a partner, and
// of two quotes at an end one stays. A lone quote is both first and last character and must leave
// an empty name.
const CommandLineCase kCommandLines[] = {
    {"None", {}, "", ""},
    {"PlainPath", {"/home/me/book.sgb"}, "/home/me/book.sgb", "/home/me/book.sgb"},
    {"UnquotedSpacesStayOneFile",
     {"/home/me/My", "Songs.sgb"},
     "/home/me/My Songs.sgb",
     "/home/me/My Songs.sgb"},
    {"QuotedPath",
     {"\"/home/me/My Songs.sgb\""},
     "\"/home/me/My Songs.sgb\"",
     "/home/me/My Songs.sgb"},
    {"QuotesAroundSeveralArguments", {"\"/x/a", "b.sgb\""}, "\"/x/a b.sgb\"", "/x/a b.sgb"},
    {"LeadingQuoteOnly", {"\"/x/a.sgb"}, "\"/x/a.sgb", "/x/a.sgb"},
    {"TrailingQuoteOnly", {"/x/a.sgb\""}, "/x/a.sgb\"", "/x/a.sgb"},
    {"OnlyOneQuoteRemovedEachSide", {"\"\"/x/a.sgb\"\""}, "\"\"/x/a.sgb\"\"", "\"/x/a.sgb\""},
    {"LoneQuote", {"\""}, "\"", ""},
    {"EmptyArgumentKeepsItsSpace", {"a", "", "b"}, "a  b", "a  b"},
};

class CommandLine : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLine, Table)
{
    const CommandLineCase& c = GetParam();
    // The joined text feeds the second step, so a row checks both functions in the order they are
    // used.
    const QString text = CommandLineText(c.args);
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    EXPECT_EQ(StartFileFromCommandLine(text), QString::fromUtf8(c.file));
}

INSTANTIATE_TEST_SUITE_P(Shell, CommandLine, ::testing::ValuesIn(kCommandLines),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

TEST(Mailto, BuildsLinkAsDescribed)
{
    EXPECT_EQ(BuildMailto("a@b.example", "", ""), QStringLiteral("mailto:a@b.example"));
    // An address that already has the scheme, in whatever case, gets no second one and keeps its
    // spelling.
    EXPECT_EQ(BuildMailto("MailTo:a@b.example", "", ""), QStringLiteral("MailTo:a@b.example"));
    EXPECT_EQ(BuildMailto("a@b.example", "Cantorelle 2.1.6", ""),
              QStringLiteral("mailto:a@b.example?subject=Cantorelle%202.1.6"));
    // Whichever field comes first takes the "?"; "&" appears only between subject and body.
    EXPECT_EQ(BuildMailto("a@b.example", "", "Hi"), QStringLiteral("mailto:a@b.example?body=Hi"));
    EXPECT_EQ(BuildMailto("a@b.example", "S", "B"),
              QStringLiteral("mailto:a@b.example?subject=S&body=B"));
    // Characters that would end the subject early are encoded.
    EXPECT_EQ(BuildMailto("a@b.example", "x&body=y?", ""),
              QStringLiteral("mailto:a@b.example?subject=x%26body%3Dy%3F"));
}

TEST(ContactLinks, EmailOpensAMessageWithTitleAndVersion)
{
    ScriptedInteraction ui;
    QUrl opened;
    // Stands in for the desktop: it records the link and reports success, so no message may
    // follow.
    EmailSupport(ui, [&](const QUrl& url) {
        opened = url;
        return true;
    });
    EXPECT_EQ(opened.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opened.path(), AppInfo::SupportMail());
    // The query is compared decoded, so the space in the subject appears as a space and not as
    // %20.
    EXPECT_EQ(opened.query(QUrl::FullyDecoded),
              QStringLiteral("subject=Cantorelle ") + AppInfo::VersionText());
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ContactLinks, DesktopFailureShowsContactDetails)
{
    ScriptedInteraction ui;
    VisitWebSite(ui, [](const QUrl&) { return false; });
    // Stops the test here if there is no message, since the next lines index into the list.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, UserInteraction::Icon::Warning);
    EXPECT_TRUE(ui.messages[0].text.startsWith(
        QStringLiteral("Cantorelle was unable to perform the requested function.\n")));
    EXPECT_TRUE(ui.messages[0].text.contains(AppInfo::PostalContact()));
}

TEST(AppInfo, VersionIsThreePartNumber)
{
    // The number is written out on purpose as a literal, so it has to be changed together with the
    // program's version.
    EXPECT_EQ(AppInfo::VersionText(), QStringLiteral("2.1.6"));
}

TEST(HelpTopics, EveryContextNumberHasATopic)
{
    ASSERT_EQ(HelpContextNumbers().size(), 13u);
    for (int context : HelpContextNumbers()) {
        const Result<QString> topic = FindHelpTopic(context);
        // The topic is a file path only on success, so a failed lookup must end the test before it
        // is read.
        ASSERT_TRUE(topic.ok()) << topic.error().toStdString();
        const QByteArray html = testsupport::readFile(*topic);
        EXPECT_TRUE(html.contains("<h1>")) << context;
        // A size in bytes, markup included, that a topic with little more than a heading would not
        // reach.
        EXPECT_GT(html.size(), 600) << "topic " << context << " has little to say";
    }
}

TEST(HelpTopics, FailuresDescribeTheProblem)
{
    const Result<QString> unknown = FindHelpTopic(4242);
    EXPECT_FALSE(unknown.ok());
    EXPECT_TRUE(unknown.error().contains(QStringLiteral("4242")));

    // The folder exists but its child "missing" does not, so the error has to name the path that
    // was asked for.
    QTemporaryDir empty;
    const Result<QString> noFolder = FindHelpTopic(1000, empty.filePath(QStringLiteral("missing")));
    EXPECT_FALSE(noFolder.ok());
    EXPECT_TRUE(noFolder.error().contains(QStringLiteral("missing")));
}
