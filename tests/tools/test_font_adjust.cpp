// Font adjustment by format runs, checked against a literal one-character-at-a-time
// walk over the editor's format queries.
#include "chords/Markup.h"
#include "editor/DocumentFormat.h"
#include "editor/Rtf.h"
#include "model/BgrColor.h"
#include "model/SbProject.h"
#include "model/SbSong.h"
#include "tools/FontAdjust.h"
#include "tools/FontAdjustChoices.h"
#include "tools/FontAdjustRun.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace fontadjust;

namespace {

// Colours keep red in the lowest byte and blue in the highest, the reverse of the usual RRGGBB
// order.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;

// The formatting of one piece of test text. The defaults give black, plain Times New Roman 12, so
// a test sets just the attributes it cares about.
struct Look
{
    QString family = QStringLiteral("Times New Roman");
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    uint32_t color = 0;
};

// Sets each attribute explicitly, even when off, so the inserted text takes nothing over from the
// format at the cursor.
void add(QTextCursor& c, const QString& text, const Look& look)
{
    QTextCharFormat f;
    f.setFontFamilies({look.family});
    f.setFontPointSize(look.size);
    f.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(look.italic);
    f.setFontUnderline(look.underline);
    f.setForeground(colorFromBgr(look.color));
    c.insertText(text, f);
}

Look sized(double size)
{
    Look l;
    l.size = size;
    return l;
}

// Every character's attributes as one line of text, so a failure shows where.
QString describe(const QTextDocument& doc)
{
    QString out;
    // characterCount includes the final paragraph separator, which is not text, so it is left out.
    const int length = doc.characterCount() - 1;
    for (int p = 0; p < length; ++p) {
        const QChar ch = doc.characterAt(p);
        if (ch == QChar::ParagraphSeparator) {
            out += QLatin1Char('\n');
            continue;
        }
        // One character can't be mixed, so the fallbacks only matter if a query gives no value.
        // The colour is padded to six hex digits: kRed prints as 0000ff.
        out += QStringLiteral("%1[%2 %3%4%5%6 %7] ")
                   .arg(ch)
                   .arg(docformat::fontName(doc, p, p + 1).value_or(QString()))
                   .arg(docformat::fontSize(doc, p, p + 1).value_or(0))
                   .arg(docformat::bold(doc, p, p + 1).value_or(false) ? u'B' : u'-')
                   .arg(docformat::italic(doc, p, p + 1).value_or(false) ? u'I' : u'-')
                   .arg(docformat::underline(doc, p, p + 1).value_or(false) ? u'U' : u'-')
                   .arg(docformat::color(doc, p, p + 1).value_or(0), 6, 16, QLatin1Char('0'));
    }
    return out;
}

// The walk as a person would do it with the editor: select one character, test it,
// grow the selection while no searched attribute is mixed, change the run, go on.
bool uniformIn(const QTextDocument& d, int a, int b, const FontPatch& find)
{
    // The format queries return an empty optional when a range holds more than one value, so a
    // value present means the range is uniform. Attributes that are not searched may differ: with
    // only underline set, a run goes on across a change to bold.
    return (!find.name || docformat::fontName(d, a, b)) &&
           (!find.size || docformat::fontSize(d, a, b)) &&
           (!find.bold || docformat::bold(d, a, b)) &&
           (!find.italic || docformat::italic(d, a, b)) &&
           (!find.underline || docformat::underline(d, a, b)) &&
           (!find.color || docformat::color(d, a, b));
}

// Tests a single character against the searched attributes; an empty patch matches anything. Size
// alone is compared after rounding, so 12.4 and 11.5 both match 12 while 12.5 becomes 13 and does
// not. A missing size turns into -1, which matches no real font size.
bool charMatches(const QTextDocument& d, int p, const FontPatch& find)
{
    const int q = p + 1;
    return (!find.name || docformat::fontName(d, p, q) == find.name) &&
           (!find.size ||
            double(roundedPoints(docformat::fontSize(d, p, q).value_or(-1))) == *find.size) &&
           (!find.bold || docformat::bold(d, p, q) == find.bold) &&
           (!find.italic || docformat::italic(d, p, q) == find.italic) &&
           (!find.underline || docformat::underline(d, p, q) == find.underline) &&
           (!find.color || docformat::color(d, p, q) == find.color);
}

// The slow reference for adjustDocument. It finds a matching character, grows a run from it,
// changes the run and carries on behind it, using only the editor's queries and setters so that it
// shares no run-finding logic with the code under test.
void referenceWalk(QTextDocument* d, const Request& r)
{
    const int length = d->characterCount() - 1;
    for (int p = 0; p < length;) {
        if (d->characterAt(p) == QChar::ParagraphSeparator || !charMatches(*d, p, r.find)) {
            ++p;
            continue;
        }
        int end = p + 1;
        // Paragraph ends are not characters of a run here; the adjustment keeps
        // runs inside paragraphs.
        while (end < length && d->characterAt(end) != QChar::ParagraphSeparator &&
               uniformIn(*d, p, end + 1, r.find))
            ++end;
        // Attributes absent from the change patch keep their value, so a change of size leaves
        // family and colour alone.
        const FontPatch& c = r.change;
        if (c.name)
            docformat::setFontName(d, p, end, *c.name);
        if (c.size)
            docformat::setFontSize(d, p, end, *c.size);
        if (c.bold)
            docformat::setBold(d, p, end, *c.bold);
        if (c.italic)
            docformat::setItalic(d, p, end, *c.italic);
        if (c.underline)
            docformat::setUnderline(d, p, end, *c.underline);
        if (c.color)
            docformat::setColor(d, p, end, *c.color);
        // Continues after the run, so text just changed is not tested again with its new format.
        p = end;
    }
}

// Times New Roman 18 words around an Arial 14 chord, sizes 12.4, 11.5 and 12.5,
// bold and underlined mixes, a second paragraph.
void fillMixed(QTextDocument* doc)
{
    // The first paragraph fills 0 to 16, its separator sits at 16 and the second paragraph starts
    // at 17 with "a".
    QTextCursor c(doc);
    Look verse = sized(18);
    Look chord;
    chord.family = QStringLiteral("Arial");
    chord.size = 14;
    chord.color = kRed;
    add(c, QStringLiteral("Amazing "), verse);
    add(c, QStringLiteral("\u2039G\u203a"), chord);
    add(c, QStringLiteral("grace"), verse);
    c.insertBlock();
    add(c, QStringLiteral("a"), sized(12.4));
    add(c, QStringLiteral("b"), sized(11.5));
    add(c, QStringLiteral("c"), sized(12.5));
    // The same Look is reused, so "BOLD" is underlined as well as bold. A search for underline
    // alone should therefore take "under" and "BOLD" as one run.
    Look u = sized(12);
    u.underline = true;
    add(c, QStringLiteral("under"), u);
    u.bold = true;
    add(c, QStringLiteral("BOLD"), u);
    // Bold in spite of its text, and not underlined, so it separates a search for bold from one
    // for underline.
    Look b = sized(12);
    b.bold = true;
    add(c, QStringLiteral("plain"), b);
}

// One search and change to run through both algorithms. The name becomes part of the test's name.
struct WalkCase
{
    const char* name;
    Request request;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WalkCase. Without it a failing parameter is printed as raw bytes.
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds a patch with just these two attributes set; both must then match.
FontPatch nameAndSize(const char* name, double size)
{
    FontPatch s;
    s.name = QString::fromLatin1(name);
    s.size = size;
    return s;
}

WalkCase walkCase(const char* name, FontPatch find, FontPatch change)
{
    return {name, {std::move(find), std::move(change)}};
}

std::vector<WalkCase> walkCases()
{
    // The patch called nothing keeps all its attributes empty, which as a search matches any text.
    // boldOff is different: it holds a value, false, and so matches only text that is not bold.
    FontPatch size14, size12, underline, bold, italicOn, red, nothing, green, boldOff;
    size14.size = 14;
    size12.size = 12;
    underline.underline = true;
    bold.bold = true;
    boldOff.bold = false;
    italicOn.italic = true;
    red.color = kRed;
    green.color = kGreen;
    FontPatch many = nameAndSize("Courier New", 9);
    many.bold = true;
    many.italic = true;
    many.underline = false;
    many.color = kBlue;
    return {
        walkCase("TimesEighteenToFourteen", nameAndSize("Times New Roman", 18), size14),
        walkCase("SizeTwelveRoundsHalfUp", size12, italicOn),
        walkCase("UnderlinedWhateverBold", underline, bold),
        walkCase("RedChordsToGreen", red, green),
        walkCase("NoSearchChangesAll", nothing, many),
        walkCase("BoldOffToBold", boldOff, bold),
    };
}

// Runs one comparison per WalkCase, with the reference walk supplying the expected result instead
// of hand-written positions.
class AgainstCharacterWalk : public ::testing::TestWithParam<WalkCase>
{
};

TEST_P(AgainstCharacterWalk, SameResult)
{
    // Two documents with equal content, since both algorithms edit in place.
    QTextDocument byRuns, byChars;
    fillMixed(&byRuns);
    fillMixed(&byChars);
    adjustDocument(&byRuns, GetParam().request);
    referenceWalk(&byChars, GetParam().request);
    // adjustDocument restores the marker colours after a colour change and the walk does not, so
    // the walk's document needs this step to be comparable. In RedChordsToGreen the walk turns the
    // chord green and this call recolours it.
    if (GetParam().request.change.color)
        markup::colorMarkers(&byChars);
    EXPECT_EQ(describe(byRuns), describe(byChars));
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, AgainstCharacterWalk, ::testing::ValuesIn(walkCases()),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

TEST(FontAdjust, ChangesExactlyTheMatchingText)
{
    QTextDocument doc;
    fillMixed(&doc);
    FontPatch to14;
    to14.size = 14;
    // The Arial chord already has size 14, so the sizes alone could not show that it was left out.
    // The run count and the family check do that.
    const Outcome o = adjustDocument(&doc, {nameAndSize("Times New Roman", 18), to14});
    EXPECT_EQ(o.runsChanged, 2); // "Amazing " and "grace", not the chord between
    EXPECT_EQ(docformat::fontSize(doc, 0, 8), 14.0);
    EXPECT_EQ(docformat::fontName(doc, 8, 11), QStringLiteral("Arial"));
    EXPECT_EQ(docformat::fontSize(doc, 8, 11), 14.0);
    EXPECT_EQ(docformat::fontSize(doc, 11, 16), 14.0);
    EXPECT_EQ(docformat::fontSize(doc, 17, 18), 12.4); // second paragraph untouched
}

TEST(FontAdjust, SearchSizeIsRoundedHalfUp)
{
    struct Row
    {
        double size;
        bool matchesTwelve;
    };
    // The values lie on both sides of each boundary: a search for 12 takes sizes from 11.5 up to,
    // but not including, 12.5.
    for (const Row row : {Row{12.4, true}, Row{11.5, true}, Row{12.5, false}, Row{11.4, false}}) {
        QTextDocument doc;
        QTextCursor c(&doc);
        add(c, QStringLiteral("x"), sized(row.size));
        FontPatch find, change;
        find.size = 12;
        change.bold = true;
        adjustDocument(&doc, {find, change});
        // Compares an optional with a bool, so an empty result fails even where false is expected.
        EXPECT_EQ(docformat::bold(doc, 0, 1), row.matchesTwelve) << row.size;
    }
    EXPECT_EQ(roundedPoints(12.5), 13);
    EXPECT_EQ(roundedPoints(11.5), 12);
    EXPECT_EQ(roundedPoints(12.4), 12);
}

TEST(FontAdjust, ColourChangeGivesMarkersTheirColoursBack)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    // The instrument marker takes 0 to 11 with its two spaces and brackets, "Sing " 11 to 16, the
    // chord 16 to 20 and " loud" 20 to 25.
    add(c, QStringLiteral("\u00abC  Guitar\u00bbSing \u2039Am\u203a loud"), Look());
    FontPatch green;
    green.color = kGreen;
    // The empty search matches the markers too, so they would end up green if their own colours
    // were not put back afterwards.
    const Outcome o = adjustDocument(&doc, {FontPatch(), green});
    EXPECT_TRUE(o.changed());
    EXPECT_EQ(docformat::color(doc, 0, 11), kBlue);   // «C  Guitar»
    EXPECT_EQ(docformat::color(doc, 11, 16), kGreen); // "Sing "
    EXPECT_EQ(docformat::color(doc, 16, 20), kRed);   // ‹Am›
    EXPECT_EQ(docformat::color(doc, 20, 25), kGreen);
}

TEST(FontAdjust, EmptyLinesCountAsOneCharacter)
{
    // An empty line's paragraph mark carries the font its line is written with.
    QTextDocument doc;
    QTextCursor c(&doc);
    add(c, QStringLiteral("one"), sized(18));
    // Each new block takes over the cursor's character format, so the empty line in the middle
    // carries size 18. It has no text, only its separator at position 4, which is why "three"
    // starts at 5.
    c.insertBlock();
    c.insertBlock();
    add(c, QStringLiteral("three"), sized(10));
    FontPatch find, change;
    find.size = 18;
    change.size = 9;
    adjustDocument(&doc, {find, change});
    // An empty line has no characters for fontSize to query, so the size is read from the block's
    // own character format.
    EXPECT_EQ(doc.findBlockByNumber(1).charFormat().fontPointSize(), 9.0);
    EXPECT_EQ(docformat::fontSize(doc, 0, 3), 9.0);
    EXPECT_EQ(docformat::fontSize(doc, 5, 10), 10.0);
}

TEST(FontAdjust, StopKeepsWhatWasChangedBefore)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    Look a = sized(10), b = sized(11);
    // The sizes alternate so that equal neighbours can't merge: the runs start at 0, 2, 4 and 6,
    // and the document has 8 characters.
    for (int i = 0; i < 4; ++i)
        add(c, QStringLiteral("ab"), i % 2 ? b : a); // four runs
    FontPatch change;
    change.italic = true;
    int asked = 0;
    // Returning false asks the adjustment to stop. The first call gets true whatever its position,
    // so work does begin; after that, positions from 4 on are refused. The two runs before 4 stay
    // italic and the two behind it stay as they were.
    const Outcome o = adjustDocument(&doc, {FontPatch(), change}, [&](int position, int length) {
        EXPECT_EQ(length, 8);
        return ++asked <= 1 || position < 4;
    });
    EXPECT_TRUE(o.cancelled);
    EXPECT_EQ(docformat::italic(doc, 0, 4), true);
    EXPECT_EQ(docformat::italic(doc, 4, 8), false);
}

TEST(FontAdjust, SongTextIsRewrittenOnlyWhenSomethingChanged)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    add(c, QStringLiteral("Verse"), sized(12));
    SbSong song;
    song.setText(rtf::songTextFromDocument(&doc));
    const QString before = song.Text();

