// ChordPro text in and out of songs: the parser's mapping of directives and chords,
// malformed input, the writer, and documents made from parsed songs.
#include "chords/ChordDisplay.h"
#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "model/SbFont.h"
#include "tools/ChordPro.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace chordpro;

namespace {

// The lines of a song as one text, "|" between lines; italic lines in /slashes/,
// indented ones with "> ", tab lines with "= ". The layout marker in C that a song
// without a key at its start gets is left out (NoKeyAtTheStartIsC checks it).
QString shape(const Song& song)
{
    QStringList out;
    for (const Line& l : song.lines) {
        // On the first line a marker that starts with "«C  " is cut off through its closing mark,
        // so "«C  Major key»x" becomes "x". A song that names C as its first key loses the marker
        // in the same way, so a table row cannot tell the two apart.
        QString text = l.text;
        if (out.isEmpty() && text.startsWith(QStringLiteral("«C  ")) &&
            song.lines.front().text == l.text)
            text.remove(0, text.indexOf(QChar(markup::LayoutClose)) + 1);
        // The slashes go on before the prefixes, so an italic line in a chorus reads "> /Refrain/"
        // and not "/> Refrain/".
        QString t = l.italic ? QLatin1Char('/') + text + QLatin1Char('/') : text;
        // Only the exact indent of 720 twips, half an inch, counts. A line with any other indent
        // would show without "> " and fail its row.
        if (l.indentTwips == 720)
            t.prepend(QStringLiteral("> "));
        if (l.monospace)
            t.prepend(QStringLiteral("= "));
        out << t;
    }
    return out.join(QLatin1Char('|'));
}

ParseOptions bookLayouts()
{
    // Options for a book with just two layouts. A plain key takes "Major key" and a minor one
    // "Minor key", while layoutExists turns down every other name, which is what the row with the
    // layout "Blues" relies on.
    ParseOptions o;
    o.defaultLayout = QStringLiteral("Major key");
    o.minorLayout = QStringLiteral("Minor key");
    o.layoutExists = [](const QString& t) {
        return t == QLatin1String("Major key") || t == QLatin1String("Minor key");
    };
    return o;
}

// One row: the ChordPro input and the lines it must give, in the notation of shape(). The name
// becomes part of the test's name, so it must be unique within its instantiation and hold only
// letters, digits or underscores.
struct ParseCase
{
    const char* name;
    const char16_t* input;
    const char16_t* lines;
};

class ChordProParseTable : public ::testing::TestWithParam<ParseCase>
{
};

} // namespace

TEST_P(ChordProParseTable, GivesTheseLines)
{
    const ParseResult r = parse(QStringView(GetParam().input), bookLayouts());
    // These two checks stop the test, since the comparison after them reads songs[0], which is not
    // there after a refused parse.
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.songs.size(), 1u);
    EXPECT_EQ(shape(r.songs[0]), QString::fromUtf16(GetParam().lines));
}

