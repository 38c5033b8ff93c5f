/*
 * Checks what the RTF reader builds from real-looking fixtures, small hand-written inputs and very
 * large generated ones. Most tests read bytes into a document, compare its paragraphs, then find a
 * piece of text with at() and query the formatting at that position through docformat. Code pages
 * and damaged input are tables of cases, each row running as its own test. The last test also
 * sends a document through the writer and back.
 */
#include "editor/DocumentFormat.h"
#include "editor/RtfTestUtil.h"

#include <gtest/gtest.h>

using namespace rtftest;
namespace df = docformat;

namespace {

constexpr uint32_t kRed = 0x0000FF; // 0x00BBGGRR
constexpr uint32_t kBlue = 0xFF0000;

// Position of the first occurrence of text in the document.
int at(const QTextDocument& doc, const QString& text)
{
    // The raw text has one character for each document position, so the index found can be passed
    // straight to the docformat queries. A missing text fails the test but does not stop it; the
    // caller then goes on with -1.
    const int p = doc.toRawText().indexOf(text);
    EXPECT_GE(p, 0) << text.toStdString();
    return p;
}

} // namespace

TEST(RtfReader, RichEdit10SongWithColourTableWithoutAutoEntry)
{
    auto doc = readRtf(fixture("richedit10_song.rtf"));
    EXPECT_EQ(
        blocks(*doc),
        QStringList({u"«C  Layout1»"_qs, u"‹C›Amazing ‹F›grace, how ‹C›sweet"_qs, "",
                     "Chorus: I once was ‹Am7/G›lost", u"¶"_qs, u"«D  Layout1»‹D›Was blind"_qs}));
    // Index 0 of this table is black, not the automatic colour.
    EXPECT_EQ(df::color(*doc, 0, 12), kBlue);
    // The marker ‹F› is three characters long, so the five after it are "grace", which must not
    // take on the chord's red.
    const int chord = at(*doc, u"‹F›"_qs);
    EXPECT_EQ(df::color(*doc, chord, chord + 3), kRed);
    EXPECT_EQ(df::color(*doc, chord + 3, chord + 8), 0u);
    // characterCount() includes the final paragraph separator, so one less is the end of the text.
    // A value is returned only if the whole range shares it, which makes this a check of every
    // run.
    EXPECT_EQ(df::fontName(*doc, 0, doc->characterCount() - 1), QString("Arial"));
    EXPECT_EQ(df::fontSize(*doc, 0, doc->characterCount() - 1), 10.0);
    const int chorus = at(*doc, "Chorus:");
    EXPECT_EQ(df::bold(*doc, chorus, chorus + 7), true);
    EXPECT_EQ(df::bold(*doc, chorus + 7, chorus + 12), false);
}

TEST(RtfReader, RichEdit20SongWithMarkersAccentsAndParagraphs)
{
    auto doc = readRtf(fixture("richedit20_song.rtf"));
    EXPECT_EQ(blocks(*doc),
              QStringList({u"«G  Layout1»"_qs, u"‹G›Twinkle, twinkle ‹D/F#›little star"_qs,
                           u"How I ‹Em›wonder what you ‹C›are"_qs, "",
                           u"Chorus: là où naïve “quotes” € 5"_qs, u"‹›empty chord, indented"_qs,
                           u"¶"_qs, u"«A  Layout1»‹A›up a tone"_qs}));
    EXPECT_EQ(df::color(*doc, 0, 1), kBlue);
    const int lyric = at(*doc, "Twinkle");
    // This fails only if the paragraph's first run sets a foreground and the lyric also reads as a
    // colour other than 0. A lyric with no colour of its own and one set to 0 are both accepted.
    EXPECT_FALSE(doc->findBlock(lyric).begin().fragment().charFormat().hasProperty(
                     QTextFormat::ForegroundBrush) &&
                 df::color(*doc, lyric, lyric + 7) != 0u);
    // The empty paragraph keeps the size of its mark.
    EXPECT_EQ(doc->findBlockByNumber(3).charFormat().fontPointSize(), 10.0);
    const int chorus = at(*doc, "Chorus");
    // An empty range is enough for paragraph properties, which are read from the paragraph holding
    // the position.
    EXPECT_EQ(df::alignment(*doc, chorus, chorus), int(df::AlignCentre));
    EXPECT_EQ(df::italic(*doc, chorus, chorus + 10), true);
    EXPECT_EQ(df::fontName(*doc, chorus, chorus + 10), QString("Times New Roman"));
    EXPECT_EQ(df::fontSize(*doc, chorus, chorus + 10), 14.0);
    const int indented = at(*doc, "empty chord");
    EXPECT_EQ(df::leftIndent(*doc, indented, indented), 720);
    EXPECT_EQ(df::alignment(*doc, indented, indented), int(df::AlignLeft));
    EXPECT_EQ(df::leftIndent(*doc, at(*doc, u"¶"_qs), at(*doc, u"¶"_qs)), 720); // no \pard between
    EXPECT_EQ(df::leftIndent(*doc, at(*doc, "up a tone"), at(*doc, "up a tone")), 0);
}

