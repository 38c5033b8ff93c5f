#pragma once
#include "Extensions.h"
#include "SbSong.h"
#include "base/Result.h"

#include <QString>
#include <QStringList>
#include <vector>

// One song of a set list, with the transposition and capo it is played with on
// that occasion. The entry holds the song object itself, so it follows the song
// when the song is renamed or moved in the book; deleting the song from the book
// removes its entries (SbProject::RemoveSong).
struct SetListEntry
{
    // capo takes this to mean "the song's own capo" (SbSong::Capo).
    static constexpr int SongCapo = -1;

    SongPtr song;
    int transpose = 0;   // semitones, -11..11
    int capo = SongCapo; // SongCapo, or 0 (no capo) .. 11

    bool operator==(const SetListEntry& o) const
    {
        return song == o.song && transpose == o.transpose && capo == o.capo;
    }
};

// A named, ordered choice of the book's songs for one occasion; a song may appear
// more than once.
struct SetList
{
    QString name;
    std::vector<SetListEntry> entries;
    // Fields of the set list's record that a later version wrote, kept as read so
    // that saving writes them back.
    ExtensionRecords unknown;

    bool operator==(const SetList& o) const
    {
        return name == o.name && entries == o.entries && unknown == o.unknown;
    }
};

namespace setlist {

constexpr int kMaxTranspose = 11;
constexpr int kMaxCapo = 11;

bool isValidTranspose(int semitones);
bool isValidCapo(int capo); // SongCapo or 0..11

// The position of the set list named name (exact, else ignoring case), or -1.
int find(const std::vector<SetList>& lists, const QString& name);
// The names of the set lists, in order.
QStringList names(const std::vector<SetList>& lists);
// "Set list " + the first n from 1 that no set list is named, ignoring case.
QString nextName(const std::vector<SetList>& lists);
// Checks name for a new set list, or for renaming the one at position renaming:
// not blank and no other set list of that name ignoring case. Gives the name
// trimmed.
Result<QString> checkName(const std::vector<SetList>& lists, const QString& name,
                          int renaming = -1);

// How an entry reads in a list: "Title (+2, capo 3)"; the song's own capo is not
// mentioned.
QString describe(const SetListEntry& entry);

} // namespace setlist