// In the expected markers the key takes two places, padded with a space, then one more space and
// the layout: "«G  Major key»", "«Gb Minor key»". Keys are spelled with flats, so F#m gives Gb,
// and the German H gives B. A key waits for the next lyric line, even across {soc}, and joins it;
// before an empty line, or at the end of the input, it stands on a line of its own. Before a page
// break it joins the "¶".
INSTANTIATE_TEST_SUITE_P(
    Mapping, ChordProParseTable,
    ::testing::Values(
        ParseCase{"InlineChords", u"[G]Amazing [C]grace, [Am7/G]how[]",
                  u"‹G›Amazing ‹C›grace, ‹Am7/G›how‹›"},
        ParseCase{"KeyBeforeEmptyLineStandsAlone", u"{key: G}\n\nline", u"«G  Major key»||line"},
        ParseCase{"KeyJoinsTheNextLyricLine", u"a\n{key: A}\n{soc}\nb\n{eoc}",
                  u"a|> «A  Major key»b"},
        ParseCase{"KeySpellings", u"{k:F#m}\nx\n{KEY Bb}\ny\n{key: Am}\nz",
                  u"«Gb Minor key»x|«Bb Major key»y|«A  Minor key»z"},
        ParseCase{"MinorKeysAndGermanH", u"{key: F#m}\nx\n{key: Hm}\ny\n{key: H}\nz",
                  u"«Gb Minor key»x|«B  Minor key»y|«B  Major key»z"},
        ParseCase{"KeyAtTheEndStandsAlone", u"x\n{key: D}", u"x|«D  Major key»"},
        ParseCase{"LayoutDirectiveNamesTheLayout", u"{key: A}\n{x_cantorelle_layout: Minor key}\nx",
                  u"«A  Minor key»x"},
        ParseCase{"UnknownLayoutKeepsTheFirst", u"{key: A}\n{x_cantorelle_layout: Blues}\nx",
                  u"«A  Major key»x"},
        ParseCase{"UnrecognisedKeyIsMetadata", u"{key: X}\n{key: Amm}\nx", u"x"},
        ParseCase{"PageBreaks", u"a\n{new_page}\n{np}\n{new_physical_page}\n{npp}\n{key: C}\n{np}",
                  u"a|¶|¶|¶|¶|«C  Major key»¶"},
        ParseCase{"Comments", u"{comment: Slowly}\n{c:Intro}\n{ci: Soft}\n{cb: Box}",
                  u"/Slowly/|/Intro/|/Soft/|/Box/"},
        ParseCase{"ChorusIndentedAndRecalled", u"{soc}\n[C]La\n{eoc}\nverse\n{chorus}",
                  u"> ‹C›La|verse|> ‹C›La"},
        ParseCase{"ChorusRecalledWithoutChorus", u"{chorus}", u"> /Chorus/"},
        ParseCase{"SectionLabels",
                  u"{start_of_verse: Verse 1}\na\n{end_of_verse}\n{start_of_chorus "
                  u"Refrain}\nb\n{end_of_chorus}\n{sob}\nc\n{eob}",
                  u"/Verse 1/|a|> /Refrain/|> b|c"},
        ParseCase{"TabLinesAreLiteral", u"{sot}\ne|--[0]--|\n{eot}\n[D]x", u"= e|--[0]--||‹D›x"},
        ParseCase{"SkippedDirectivesAndComments",
                  u"# note\n{define: G 1 3 2 0 0 0 3}\n{textfont: "
                  u"Arial}\n{chordsize:12}\n{x_other: y}\n{columns: 2}\nx",
                  u"x"},
        ParseCase{"UnknownDirectivesDrawNoLine", u"{Tempo 90}\n{foo: bar}\nx", u"x"},
        ParseCase{"MetadataDrawsNoLine", u"{title: T}\n{artist: A}\n{year: 1900}\nx", u"x"},
        ParseCase{"LineEnds", u"a\r\nb\rc\n\nd\n", u"a|b|c||d"}),
    [](const ::testing::TestParamInfo<ParseCase>& row) { return std::string(row.param.name); });

// Malformed input never fails the parse and never drops what the file holds.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ChordProParseTable,
    ::testing::Values(ParseCase{"UnclosedBracket", u"a [G b", u"a [G b"},
                      ParseCase{"CloseWithoutOpen", u"a ]G b [C]c", u"a ]G b ‹C›c"},
                      ParseCase{"UnclosedBrace", u"{title: x", u"{title: x"},
                      ParseCase{"ChorusNeverEnded", u"{soc}\na\nb", u"> a|> b"},
                      ParseCase{"DirectiveWithoutName", u"{}\n{: x}\n{ }", u"/{}/|/{: x}/|/{ }/"},
                      ParseCase{"EndWithoutStart", u"{eoc}\n{end_of_tab}\na", u"a"}),
    [](const ::testing::TestParamInfo<ParseCase>& row) { return std::string(row.param.name); });