TEST(RtfReader, WordPadDocument)
{
    auto doc = readRtf(fixture("wordpad.rtf"));
    EXPECT_EQ(blocks(*doc),
              QStringList({"Centred title", "Indented by half an inch", u"•\tBullet item"_qs,
                           "Red underlined and italic and green mono",
                           u"Line one\u2028line two\ttabbed"_qs}));
    EXPECT_EQ(df::alignment(*doc, 0, 5), int(df::AlignCentre));
    EXPECT_EQ(df::bold(*doc, 0, 5), true);
    EXPECT_EQ(df::fontSize(*doc, 0, 5), 14.0);
    EXPECT_EQ(df::fontName(*doc, 0, 5), QString("Calibri"));
    const int indented = at(*doc, "Indented");
    EXPECT_EQ(df::leftIndent(*doc, indented, indented + 3), 720);
    EXPECT_EQ(df::bold(*doc, indented, indented + 3), false);
    const QTextBlockFormat bullet = doc->findBlockByNumber(2).blockFormat();
    // A negative first-line indent hangs the bullet to the left of its text: -24 pixels at 15
    // twips each make -360.
    EXPECT_EQ(std::lround(bullet.textIndent() * 15), -360);
    const int red = at(*doc, "Red underlined");
    EXPECT_EQ(df::color(*doc, red, red + 14), kRed);
    EXPECT_EQ(df::underline(*doc, red, red + 14), true);
    // "Red underlined" is 14 characters long, so this range is the " and " after it and shows that
    // the underline ends there.
    EXPECT_EQ(df::underline(*doc, red + 14, red + 19), false);
    EXPECT_EQ(df::alignment(*doc, red, red), int(df::AlignRight));
    const int mono = at(*doc, "green mono");
    // Blue is in the high byte and red in the low one, so this is blue 0x50, green 0xB0 and no
    // red.
    EXPECT_EQ(df::color(*doc, mono, mono + 10), 0x50B000u);
    EXPECT_EQ(df::fontName(*doc, mono, mono + 10), QString("Courier New"));
}

TEST(RtfReader, LibreOfficeDocument)
{
    auto doc = readRtf(fixture("libreoffice_song.rtf"));
    EXPECT_EQ(blocks(*doc),
              QStringList({"Morning Song", u"«D Layout1»"_qs,
                           u"‹D›Morning has ‹Bm7›broken, like the first morning"_qs,
                           u"Blackbird has spoken, café crème, Ελληνικά, 日本語"_qs, u"¶"_qs}));
    EXPECT_EQ(df::alignment(*doc, 0, 3), int(df::AlignCentre));
    EXPECT_EQ(df::bold(*doc, 0, 3), true);
    EXPECT_EQ(df::fontSize(*doc, 0, 3), 16.0);
    EXPECT_EQ(df::fontName(*doc, 0, 3), QString("Liberation Sans"));
    const int layout = at(*doc, u"«"_qs);
    EXPECT_EQ(df::color(*doc, layout, layout + 11), kBlue);
    const int chord = at(*doc, u"‹Bm7›"_qs);
    EXPECT_EQ(df::color(*doc, chord, chord + 5), kRed);
    EXPECT_EQ(df::italic(*doc, at(*doc, "like"), at(*doc, "like") + 4), true);
    const int black = at(*doc, "Black");
    EXPECT_EQ(df::leftIndent(*doc, black, black), 720);
    EXPECT_EQ(df::underline(*doc, black, black + 5), true);
    // Only "Black" is underlined; the four characters of "bird" in the same word are not, so the
    // run must split inside the word.
    EXPECT_EQ(df::underline(*doc, black + 5, black + 9), false);
    const int pilcrow = at(*doc, u"¶"_qs);
    EXPECT_EQ(df::alignment(*doc, pilcrow, pilcrow), int(df::AlignRight));
    EXPECT_EQ(df::fontName(*doc, pilcrow, pilcrow + 1), QString("Liberation Mono"));
}

