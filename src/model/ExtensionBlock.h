#pragma once
#include "Extensions.h"
#include "SetList.h"
#include "base/Result.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <utility>
#include <vector>

class SbProject;
class SbSong;

// The extension block: values the fixed records of the project file have no place
// for, after the last font record, where readers of the fixed format stop. It is
// written only when the book holds such a value, so a book without any is saved
// exactly as the fixed format has it. docs/PROJECT_FORMAT.md has the layout.
//
//   block:  tag "CEXT", int32 version (1), int32 length of the records, records
//   record: four-character tag, int32 payload length, payload
//
// Book-level records follow one another; a "SONG" record holds the values of the
// song at a position of the file's song list, as fields framed like records. A
// reader skips the records and fields it does not know and keeps them, so saving
// writes them back.
namespace extblock {

constexpr uint32_t makeTag(const char (&t)[5])
{
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 |
           uint32_t(uint8_t(t[2])) << 8 | uint32_t(uint8_t(t[3]));
}

inline constexpr char kBlockTag[] = "CEXT";
constexpr int32_t kVersion = 1;
constexpr qint64 kBlockHeader = 4 + 4 + 4;
constexpr qint64 kRecordHeader = 4 + 4;

// Book-level records.
constexpr uint32_t kSong = makeTag("SONG");
// The book's paper and pagination choices (model/BookPage.h reads and writes their
// payloads); kept on the project with the unknown records.
constexpr uint32_t kPageSize = makeTag("PAGE");
constexpr uint32_t kPagination = makeTag("PAGN");
// One set list: its UTF-8 name, then its entries as fields.
constexpr uint32_t kSetList = makeTag("SETL");
// Fields of a SETL record.
constexpr uint32_t kSetEntry = makeTag("SENT"); // int32 song position, int16 transpose, capo

// Fields of a SONG record.
constexpr uint32_t kCapo = makeTag("CAPO");     // int16 fret, 1..11
constexpr uint32_t kMetadata = makeTag("META"); // one ChordPro directive: two UTF-8 texts

// The values one song keeps in the block.
struct SongValues
{
    int capo = 0;
    std::vector<SongMetadata> metadata;
    ExtensionRecords unknown;

    bool isEmpty() const { return capo == 0 && metadata.empty() && unknown.empty(); }
};
SongValues valuesOf(const SbSong& song);
void apply(SbSong& song, SongValues values);

// A set list as read: its entries without their songs, which the reader takes from
// songPositions (one per entry, each a position of the file's song list).
struct SetListRecord
{
    SetList list;
    std::vector<qint64> songPositions;
};

struct Contents
{
    ExtensionRecords book;                            // unknown book-level records, in order
    std::vector<std::pair<qint64, SongValues>> songs; // by ascending song position
    std::vector<SetListRecord> setLists;              // in file order
};

// Reads what follows the last font record. Bytes that do not start with the block's
// tag are not a block (the fixed format ignores them), and give empty contents. A
// block that is damaged (a length past its end, a song position that the file has
// no song for, a set list that does not read, a version this reader does not know)
// fails with a message; offset is the file position of bytes, for that message.
Result<Contents> read(QByteArrayView bytes, qint64 offset, qint64 songCount);

// The block for project, or nothing when the book holds no value of the block.
QByteArray write(const SbProject& project);

} // namespace extblock