TEST(ChordProParse, TitleCopyrightAndSongs)
{
    // Song one uses short and long directive names mixed, and song two starts with a comment line
    // and has two titles. The two {ns} at the end have nothing after them.
    const ParseResult r =
        parse(u"{t:One}\n{copyright: (c) 1900}\n{st: Sub}\n{composer: Com}\n{artist: Art}\n"
              u"{lyricist: Lyr}\n{year: 1899}\n{subtitle: Sub 2}\nx\n{new_song}\n"
              u"# the second\n{title: Two}\n{title: Again}\ny\n{ns}\n{ns}\n");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.songs.size(), 2u); // an empty song between {ns} and {ns} is none
    EXPECT_EQ(r.songs[0].title, QStringLiteral("One"));
    // Only {copyright} is printed; the rest is kept as the song's metadata, in order.
    EXPECT_EQ(r.songs[0].copyright, QStringLiteral("(c) 1900"));
    // The names stay as the file spells them: "st" is not turned into "subtitle", so export can
    // write back the same directive.
    const std::vector<SongMetadata> meta = {{QStringLiteral("st"), QStringLiteral("Sub")},
                                            {QStringLiteral("composer"), QStringLiteral("Com")},
                                            {QStringLiteral("artist"), QStringLiteral("Art")},
                                            {QStringLiteral("lyricist"), QStringLiteral("Lyr")},
                                            {QStringLiteral("year"), QStringLiteral("1899")},
                                            {QStringLiteral("subtitle"), QStringLiteral("Sub 2")}};
    EXPECT_EQ(r.songs[0].metadata, meta);
    EXPECT_EQ(r.songs[1].title, QStringLiteral("Two"));
    EXPECT_EQ(shape(r.songs[1]), QStringLiteral("y"));
    EXPECT_EQ(r.songs[1].metadata.size(), 1u); // the second {title}
    EXPECT_EQ(r.songs[1].firstLine, 11);
}

TEST(ChordProParse, CapoAndMinorKeyWithoutAMinorLayout)
{
    // No minorLayout is set, so {key: Em} has to fall back to the default layout, and the parser
    // must say so in a note.
    ParseOptions o;
    o.defaultLayout = QStringLiteral("Layout1");
    const ParseResult r = parse(u"{t: A}\n{capo: 3}\n{capo: 2}\n{capo: x}\n{key: Em}\nx", o);
    ASSERT_TRUE(r.ok);
    // The first {capo} counts. The later "2" and the unreadable "x" do not change it, but they are
    // kept as metadata rather than lost.
    EXPECT_EQ(r.songs[0].capo, 3);
    EXPECT_EQ(r.songs[0].metadata.size(), 2u); // the second capo and the unreadable one
    // The key of E is the capo's shape: the song is in G.
    EXPECT_EQ(r.songs[0].lines[0].text, QStringLiteral("«G  Layout1»x"));
    // The note names the key as the file writes it, E, and not the sounding G that stands in the
    // marker. Its line number is that of the directive, the fifth line of the input.
    ASSERT_EQ(r.notes.size(), 1);
    EXPECT_EQ(r.notes[0], QStringLiteral("song 1 ('A'), line 5: {key: Em} comes in as the key of "
                                         "E: the songbook has no layout for minor keys"));
}

namespace {

// One row for a round trip under a capo. The body must be in the form that export writes, final
// line end included, unless written gives the differing form.
struct CapoCase
{
    const char* name;
    int capo;
    const char16_t* body;     // the file after {title} and {capo}
    const char16_t* sounding; // the song's plain text
    const char16_t* written;  // the body as export writes it; null: as it came
};

class ChordProCapoTable : public ::testing::TestWithParam<CapoCase>
{
};

QString joinedLines(const Song& song)
{
    // Unlike shape(), this keeps the C marker of a song without a key and shows no styles: it is
    // the text exactly as write() takes it.
    QStringList lines;
    for (const Line& l : song.lines)
        lines << l.text;
    return lines.join(QLatin1Char('\n'));
}

PlainSong songTextOf(const Song& song)
{
    // Turns a parsed song into the writer's input. The styles start empty and get one entry for
    // each line, in the same order as the lines joined here, because the writer matches paragraph
    // and style by position. The indent shrinks to a yes or no.
    PlainSong t{song.title, song.copyright, joinedLines(song), {}, song.capo, song.metadata};
    for (const Line& l : song.lines)
        t.styles.push_back({l.italic, l.indentTwips > 0, l.monospace});
    return t;
}

// Each chord of a song's plain text as the capo display shows it, read in the key of the
// layout marker in force.
QStringList shownChords(const QString& text, int capo)
{
    ChordDisplay display;
    display.capo = capo;
    QStringList shown;
    // Chords before the first marker are read in the default key. Each marker then changes the key
    // for the chords after it, which decides how a shifted chord is spelled.
    int key = chorddisplay::DefaultKey;
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (text.at(p) == QChar(markup::LayoutOpen)) {
            // The two characters after the opening mark are the key field, "G " or "Eb", with the
            // padding space included.
            key = chorddisplay::keyIndexOfField(text.mid(p + 1, 2));
        } else if (text.at(p) == QChar(markup::ChordOpen)) {
            const qsizetype close = text.indexOf(QChar(markup::ChordClose), p);
            // The name lies between the marks. With "‹Am›" opening at 4 and closing at 7, the
            // length is 7 - 4 - 1 = 2. The scan then goes on from the closing mark.
            shown << chorddisplay::showChord(text.mid(p + 1, close - p - 1), key, display).text;
            p = close;
        }
    }
    return shown;
}