    FontPatch find, change;
    // Nothing in the song has size 30, so the stored text must stay identical to the character,
    // not merely look the same.
    find.size = 30;
    change.size = 8;
    EXPECT_FALSE(adjustSongText(song, {find, change})->changed());
    EXPECT_EQ(song.Text(), before);

    // The same change with a search that does match, which shows that the first call left the text
    // alone because of the search.
    find.size = 12;
    EXPECT_TRUE(adjustSongText(song, {find, change})->changed());
    QTextDocument after;
    ASSERT_TRUE(rtf::readSongText(song.Text(), &after));
    EXPECT_EQ(docformat::fontSize(after, 0, 5), 8.0);
    // The text for editing has to follow the rewritten text, or the two would disagree about the
    // font.
    EXPECT_EQ(song.EditText(), song.Text());
}

TEST(FontAdjustRun, CancelInTheThirdOfFiveSongs)
{
    // Each song: four runs of size 10 and 11 alternating.
    SbProject project;
    for (int i = 0; i < 5; ++i) {
        QTextDocument doc;
        QTextCursor c(&doc);
        for (int k = 0; k < 4; ++k)
            add(c, QStringLiteral("ab"), sized(k % 2 ? 11 : 10));
        auto song = std::make_shared<SbSong>();
        song->setTitle(QStringLiteral("S%1").arg(i));
        song->setText(rtf::songTextFromDocument(&doc));
        project.AddNewSong(song);
    }
    FontPatch change;
    change.italic = true;
    int current = -1;
    RunProgress progress;
    // Remembers which song is being worked on, because the position callback is told only where it
    // is inside a song.
    progress.song = [&](int index, const QString&) { current = index; };
    // Refuses only in the song with index 2, and there only from position 4, so the stop falls in
    // the middle of a song.
    progress.within = [&](int position, int) { return current != 2 || position < 4; };
    // The empty fourth argument means no song is open in a window, so the stored texts are
    // adjusted.
    const RunResult r = adjustSongs(project, project.Songs(), {FontPatch(), change}, {}, progress);
    EXPECT_TRUE(r.cancelled);
    // Two finished songs plus the third, which counts although only its first half was changed.
    EXPECT_EQ(r.songsChanged, 3);
    EXPECT_TRUE(project.Changed);
    // One row per song: whether characters 0 to 4 and 4 to 8 should be italic. Only the third row
    // differs between its halves.
    const bool expected[5][2] = {
        {true, true}, {true, true}, {true, false}, {false, false}, {false, false}};
    for (int i = 0; i < 5; ++i) {
        QTextDocument doc;
        ASSERT_TRUE(rtf::readSongText(project.Song(i)->Text(), &doc));
        EXPECT_EQ(docformat::italic(doc, 0, 4), expected[i][0]) << i;
        EXPECT_EQ(docformat::italic(doc, 4, 8), expected[i][1]) << i;
    }
}

