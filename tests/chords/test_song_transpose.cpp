#include "chords/Markup.h"
#include "editor/Rtf.h"
#include "editor/SongTranspose.h"
#include "model/SbSong.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

SbSong songWith(const char* plain)
{
    QTextDocument doc;
    doc.setPlainText(s(plain));
    SbSong song;
    song.setTitle(QStringLiteral("Song"));
    song.setText(rtf::songTextFromDocument(&doc));
    return song;
}

QString plainTextOf(const SbSong& song)
{
    QTextDocument doc;
    (void)rtf::readSongText(song.Text(), &doc);
    return markup::plainText(&doc);
}

} // namespace

TEST(SongTranspose, WholeSongThroughItsText)
{
    SbSong song = songWith("«C  Layout1» ‹Am7/G›la\nla «F  Layout1» ‹Bb›");
    const transpose::Outcome r = transpose::transposeSong(song, 2);
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(plainTextOf(song), s("«D  Layout1» ‹Bm7/A›la\nla «G  Layout1» ‹C›"));
    EXPECT_EQ(song.EditText(), song.Text());
}

TEST(SongTranspose, RefusedOrUnchangedSongsKeepTheirText)
{
    const std::pair<const char*, int> cases[] = {
        {"la ‹C› «C  L»", 2}, {"", 2}, {"«C  L» ‹N.x.›", 12}};
    for (const auto& [plain, by] : cases) {
        SbSong song = songWith(plain);
        const QString before = song.Text();
        const transpose::Outcome r = transpose::transposeSong(song, by);
        EXPECT_EQ(song.Text(), before) << plain;
        EXPECT_EQ(r.chordsChanged, 0);
    }
    SbSong unmarked = songWith("la ‹C›");
    EXPECT_EQ(transpose::transposeSong(unmarked, 1).error, transpose::noLayoutMarkerMessage());
    SbSong blank; // a new song has no text at all, not even RTF
    EXPECT_EQ(transpose::transposeSong(blank, 1).error, transpose::noLayoutMarkerMessage());
}

TEST(SongTranspose, TheStoredRtfIsEditedInPlaceOrTheDocumentTakesOver)
{
    // A song is transposed in its RTF where its chords stand there as plain letters,
    // keeping every other byte; RTF that spells a root another way (an escape, a
    // Unicode character, a chord split by formatting) goes through a document. Both
    // give what the editor's transpose gives.
    const QByteArray head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\'abC  L\\'bb\\par ";
    const QByteArray bodies[] = {
        "\\cf1\\'8bAm7/G\\'9b\\cf0 la\\par \\'abF  L\\'bb \\'8bBb\\'9b}",
        "\\'8b\\'41m\\'9b la \\'8bC\\'9b}",     // a root as an escape
        "\\'8b\\u65?m\\'9b la}",                // a root as a Unicode character
        "\\'8bB{\\b b}\\'9b and \\'8bG#\\'9b}", // a chord split by formatting
        "\\'8bC\\'9b\\line\\'8bF#m\\'9b \\'abX  L\\'bb \\'8bD\\'9b}"};
    for (const QByteArray& body : bodies) {
        const QByteArray rtf = head + body;
        SbSong song;
        song.setTextStore(StoredText::fromBytes(rtf));
        QTextDocument expected;
        (void)rtf::read(rtf, &expected);
        const transpose::Outcome want =
            transpose::transposeSelection(&expected, 0, expected.characterCount() - 1, 3);
        const transpose::Outcome got = transpose::transposeSong(song, 3);
        EXPECT_EQ(got.chordsChanged, want.chordsChanged) << body.constData();
        EXPECT_EQ(got.keysChanged, want.keysChanged) << body.constData();
        EXPECT_EQ(plainTextOf(song), markup::plainText(&expected)) << body.constData();
    }
    // The plain case keeps every byte but the chords'.
    SbSong song;
    song.setTextStore(StoredText::fromBytes(head + bodies[0]));
    transpose::transposeSong(song, 2);
    QByteArray bytes;
    ASSERT_TRUE(song.TextStore().toBytes(bytes));
    EXPECT_EQ(bytes, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\'abD  L\\'bb\\par "
                     "\\cf1\\'8bBm7/A\\'9b\\cf0 la\\par \\'abG  L\\'bb \\'8bC\\'9b}");
}