// The chords in square brackets of a ChordPro text.
QStringList bracketedChords(const QString& text)
{
    QStringList chords;
    // Takes every "[" for the start of a chord, which holds for the bodies in the capo table:
    // their tab line has no brackets.
    for (qsizetype p = text.indexOf(u'['); p >= 0; p = text.indexOf(u'[', p + 1))
        chords << text.mid(p + 1, text.indexOf(u']', p) - p - 1);
    return chords;
}

} // namespace

// Under {capo} a file gives the shapes a player fingers; the song holds the sounding
// chords, moved up by the capo as the Transpose tool moves them, keys and all. The capo
// display shows the file's chords again, and export writes them back as they came.
TEST_P(ChordProCapoTable, ShapesComeInSoundingAndGoOutAsShapes)
{
    const CapoCase& c = GetParam();
    const QString body = QString::fromUtf16(c.body);
    // Spelled just as write() begins a song that has a title and a capo, so the same header can
    // stand before the expected output below.
    const QString header = QStringLiteral("{title: T}\n{capo: %1}\n").arg(c.capo);
    const ParseResult r = parse(header + body, bookLayouts());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.songs.size(), 1u);
    EXPECT_EQ(r.songs[0].capo, c.capo);
    const QString sounding = joinedLines(r.songs[0]);
    EXPECT_EQ(sounding, QString::fromUtf16(c.sounding));
    // Two independent ways to the same list: the song's sounding chords taken down by the capo for
    // display, and the names in the file's own brackets.
    EXPECT_EQ(shownChords(sounding, c.capo), bracketedChords(body));

    const QString out =
        write(songTextOf(r.songs[0]), {QStringLiteral("Major key"), QStringLiteral("Minor key")});
    // Without a separate written form the export must equal the input character for character.
    EXPECT_EQ(out, header + (c.written ? QString::fromUtf16(c.written) : body));
    // Reading the export again must give the same sounding text. If the writer forgot to lower a
    // key or chord, or the parser raised one twice, the pitch would drift with each trip.
    const ParseResult again = parse(out, bookLayouts());
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(joinedLines(again.songs[0]), sounding);
    EXPECT_EQ(again.songs[0].capo, c.capo);
}

// Chords and keys rise by one semitone per fret: with capo 2, G becomes A and D7 becomes E7; with
// capo 3, Am becomes Cm and the bass in C/G moves too, giving Eb/Bb. At fret 11, D passes the
// octave and ends as Db. A file without a key counts as C, so its marker says D under capo 2, and
// export then writes {key: C}, the one row whose output differs from its input. Tab lines stay as
// they are.
INSTANTIATE_TEST_SUITE_P(
    Capo, ChordProCapoTable,
    ::testing::Values(
        CapoCase{"NoKeyGShapesSoundInA", 2, u"[G]Amazing [C]grace, [D7]how sweet\n",
                 u"«D  Major key»‹A›Amazing ‹D›grace, ‹E7›how sweet",
                 u"{key: C}\n[G]Amazing [C]grace, [D7]how sweet\n"},
        CapoCase{"MinorKeyAndKeyChange", 3,
                 u"{key: Am}\n[Am]la [E7]lo [F]li\n{key: C}\n[C/G]x [Bb]y\n",
                 u"«C  Minor key»‹Cm›la ‹G7›lo ‹Ab›li\n«Eb Major key»‹Eb/Bb›x ‹Db›y", nullptr},
        CapoCase{"SharpKeyShapesSoundInC", 1, u"{key: B}\n[B]a [D#m]b [F#7]c\n",
                 u"«C  Major key»‹C›a ‹Em›b ‹G7›c", nullptr},
        CapoCase{"FretElevenSpellsTheFlatKey", 11, u"{key: D}\n[D]a [A/C#]b\n",
                 u"«Db Major key»‹Db›a ‹Ab/C›b", nullptr},
        CapoCase{
            "ChorusMovesTabStays", 2,
            u"{key: G}\n[G]x\n{start_of_chorus}\n[C]la\n{end_of_chorus}\n{start_of_tab}\nA|--3--|\n"
            u"{end_of_tab}\n",
            u"«A  Major key»‹A›x\n‹D›la\nA|--3--|", nullptr}),
    [](const ::testing::TestParamInfo<CapoCase>& row) { return std::string(row.param.name); });