TEST(FontAdjustRun, AnOpenWindowsTextIsAdjustedThereNotCommitted)
{
    SbProject project;
    auto song = std::make_shared<SbSong>();
    song->setTitle(QStringLiteral("Open"));
    QTextDocument committed;
    // The stored text also has size 12 and would match the search, so finding it unchanged proves
    // that the window's document was used in its place.
    QTextCursor c(&committed);
    add(c, QStringLiteral("old"), sized(12));
    song->setText(rtf::songTextFromDocument(&committed));
    project.AddNewSong(song);
    const QString before = song->Text();

    QTextDocument window; // the window's editor, with an edit not yet committed
    QTextCursor w(&window);
    add(w, QStringLiteral("edited"), sized(12));
    FontPatch find, change;
    find.size = 12;
    change.size = 16;
    const RunResult r =
        adjustSongs(project, project.Songs(), {find, change}, [&](const QString& title) {
            // A document returned for a title is edited in place of the song's stored text; null
            // means that no window has the song open.
            return title == QStringLiteral("Open") ? &window : nullptr;
        });
    EXPECT_EQ(r.songsChanged, 1);
    EXPECT_EQ(docformat::fontSize(window, 0, 6), 16.0);
    EXPECT_EQ(song->Text(), before);
    // Only the window's document was edited and the stored song was not, so the project has
    // nothing new to save.
    EXPECT_FALSE(project.Changed);
}

