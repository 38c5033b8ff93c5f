/*
 * Checks the export of a songbook to a text document, from one song's body up to the file on disk.
 * A table of cases drives the conversion of single bodies. The fixture then builds small projects
 * and exports them whole, with song texts handed in through a callback, and compares bytes,
 * warnings, failures and cancelling. The last tests read a song's plain text back from its stored
 * RTF and write a finished document to a file.
 */
#include "editor/Rtf.h"
#include "model/SbProject.h"
#include "output/TextExport.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <map>

using textexport::Mode;

namespace {

// Holds pointers only, which is enough because the cases are built from string literals that live
// as long as the program. Both texts are null-terminated UTF-16, as QString::fromUtf16() needs
// when it gets no length.
struct BodyCase
{
    const char* name;
    const char16_t* text;
    Mode mode;
    const char16_t* expected;
};

// ctest shows the case by its name, not as a byte dump.
void PrintTo(const BodyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Song bodies as the plain text of a document: '\n' per line, markers as characters.
const BodyCase kBodyCases[] = {
    {"ChordsByColumn", u"He‹C›llo ‹G›world", Mode::ChordsOverLyrics,
     u"  C   G \r\nHello world\r\n"},
    {"NoChordsGivesEmptyChordLines", u"Line one\nLine two", Mode::ChordsOverLyrics,
     u"\r\nLine one\r\n\r\nLine two\r\n"},
    {"AdjacentChordsPadTheLyrics", u"‹C›‹G›la", Mode::ChordsOverLyrics, u"C G \r\n  la\r\n"},
    {"ChordAtLineEndLeavesLyricsShort", u"Hi‹G›\nNext", Mode::ChordsOverLyrics,
     u"  G \r\nHi\r\n\r\nNext\r\n"},
    {"ChordsPushLyricsRight", u"‹Cmaj7›a‹G›b", Mode::ChordsOverLyrics, u"Cmaj7 G \r\na     b\r\n"},
    {"LayoutMarkersLeaveNoTrace", u"«G  Layout1»‹G›Amazing", Mode::ChordsOverLyrics,
     u"G \r\nAmazing\r\n"},
    {"PageBreakLineGivesOnePair", u"A\n¶\nB", Mode::ChordsOverLyrics,
     u"\r\nA\r\n\r\n\r\n\r\nB\r\n"},
    {"PageBreakInsideLineSplitsIt", u"A¶B", Mode::ChordsOverLyrics, u"\r\nA\r\n\r\nB\r\n"},
    {"EmptyLinesKept", u"A\n\nB", Mode::ChordsOverLyrics, u"\r\nA\r\n\r\n\r\n\r\nB\r\n"},
    {"CrLfAndCrLineEnds", u"A\r\nB\rC", Mode::ChordsOverLyrics, u"\r\nA\r\n\r\nB\r\n\r\nC\r\n"},
    {"LineEndInsideChordIsCrLf", u"a‹C\nG›b", Mode::ChordsOverLyrics, u" C\r\nG \r\nab\r\n"},
    {"UnclosedChordRunsToEnd", u"ab‹C d\nxy", Mode::ChordsOverLyrics, u"\r\nab\r\n"},
    {"LyricsDropMarkersKeepLineEnds", u"«G  Layout1»He‹C›llo\n¶\nend", Mode::Lyrics,
     u"Hello\r\n¶\r\nend"},
    {"LyricsUnclosedMarkerRunsToEnd", u"ab‹C d\nxy", Mode::Lyrics, u"ab"},
    {"LayoutSkipStopsAtEitherCloser", u"«G ›x»y", Mode::Lyrics, u"x»y"},
    {"LyricsCrLfAndCr", u"A\r\nB\rC", Mode::Lyrics, u"A\r\nB\r\nC"},
};

class SongBody : public ::testing::TestWithParam<BodyCase>
{
};

TEST_P(SongBody, Converts)
{
    const BodyCase& c = GetParam();
    // In ChordsByColumn, "He" puts C at column 2 and "Hello " puts G at column 6. In
    // ChordsPushLyricsRight, "Cmaj7 " takes six columns, so five spaces follow the a to bring b
    // under G. Chord mode ends the last line with CR LF; lyrics mode adds no line end of its own.
    EXPECT_EQ(textexport::convertSongBody(QString::fromUtf16(c.text), c.mode),
              QString::fromUtf16(c.expected));
}

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, SongBody, ::testing::ValuesIn(kBodyCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A songbook whose songs' plain texts come from a table, as an export window supplies
// the texts of open song windows.
struct ExportFixture : ::testing::Test
{
    SbProject project;
    // Keyed by title, so two songs of the same title in one test would share the text added last.
    std::map<QString, QString> texts;

    // The text goes into the table and not into the song, so an export can only get it through
    // source().
    void addSong(const QString& title, const QString& text, const QString& copyright = {})
    {
        auto song = std::make_shared<SbSong>();
        song->setTitle(title);
        song->setCopyright(copyright);
        project.AddNewSong(song);
        texts[title] = text;
    }
    textexport::SongTextSource source()
    {
        // The callback keeps a pointer to the fixture and must not outlive it. A title missing
        // from the table gives an empty text, not a failure.
        return [this](const SbSong& song) -> Result<QString> { return texts[song.Title()]; };
    }
    Result<textexport::Outcome> run(Mode mode, const textexport::ProgressCallback& progress = {})
    {
        // No encoding is passed, so these runs use the default, which the tests below expect to be
        // Windows-1252.
        return textexport::exportProject(project, mode, source(), progress);
    }
};

TEST_F(ExportFixture, WholeDocumentInWindows1252WithCrLf)
{
    project.setTitle(QStringLiteral("Hymns"));
    project.tFooterText = QStringLiteral("Footer");
    addSong(QStringLiteral("Café"), QStringLiteral("He‹C›llo\n¶"), QStringLiteral("© Trad."));
    addSong(QStringLiteral("Two"), QStringLiteral("x"));

    const Result<textexport::Outcome> lyrics = run(Mode::Lyrics);
    ASSERT_TRUE(lyrics) << lyrics.error().toStdString();
    const QByteArray expected =
        "Document exported from the Cantorelle songbook 'Hymns'.\r\n"
        "Cantorelle, the songbook editor by Zelvo Software.\r\n\r\n"
        "1.  Caf\xE9\r\nHello\r\n\xB6\r\n\r\n\xA9 Trad.\r\nFooter\r\n\r\n\r\n"
        "2.  Two\r\nx\r\n\r\n\r\nFooter\r\n\r\n\r\n"
        "\r\n";
    EXPECT_EQ(lyrics->bytes, expected);

    const Result<textexport::Outcome> chords = run(Mode::ChordsOverLyrics);
    ASSERT_TRUE(chords);
    EXPECT_TRUE(
        chords->bytes.contains("1.  Caf\xE9\r\n  C \r\nHello\r\n\r\n\r\n\r\n\r\n\xA9 Trad.\r\n"));
}

TEST_F(ExportFixture, CharacterOutsideWindows1252IsWrittenAsQuestionMarkWithAWarning)
{
    project.tFooterText = QStringLiteral("\u263A");
    addSong(QStringLiteral("Fine"), QStringLiteral("ok"), QStringLiteral("\u2117 2026"));
    // An arrow twice, a chord name, and a character outside the basic plane.
    addSong(QStringLiteral("Riga"),
            QStringLiteral("R\u012Bga \u2192\u2192 \u2039C\u266F\u203A\U0001F600"));

    const Result<textexport::Outcome> r = run(Mode::ChordsOverLyrics);
    ASSERT_TRUE(r) << r.error().toStdString();
    // Eight characters stand before the chord, so C begins at column 8. Each replaced character
    // becomes one question mark, even the last one, which takes two UTF-16 units, so the columns
    // still agree.
    EXPECT_TRUE(r->bytes.contains("2.  Riga\r\n        C? \r\nR?ga ?? ?\r\n"))
        << r->bytes.constData();
    EXPECT_TRUE(r->bytes.contains("? 2026\r\n?\r\n"));
    const auto warning = [](const char* what, const char* character) {
        return QStringLiteral("%1 holds %2, which a Windows-1252 text document cannot hold; it is "
                              "written as \"?\".")
            .arg(QString::fromUtf8(what), QString::fromUtf8(character));
    };
    // Each character once per song, the footer once for the whole document.
    EXPECT_EQ(r->warnings,
              QStringList({warning("The footer text", "the character '\u263A' (U+263A)"),
                           warning("The song 'Fine'", "the character '\u2117' (U+2117)"),
                           // The chord line stands above its lyric line.
                           warning("The song 'Riga'", "the character '\u266F' (U+266F)"),
                           warning("The song 'Riga'", "the character '\u012B' (U+012B)"),
                           warning("The song 'Riga'", "the character '\u2192' (U+2192)"),
                           warning("The song 'Riga'", "the character '\U0001F600' (U+1F600)")}));
}

TEST_F(ExportFixture, Utf8ReplacesNothing)
{
    project.tFooterText = QStringLiteral("\u263A");
    addSong(QStringLiteral("Riga \u2192"),
            QStringLiteral("R\u012Bga \U0001F600\n\u2039C\u266F\u203Aa"));
    const Result<textexport::Outcome> r = textexport::exportProject(
        project, Mode::ChordsOverLyrics, source(), {}, textexport::Encoding::Utf8);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->warnings.isEmpty());
    // The first line has no chord, so an empty chord line stands above it; the second has its
    // chord at column 0.
    EXPECT_TRUE(r->bytes.contains(
        QStringLiteral("1.  Riga \u2192\r\n\r\nR\u012Bga \U0001F600\r\nC\u266F \r\na\r\n")
            .toUtf8()))
        << r->bytes.constData();
    // The footer character as its three UTF-8 bytes, between line ends.
    EXPECT_TRUE(r->bytes.contains("\r\n\xE2\x98\xBA\r\n"));
}

TEST_F(ExportFixture, TextIsMadeOnceAndEncodedAsChosen)
{
    project.tFooterText = QStringLiteral("\u263A");
    addSong(QStringLiteral("Riga"), QStringLiteral("R\u012Bga \U0001F600 \u2039C\u266F\u203A"));
    const Result<textexport::Text> text =
        textexport::exportProjectText(project, Mode::ChordsOverLyrics, source());
    ASSERT_TRUE(text);
    for (const auto encoding : {textexport::Encoding::Windows1252, textexport::Encoding::Utf8}) {
        const Result<textexport::Outcome> whole =
            textexport::exportProject(project, Mode::ChordsOverLyrics, source(), {}, encoding);
        // Encoding the finished text separately must give the same bytes as a whole export, so one
        // text can serve both encodings.
        EXPECT_EQ(textexport::encode(text->text, encoding), whole->bytes);
    }
    EXPECT_EQ(text->lacking, run(Mode::ChordsOverLyrics)->warnings);
    // One for the footer and three for the song: the sharp sign, the i with a macron and the
    // character outside the basic plane.
    EXPECT_EQ(text->lacking.size(), 4);
    // The surrogate pair gives a single question mark, while the accented e has a byte in
    // Windows-1252.
    EXPECT_EQ(
        textexport::encode(QStringLiteral("a\U0001F600b\u00E9"), textexport::Encoding::Windows1252),
        QByteArray("a?b\xE9"));
}

TEST_F(ExportFixture, UnreadableSongFailsWithItsTitle)
{
    addSong(QStringLiteral("Broken"), {});
    auto failing = [](const SbSong&) -> Result<QString> {
        return Failure{QStringLiteral("bad RTF")};
    };
    const Result<textexport::Outcome> r = textexport::exportProject(project, Mode::Lyrics, failing);
    EXPECT_FALSE(r);
    // The source's own message is kept, behind the title of the song it belongs to.
    EXPECT_EQ(r.error(), QStringLiteral("The song 'Broken' could not be read: bad RTF"));
}

TEST_F(ExportFixture, CancelProducesNothing)
{
    addSong(QStringLiteral("One"), QStringLiteral("abc"));
    addSong(QStringLiteral("Two"), QStringLiteral("def"));
    int calls = 0;
    const Result<textexport::Outcome> r = run(Mode::Lyrics, [&](int song, int position, int size) {
        ++calls;
        EXPECT_EQ(size, 3);
        // Returning false stops the export. Songs and positions count from 0, so this happens at
        // the second character of the second song.
        return !(song == 1 && position == 1);
    });
    // Cancelling is not a failure: the result holds a value with its cancelled flag set and no
    // bytes.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->cancelled);
    EXPECT_TRUE(r->bytes.isEmpty());
    // Positions 0, 1 and 2 of the first song, then 0 and 1 of the second.
    EXPECT_EQ(calls, 5);
}

TEST(TextExport, CommittedTextIsReadThroughTheDocument)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("«C  Layout1»‹C›Silent night\nHoly ‹G7›night"));
    SbSong song;
    // The text goes into the song as RTF and is read back from it, so the chord and layout markers
    // must survive both conversions.
    song.setText(rtf::songTextFromDocument(&doc));
    const Result<QString> plain = textexport::committedSongText(song);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, QStringLiteral("«C  Layout1»‹C›Silent night\nHoly ‹G7›night"));

    // Non-breaking spaces have a byte of their own and are kept.
    doc.setPlainText(QStringLiteral("a\u00A0b\n"));
    // QTextDocument::toPlainText() would turn the non-breaking space into an ordinary one. The
    // final line end must stay as well.
    EXPECT_EQ(textexport::documentPlainText(doc), QStringLiteral("a\u00A0b\n"));
}

TEST(TextExport, WriteReplacesOrLeavesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(textexport::writeDocument(path, "new\r\n"));
    EXPECT_EQ(testsupport::readFile(path), QByteArray("new\r\n"));
    // The folder "missing" does not exist, so the file cannot be created; the failure must bring a
    // message to show.
    const Result<void> failed =
        textexport::writeDocument(dir.filePath(QStringLiteral("missing/out.txt")), "x");
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.error().isEmpty());
}

} // namespace