TEST(ChordProParse, NoKeyAtTheStartIsC)
{
    const ParseResult r =
        parse(u"{t: A}\n[G]x\n{key: G}\ny\n{ns}\n{t: B}\n{ns}\n{key: D}\nz", bookLayouts());
    ASSERT_TRUE(r.ok);
    // The middle song has a title and nothing else, yet it counts as a song, unlike the empty
    // stretch between two {ns}.
    ASSERT_EQ(r.songs.size(), 3u);
    EXPECT_EQ(r.songs[0].lines[0].text, QStringLiteral("«C  Major key»‹G›x"));
    EXPECT_EQ(r.songs[0].lines[1].text, QStringLiteral("«G  Major key»y"));
    // Even a song without lyrics gets one line, holding only the marker, so lines[0] exists here.
    EXPECT_EQ(r.songs[1].lines[0].text, QStringLiteral("«C  Major key»"));
    EXPECT_EQ(r.songs[2].lines[0].text, QStringLiteral("«D  Major key»z"));
}

TEST(ChordProParse, RefusesWhatASongCannotHold)
{
    // The input is a view with its own length because one case holds U+0000, where a plain string
    // would end. The error is only the beginning of the expected message. Its line number counts
    // from the start of the whole input, not of the song, and the title appears in it once the
    // song has one.
    struct Case
    {
        std::u16string_view input;
        const char* error;
    } cases[] = {
        {u"x\n{new_song}\n\n{title: Snow \u2603}",
         "song 2, line 4: the title cannot hold the character '\u2603' (U+2603)"},
        {u"{copyright: \u0141}",
         "song 1, line 1: the copyright cannot hold the character '\u0141' (U+0141)"},
        {u"{t: Sharp}\n[C\u266F]x",
         "song 1 ('Sharp'), line 2: the chord name cannot hold the character '\u266F' (U+266F)"},
        {u"\u00ABGuillemets\u00BB", "song 1, line 1: the character '\u00AB' (U+00AB) marks chords"},
        {std::u16string_view(u"a\u0000b", 3),
         "song 1, line 1: the control character U+0000 cannot stand in a song"},
        {u"a\uFDD0b", "song 1, line 1: the character U+FDD0 cannot stand in a song"},
    };
    for (const Case& c : cases) {
        // No options are passed, so the defaults apply; the marker expected further down shows
        // that their layout is named "Layout1".
        const ParseResult r = parse(QStringView(c.input.data(), qsizetype(c.input.size())));
        EXPECT_FALSE(r.ok) << c.error;
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(c.error))) << r.error.toStdString();
        // One bad character refuses the whole input: in the first case song 1 is sound, but it is
        // not handed out either.
        EXPECT_TRUE(r.songs.empty());
    }
    // Lyrics keep any character the rich text can hold.
    const ParseResult wide = parse(u"Snow \u2603 and \U0001F600");
    // The same snowman that a title refuses is accepted in lyrics, as is a character outside the
    // 16-bit range, which takes two QChars.
    ASSERT_TRUE(wide.ok);
    EXPECT_EQ(wide.songs[0].lines[0].text,
              QStringLiteral("«C  Layout1»Snow \u2603 and \U0001F600"));
}