// --- the dialog's checks ---

namespace {

// One edit to a valid set of choices and the first failure it should cause. An empty field means
// the choices should pass. The edit is a plain function pointer, so the lambdas in the table can't
// capture anything.
struct CheckCase
{
    const char* name;
    void (*edit)(Choices&);
    std::optional<Field> field;
    const char* message;
};
void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

// A valid starting point: search Arial bold, change to size 10.
Choices valid()
{
    // In each pair the first value is the tick and the second the entry. For the bold state, index
    // 1 stands for on and -1 for nothing chosen.
    Choices c;
    c.find.name = {true, QStringLiteral("Arial")};
    c.find.bold = {true, 1};
    c.change.size = {true, QStringLiteral("10")};
    return c;
}

// Besides the messages, the table fixes the order of the checks, since only the first failure is
// reported. Rows that break two things at once show which one wins.
const CheckCase kChecks[] = {
    {"Valid", [](Choices&) {}, std::nullopt, ""},
    {"NoChange", [](Choices& c) { c.change = Column(); }, Field::ChangeAny,
     "You have not selected any changes to make."},
    {"NoChangeWinsOverEverything",
     [](Choices& c) {
         // Both columns are now wrong: nothing is ticked to change and the ticked search name is
         // empty. The missing change has to be reported first.
         c.change = Column();
         c.find.name.text.clear();
     },
     Field::ChangeAny, "You have not selected any changes to make."},
    {"EmptySearchName", [](Choices& c) { c.find.name.text.clear(); }, Field::FindName,
     "You must select a font name to search for."},
    {"EmptyChangeName",
     [](Choices& c) {
         c.change.name = {true, QString()};
     },
     Field::ChangeName, "You must select a font name to change to."},
    {"SearchSizeNotANumber",
     [](Choices& c) {
         c.find.size = {true, QStringLiteral("big")};
     },
     Field::FindSize, "You must select a font size to search for."},
    {"ChangeSizeZero", [](Choices& c) { c.change.size.text = QStringLiteral("0"); },
     Field::ChangeSize, "You must select a font size to change to."},
    {"SearchBoldUnchosen", [](Choices& c) { c.find.bold.index = -1; }, Field::FindBold,
     "You must select a bold state to search for."},
    {"ChangeBoldUnchosen",
     [](Choices& c) {
         c.change.bold = {true, -1};
     },
     Field::ChangeBold, "You must select a bold state to change to."},
    {"ItalicChangeBeforeSearch",
     [](Choices& c) {
         // Both italic states are ticked but unchosen. The change side is reported first, and the
         // underline rows expect the same order.
         c.find.italic = {true, -1};
         c.change.italic = {true, -1};
     },
     Field::ChangeItalic, "You must select an italic state to change to."},
    {"ItalicSearch",
     [](Choices& c) {
         c.find.italic = {true, -1};
     },
     Field::FindItalic, "You must select an italic state to search for."},
    {"UnderlineChangeBeforeSearch",
     [](Choices& c) {
         c.find.underline = {true, -1};
         c.change.underline = {true, -1};
     },
     Field::ChangeUnderline, "You must select an underline state to change to."},
    {"UnderlineSearch",
     [](Choices& c) {
         c.find.underline = {true, -1};
     },
     Field::FindUnderline, "You must select an underline state to search for."},
    {"UntickedValuesAreNotChecked",
     [](Choices& c) {
         // Both values would be refused if they were ticked. The rest of the valid choices still
         // holds, so the check passes.
         c.find.size = {false, QStringLiteral("big")};
         c.change.italic = {false, -1};
     },
     std::nullopt, ""},
};

// Runs one test per row of kChecks.
class Checks : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(Checks, FirstFailure)
{
    // Each row edits a fresh copy, so a failure comes from that row's edit and not from an earlier
    // one.
    Choices c = valid();
    GetParam().edit(c);
    const auto failure = check(c);
    // Has to be fatal: once both sides agree, a failure present means the expected field is
    // present too and can be dereferenced below.
    ASSERT_EQ(failure.has_value(), GetParam().field.has_value());
    if (failure) {
        EXPECT_EQ(failure->field, *GetParam().field);
        EXPECT_EQ(failure->message, QString::fromLatin1(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Checks, ::testing::ValuesIn(kChecks),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

TEST(FontAdjustChoices, RequestTakesOnlyTickedValues)
{
    Choices c = valid();
    c.change.color = {true, kGreen};
    // The entry is a usable number but is not ticked, so it must not appear in the request.
    c.find.size = {false, QStringLiteral("12")};
    const Request r = toRequest(c);
    EXPECT_EQ(r.find.name, QStringLiteral("Arial"));
    EXPECT_EQ(r.find.bold, true);
    EXPECT_FALSE(r.find.size);
    // The typed text "10" arrives in the request as a number.
    EXPECT_EQ(r.change.size, 10.0);
    EXPECT_EQ(r.change.color, kGreen);
    EXPECT_FALSE(r.change.name);
    // Spaces around the number are accepted and fractions are kept; rounding belongs to the
    // search, not to reading the entry.
    EXPECT_EQ(parseSize(QStringLiteral(" 11.5 ")), 11.5);
}