TEST(RtfReader, UnicodeEscapesAndCodePages)
{
    auto doc = readRtf(fixture("unicode.rtf"));
    // The smiley lies above U+FFFF and takes two UTF-16 units in the document. The private-use
    // character is expected as it stands, not replaced or dropped.
    EXPECT_EQ(blocks(*doc),
              QStringList({u"Euro € dash— snow ☃"_qs, u"😀 smile, private \uF0B7"_qs,
                           u"alpha α end, beta βend"_qs, u"あい hiragana, 日本 Japan"_qs,
                           u"Привет αβγ"_qs, "ansi version"}));
}

TEST(RtfReader, SymbolFontsDecodeToTheCharactersTheyDraw)
{
    auto doc = readRtf(fixture("symbol.rtf"));
    // Symbol text becomes real Greek letters and signs, yet the run keeps the font name, as
    // checked below. The last character stays in the private-use area, where U+F04A is 0xF000 plus
    // 0x4A, the code of "J".
    EXPECT_EQ(blocks(*doc), QStringList({u"Greek αβγ and ≥∞ done \uF04A"_qs}));
    const int greek = at(*doc, u"αβγ"_qs);
    EXPECT_EQ(df::fontName(*doc, greek, greek + 3), QString("Symbol"));
}

TEST(RtfReader, ParagraphPropertiesFollowPardAndGroups)
{
    auto doc = readRtf(fixture("paragraphs.rtf"));
    // The loop below looks up nine paragraphs by number, so a different count ends the test here
    // rather than comparing formats of blocks that do not exist.
    ASSERT_EQ(doc->blockCount(), 9);
    struct Expect
    {
        Qt::Alignment align;
        int li;
        int fi;
    };
    // Indents are in twips. In the fourth row a left indent of 1440 with a first line of -720
    // starts that line at 720.
    const Expect expected[] = {
        {Qt::AlignHCenter, 0, 0},    {Qt::AlignRight, 0, 0},   {Qt::AlignJustify, 0, 0},
        {Qt::AlignLeft, 1440, -720}, {Qt::AlignLeft, 360, 0},  {Qt::AlignLeft, 360, 0},
        {Qt::AlignLeft, 0, 0},       {Qt::AlignHCenter, 0, 0}, {Qt::AlignLeft, 0, 0}};
    for (int i = 0; i < 9; ++i) {
        const QTextBlockFormat f = doc->findBlockByNumber(i).blockFormat();
        SCOPED_TRACE(i);
        // The alignment can also carry vertical flags, so only the horizontal part is compared.
        EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, expected[i].align);
        EXPECT_EQ(std::lround(f.leftMargin() * 15), expected[i].li);
        EXPECT_EQ(std::lround(f.textIndent() * 15), expected[i].fi);
    }
}

TEST(RtfReader, GeneratedSongKeepsEveryChordMarker)
{
    const QByteArray bytes = fixture("generated_song.rtf");
    auto doc = readRtf(bytes);
    const QString text = doc->toRawText();
    // The bytes 8b and 9b are ‹ and › in Windows-1252. Counting their escapes in the source gives
    // the expected numbers, so the fixture can change without an edit here.
    EXPECT_EQ(text.count(QChar(0x2039)), bytes.count("\\'8b"));
    EXPECT_EQ(text.count(QChar(0x203A)), bytes.count("\\'9b"));
    EXPECT_TRUE(text.startsWith(u"«"_qs));
}

// \'hh goes through the document's code page unless the font names its own.
struct CodePageCase
{
    const char* name;
    QByteArray input;
    QString text;
};