TEST(ChordProParse, LongLineIsReadInLinearTime)
{
    // No time is measured. The line is 175000 × 6 = 1050000 characters plus the tail, so a parser
    // that searched the rest of the line again for each chord would make the test drag on
    // noticeably.
    QString line;
    for (int i = 0; i < 175000; ++i) // over a million characters
        line += QStringLiteral("[C]ab ");
    // A bracket without an end stays text, so the count of chord marks below is 175000 and not one
    // more.
    line += QStringLiteral("[unclosed");
    const ParseResult r = parse(line);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.songs[0].lines[0].text.count(QChar(markup::ChordOpen)), 175000);
    EXPECT_TRUE(r.songs[0].lines[0].text.endsWith(QStringLiteral("[unclosed")));
}

TEST(ChordProDecode, EncodingsAndByteOrderMarks)
{
    // The literal is split after the byte order mark because "c", "a" and "f" are hex digits and
    // would otherwise be read as part of the escape \xBF.
    EXPECT_EQ(decode(QByteArray("\xEF\xBB\xBF"
                                "caf\xC3\xA9")),
              QStringLiteral("café"));
    // The byte E9 followed by a space is not valid UTF-8, so the text is read as Windows-1252,
    // where 93 and 94 are the curly quotes.
    EXPECT_EQ(decode(QByteArray("caf\xE9 \x93q\x94")), QStringLiteral("café “q”"));
    // The bytes are the string's own 16-bit units in the machine's byte order, hence size() * 2.
    // The mark at the front tells decode() that order and must not remain in the result.
    const QString utf16 = QStringLiteral("\uFEFFSchön");
    EXPECT_EQ(decode(QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2)),
              QStringLiteral("Schön"));
}

TEST(ChordProWrite, WritesEachParagraphAsALine)
{
    // The styles are left empty, which makes every paragraph plain. The text has a marker alone on
    // its line, one before lyrics, one in the middle of a line, and page breaks both alone and
    // after text.
    PlainSong s{QStringLiteral("Grace"),
                QStringLiteral("Public domain\nWords: J. N."),
                QStringLiteral("«G  Major key»\n\n‹G›Amazing ‹›grace\n«D  Minor key»‹D›That "
                               "saved\n¶\nend«A  Major key»after¶\n«C  Major key»"),
                {},
                0,
                {}};
    EXPECT_EQ(
        write(s, {QStringLiteral("Major key"), QString()}),
        QStringLiteral("{title: Grace}\n{copyright: Public domain}\n{copyright: Words: J. N.}\n"
                       "{key: G}\n\n[G]Amazing []grace\n{key: D}\n"
                       "{x_cantorelle_layout: Minor key}\n[D]That saved\n{new_page}\n"
                       "end\n{key: A}\nafter\n{new_page}\n{key: C}\n"));
    const std::vector<PlainSong> two{{QStringLiteral("A"), {}, QStringLiteral("x"), {}, 0, {}},
                                     {QStringLiteral("B"), {}, QString(), {}, 0, {}}};
    // A song with an empty text still has one empty paragraph, hence the blank line after the
    // second title.
    EXPECT_EQ(write(two, {QStringLiteral("L"), QString()}),
              QStringLiteral("{title: A}\nx\n{new_song}\n{title: B}\n\n"));
}

// Styles become sections and comments, metadata and the capo come after the title, a
// marker of the minor layout is a minor key, a damaged chord marker is closed (and, being
// no chord, is not moved down by the capo as the others are).
TEST(ChordProWrite, SectionsCommentsMetadataAndMinorKeys)
{
    PlainSong s{QStringLiteral("T"),
                QString(),
                QStringLiteral("«A  Minor key»‹Am›la\nSlowly\nRefrain\n‹C›ch\n\nSoft\ne|-0-|\n"
                               "«Eb Minor key»x\n‹G and then"),
                {},
                0,
                {}};
    using P = ParagraphStyle;
    // One style for each of the nine paragraphs, in the order italic, indented, monospace. The
    // italic indented paragraph that opens the indented run becomes the label of the chorus; the
    // later one, "Soft", is inside the run already and becomes a comment.
    s.styles = {P{},
                P{true, false, false},
                P{true, true, false},
                P{false, true, false},
                P{false, true, false},
                P{true, true, false},
                P{false, false, true},
                P{},
                P{}};
    // Capo 2 lowers what is written by two semitones: Am becomes Gm, C becomes Bb and the key Eb
    // minor becomes Dbm.
    s.capo = 2;
    // An entry with an empty value is written without a colon, as {x_other}.
    s.metadata = {{QStringLiteral("artist"), QStringLiteral("Nobody")},
                  {QStringLiteral("x_other"), QString()}};
    EXPECT_EQ(write(s, {QStringLiteral("Major key"), QStringLiteral("Minor key")}),
              QStringLiteral("{title: T}\n{capo: 2}\n{artist: Nobody}\n{x_other}\n"
                             "{key: Gm}\n[Gm]la\n{comment: Slowly}\n"
                             "{start_of_chorus: Refrain}\n[Bb]ch\n\n{comment: Soft}\n"
                             "{end_of_chorus}\n{start_of_tab}\ne|-0-|\n{end_of_tab}\n"
                             "{key: Dbm}\nx\n[G] and then\n"));
}

