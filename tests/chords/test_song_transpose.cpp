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
    rtf::readSongText(song.Text(), &doc);
    return markup::plainText(&doc);
}

} // namespace

TEST(SongTranspose, WholeSongThroughItsText)
{
    SbSong song = songWith("«C  Layout1» ‹Am7/G›la\nla «F  Layout1» ‹Bb›");
    const transpose::Result r = transpose::transposeSong(song, 2);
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
        const transpose::Result r = transpose::transposeSong(song, by);
        EXPECT_EQ(song.Text(), before) << plain;
        EXPECT_EQ(r.chordsChanged, 0);
    }
    SbSong unmarked = songWith("la ‹C›");
    EXPECT_EQ(transpose::transposeSong(unmarked, 1).error, transpose::noLayoutMarkerMessage());
    SbSong blank; // a new song has no text at all, not even RTF
    EXPECT_EQ(transpose::transposeSong(blank, 1).error, transpose::noLayoutMarkerMessage());
}