// ctest shows the case by its name, not as a byte dump.
void PrintTo(const CodePageCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfCodePage : public ::testing::TestWithParam<CodePageCase>
{
};

TEST_P(RtfCodePage, DecodesBytesThroughTheRightPage)
{
    auto doc = readRtf(GetParam().input);
    EXPECT_EQ(doc->toPlainText(), GetParam().text);
}

// Each row makes a different setting decide the page. Charset 0 leaves the document's 1251 in
// force, so cf f0 reads as "Пр"; charset 161 overrides it with Greek, so e1 is "α". With \deff1
// and no \f in the text, the default font's charset 204 applies. In the Chinese and Korean rows
// two bytes make one character: d6 d0 is "中".
const CodePageCase kCodePages[] = {
    {"AnsiCodePage", "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 A;}}\\f0 \\'cf\\'f0}",
     u"Пр"_qs},
    {"FontCharsetBeatsAnsiPage",
     "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset161 A;}}\\f0 \\'e1}", u"α"_qs},
    {"FontCpg", "{\\rtf1\\ansi{\\fonttbl{\\f0\\cpg1250 A;}}\\f0 \\'9a}", u"š"_qs},
    {"MacCharacterSet", "{\\rtf1\\mac \\'8e}", u"é"_qs},
    {"PcCharacterSet", "{\\rtf1\\pc \\'82}", u"é"_qs},
    {"DefaultFontsPage", "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f1\\fcharset204 A;}}\\'c0}", u"А"_qs},
    {"ChineseGbk", "{\\rtf1{\\fonttbl{\\f0\\fcharset134 S;}}\\f0 \\'d6\\'d0\\'ce\\'c4}",
     u"中文"_qs},
    {"KoreanTrailByteAsText", "{\\rtf1{\\fonttbl{\\f0\\fcharset129 G;}}\\f0 \\'c7\\'d1\\'b1\\'db}",
     u"한글"_qs},
    {"SymbolPrivateUse", "{\\rtf1{\\fonttbl{\\f0\\fcharset2 Wingdings;}}\\f0 J}", u"\uF04A"_qs},
};

// GoogleTest builds the test's name from this, so the case names must be unique and hold only
// letters, digits and underscores.
std::string codePageName(const ::testing::TestParamInfo<CodePageCase>& row)
{
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RtfCodePage, ::testing::ValuesIn(kCodePages), codePageName);

TEST(RtfReader, ThingsThatAreNotRtfAreKeptAsPlainText)
{
    QTextDocument doc;
    // The read reports an error and still fills the document, so a caller that ignores the result
    // keeps the words.
    const Result<void> read = rtf::read("Just words\nand more", &doc);
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.error().isEmpty());
    EXPECT_EQ(doc.toPlainText(), QString("Just words\nand more"));
}

// Malformed input gives the text read so far and never crashes.
struct MalformedCase
{
    const char* name;
    QByteArray input;
    QString text; // paragraphs joined by \n
};

// ctest shows the case by its name, not as a byte dump.
void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfMalformed : public ::testing::TestWithParam<MalformedCase>
{
};

TEST_P(RtfMalformed, GivesTheTextReadSoFar)
{
    QTextDocument doc;
    // Each input starts with an RTF header, and with that in place damage further on still counts
    // as a successful read.
    EXPECT_TRUE(rtf::read(GetParam().input, &doc));
    EXPECT_EQ(blocks(doc).join('\n'), GetParam().text);
}