TEST(ChordProDocument, ColoursMarkersAndFormatsLines)
{
    // The {ci: soft} stands in the middle of a lyric line, so it is text and not a directive; the
    // {c: soft} on its own line is one.
    const ParseResult r =
        parse(u"{key: G}\n[G]La {ci: soft}\n{c: soft}\n{soc}\nch\n{eoc}\n{sot}\ntab\n{eot}");
    ASSERT_TRUE(r.ok);
    QTextDocument doc;
    SbFont font;
    font.FontName = QStringLiteral("Times New Roman");
    font.Size = 18;
    fillDocument(&doc, r.songs[0], font);
    EXPECT_EQ(markup::plainText(&doc),
              QStringLiteral("«G  Layout1»‹G›La {ci: soft}\nsoft\nch\ntab"));
    EXPECT_EQ(markup::colorMarkers(&doc), 0); // already coloured as the editor would
    const QTextBlock first = doc.firstBlock();
    // The first fragment is the layout marker. It has the marker blue but keeps the size of the
    // song's font.
    EXPECT_EQ(first.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(first.begin().fragment().charFormat().fontPointSize(), 18);
    const QTextBlock comment = first.next();
    EXPECT_TRUE(comment.begin().fragment().charFormat().fontItalic());
    const QTextBlock chorus = comment.next();
    // Qt keeps the margin in pixels. At 96 to the inch one pixel is 15 twips, so 720 twips are a
    // margin of 48.
    EXPECT_DOUBLE_EQ(chorus.blockFormat().leftMargin() * 15, 720);
    // The line before is an italic comment; its format must not run on into the chorus.
    EXPECT_FALSE(chorus.begin().fragment().charFormat().fontItalic());
    const QTextBlock tab = chorus.next();
    EXPECT_EQ(tab.begin().fragment().charFormat().fontFamilies().toStringList(),
              QStringList{QStringLiteral("Courier New")});
}

// The RTF written straight from a song is the RTF of the document fillDocument makes.
TEST(ChordProDocument, SongRtfIsTheDocumentsRtf)
{
    // Chosen for places where the two ways could part: songs without lyrics, a first line that is
    // tab, a label, an empty line in a chorus, a recalled chorus, a page break, an open bracket, a
    // tab character, the separators U+2028 and U+2029, a character of two 16-bit units, and no
    // input at all.
    const char16_t* inputs[] = {
        u"{title: Only metadata}\n{artist: A}",
        u"{artist: A}",
        u"{key: G}\n[G]La {ci: soft}\n{c: soft}\n{soc: Refrain}\nch [C]x\n\n{eoc}\n{sot}\ntab\n"
        u"{eot}\n{chorus}\n{np}\na [G b x\n\tSnow \u2603\u2028line \U0001F600\n",
        u"{sot}\nfirst\n{eot}\n[Am]x{key: D}\n{x_cantorelle_layout: Minor key}\ny",
        u"para\u2029graph [C]x",
        u"",
    };
    SbFont font;
    font.FontName = QStringLiteral("Times New Roman");
    font.Size = 18;
    // Bold and a colour are set so that these font attributes are compared in both outputs as
    // well.
    font.Bold = true;
    font.Color = 0x00336699;
    for (const char16_t* input : inputs) {
        const ParseResult r = parse(QStringView(input), bookLayouts());
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        for (const Song& song : r.songs) {
            QTextDocument doc;
            fillDocument(&doc, song, font);
            EXPECT_EQ(songRtf(song, font), rtf::write(&doc))
                << QString::fromUtf16(input).toStdString();
        }
    }
}