const MalformedCase kMalformed[] = {
    {"UnclosedGroups", "{\\rtf1 Hello {\\b world", "Hello world"},
    {"ExtraClosingBraces", "{\\rtf1 Hello}} more}", "Hello"},
    {"TruncatedHexAtEnd", "{\\rtf1 A\\'4", "A"},
    {"BackslashQuoteAtEnd", "{\\rtf1 A\\'", "A"},
    {"BadHexDigits", "{\\rtf1 A\\'zzB}", "AzzB"},
    {"LoneBackslashAtEnd", "{\\rtf1 A\\", "A"},
    {"HugeNumbers", "{\\rtf1\\fs99999999999999999999\\li-99999999999999 Big\\par}", "Big"},
    {"HugeUnicodeSkip", "{\\rtf1 {\\uc99999999999\\u65 BCD}E}", "AE"},
    {"UnicodeOutOfRange", "{\\rtf1 x\\u99999999 y}", "xy"},
    {"NegativeBin", "{\\rtf1 a\\bin-5 b}", "ab"},
    {"BinPastTheEnd", "{\\rtf1 a\\bin100 xyz", "a"},
    {"BinHoldsBraces", "{\\rtf1 a\\bin3 }{}b}", "ab"},
    {"HeaderOnly", "{\\rtf1", ""},
    {"ParagraphAtEnd", "{\\rtf1 A\\par", "A"},
    {"UnfinishedFontTable", "{\\rtf1{\\fonttbl{\\f0 Arial", ""},
    {"ColourIndexOutOfRange", "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf99 x}", "x"},
    {"UnknownFont", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f7 x}", "x"},
    {"SkippedDestinationNeverClosed", "{\\rtf1 a{\\*\\foo {{{ b", "a"},
    {"PictureDataSkipped", "{\\rtf1 a{\\pict\\wmetafile8 0102ff}b}", "ab"},
    {"DoubleByteLeadAtEnd", "{\\rtf1{\\fonttbl{\\f1\\fcharset128 M;}}\\f1 \\'82", u"\uFFFD"_qs},
    {"HiddenTextLeftOut", "{\\rtf1 a{\\v hidden \\u945?}b\\v c\\v0 d\\v e\\plain f}", "abdf"},
    {"ControlCharacters", "{\\rtf1 a\\'00b\\'07c}", u"a\u0000b\u0007c"_qs},
};

std::string caseName(const ::testing::TestParamInfo<MalformedCase>& row)
{
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, RtfMalformed, ::testing::ValuesIn(kMalformed), caseName);

TEST(RtfReader, MillionOpenBracesRunInBoundedMemory)
{
    const int n = 1000000;
    // The bold is set inside the innermost of a million groups, and none of them is closed in this
    // first input.
    QByteArray open = "{\\rtf1 " + QByteArray(n, '{') + "\\b x";
    QTextDocument doc;
    (void)rtf::read(open, &doc);
    EXPECT_EQ(doc.toPlainText(), QString("x"));
    // Closed again, the formatting set deep inside does not leak out.
    QByteArray balanced = open + QByteArray(n, '}') + " y}";
    (void)rtf::read(balanced, &doc);
    // The same document is read into twice. "x y" rather than "xx y" shows that the second read
    // replaced the earlier text.
    EXPECT_EQ(doc.toPlainText(), QString("x y"));
    const int y = at(doc, "y");
    EXPECT_EQ(df::bold(doc, 0, 1), true);
    // The "y" comes after all the inner groups have closed, so it must have the outer group's
    // format again.
    EXPECT_EQ(df::bold(doc, y, y + 1), false);
}

TEST(RtfReader, ManyFontsColoursAndFormatsStayCheap)
{
    // Each table entry and each run is distinct; lookups that scanned the tables
    // would make this quadratic.
    const int n = 50000;
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i < n; ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\cpg" + QByteArray::number(2000 + i) + " F" +
               QByteArray::number(i) + ";}";
    // The lone semicolon is entry 0, the automatic colour. The colours added next start at index
    // 1, which is why run i asks for \cf i + 1.
    rtf += "}{\\colortbl;";
    // Red counts up to 255 and green takes the carry, so each pair is distinct: 300 gives red 44
    // and green 1. Green reaches at most 195, within a byte.
    for (int i = 0; i < n; ++i)
        rtf +=
            "\\red" + QByteArray::number(i % 256) + "\\green" + QByteArray::number(i / 256) + ";";
    rtf += "}";
    for (int i = 0; i < n; ++i)
        rtf += "\\f" + QByteArray::number(i) + "\\cf" + QByteArray::number(i + 1) + " x";
    rtf += "}";
    auto doc = readRtf(rtf);
    // The space after each \cf number only ends the control word, so every run adds one "x" and
    // nothing else.
    EXPECT_EQ(doc->characterCount() - 1, n);
    const QByteArray written = rtf::write(doc.get());
    EXPECT_TRUE(written.contains("F49999;"));
    // What the writer produces must survive a read and a second write byte for byte, so no font,
    // colour or run is lost or renumbered on the way.
    EXPECT_EQ(rtf::write(readRtf(written).get()), written);
}
