/*
 * Turns the bytes after the last font record into book-level records and per-song values, and
 * turns a project back into such bytes. Reading goes through nested cursors: one over the block,
 * one over its records and one over each song's fields, so a length can never reach past the frame
 * that contains it. Writing mirrors this from the inside out, as a payload must be finished before
 * its length can be put in front of it. A broken frame fails the whole read, while a well-framed
 * record or field with unexpected content is kept as raw bytes.
 */
#include "ExtensionBlock.h"

#include "SbProject.h"
#include "base/Translate.h"

#include <QStringDecoder>
#include <cstring>
#include <limits>

namespace extblock {
namespace {

// Little-endian fields out of a view, every length checked against what is left.
class Cursor
{
public:
    Cursor(QByteArrayView bytes, qint64 offset) : m_bytes(bytes), m_offset(offset) {}

    // Counts from the read position, so sized() can compare a length with it without adding the
    // two, which could overflow.
    qint64 left() const { return m_bytes.size() - m_pos; }
    qint64 filePos() const { return m_offset + m_pos; }
    bool atEnd() const { return m_pos >= m_bytes.size(); }

    bool int16(int16_t& v)
    {
        if (left() < 2)
            return false;
        const auto* b = reinterpret_cast<const uint8_t*>(m_bytes.data() + m_pos);
        // The low byte comes first: 05 00 gives 5, and FF FF gives 65535, which the cast turns
        // into -1.
        v = int16_t(uint16_t(b[0] | b[1] << 8));
        m_pos += 2;
        return true;
    }
    bool int32(int32_t& v)
    {
        if (left() < 4)
            return false;
        const auto* b = reinterpret_cast<const uint8_t*>(m_bytes.data() + m_pos);
        // Each byte is widened to unsigned before its shift, since shifting a byte of 128 or more
        // by 24 would overflow a signed int.
        v = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                    uint32_t(b[3]) << 24);
        m_pos += 4;
        return true;
    }
    bool tag(uint32_t& t)
    {
        if (left() < 4)
            return false;
        const auto* b = reinterpret_cast<const uint8_t*>(m_bytes.data() + m_pos);
        // Tags are read with the first character in the high byte, unlike the numbers, to match
        // makeTag: the bytes "CEXT" give 0x43455854.
        t = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
        m_pos += 4;
        return true;
    }
    // An int32 length and that many bytes; false when the length is negative or
    // runs past the end.
    bool sized(QByteArrayView& out)
    {
        int32_t n = 0;
        if (!int32(n) || n < 0 || n > left())
            return false;
        // A view into the same buffer, not a copy, so the source bytes must outlive it; what is
        // kept beyond the read is copied with toByteArray().
        out = m_bytes.sliced(m_pos, n);
        m_pos += n;
        return true;
    }

private:
    QByteArrayView m_bytes;
    // File position of the first byte of m_bytes; it serves only the positions given in messages,
    // and is 0 where none are reported.
    qint64 m_offset;
    qint64 m_pos = 0;
};

// A UTF-8 text with its int32 length; false when it is not valid UTF-8 (the field
// is then kept as it is, never with characters replaced).
bool readUtf8(Cursor& c, QString& text)
{
    QByteArrayView bytes;
    if (!c.sized(bytes))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the result is assigned to the QString, so hasError() means
    // something only after this line. Being stateless, the decoder also counts a character cut off
    // at the end as an error.
    text = decoder(bytes);
    return !decoder.hasError();
}

// A known field whose payload does not read as this version expects (a later
// version may have grown it) is kept as an unknown one, so nothing is lost.
void readSongField(uint32_t tag, QByteArrayView payload, SongValues& song)
{
    // Only the first good fret is taken. A second CAPO field finds capo already set and goes to
    // the unknown fields, and songPayload writes those after the known ones, so the next read
    // picks the same fret again.
    if (tag == kCapo && song.capo == 0 && payload.size() == 2) {
        Cursor c(payload, 0);
        int16_t fret = 0;
        if (c.int16(fret) && fret >= 1 && fret <= 11) {
            song.capo = fret;
            return;
        }
    }
    if (tag == kMetadata) {
        Cursor c(payload, 0);
        SongMetadata m;
        // Both texts must fill the payload exactly. They are read into a local, so a field that
        // fails halfway leaves nothing in the song's metadata.
        if (readUtf8(c, m.name) && readUtf8(c, m.value) && c.atEnd() && !m.name.isEmpty()) {
            song.metadata.push_back(std::move(m));
            return;
        }
    }
    song.unknown.push_back({tag, payload.toByteArray()});
}

Failure damaged(qint64 at, const QString& what)
{
    return Failure{
        trc("ExtensionBlock", "The project file is damaged: the extension block at byte %1 %2.")
            .arg(at)
            .arg(what)};
}

// The counterpart of Cursor, with the same byte orders. A nested record is built in a Writer of
// its own and then framed by record(), which needs the finished payload to know its length.
class Writer
{
public:
    void int16(int16_t v)
    {
        const char b[2] = {char(uint16_t(v) & 0xFF), char(uint16_t(v) >> 8)};
        m_out.append(b, 2);
    }
    void int32(int32_t v)
    {
        const uint32_t u = uint32_t(v);
        const char b[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF),
                           char(u >> 24)};
        m_out.append(b, 4);
    }
    void tag(uint32_t t)
    {
        const char b[4] = {char(t >> 24), char((t >> 16) & 0xFF), char((t >> 8) & 0xFF),
                           char(t & 0xFF)};
        m_out.append(b, 4);
    }
    void sized(QByteArrayView bytes)
    {
        int32(int32_t(bytes.size()));
        m_out.append(bytes.data(), bytes.size());
    }
    void record(uint32_t t, QByteArrayView payload)
    {
        tag(t);
        sized(payload);
    }
    QByteArray& bytes() { return m_out; }

private:
    QByteArray m_out;
};

// The payload of one SONG record: the position, then the capo, the metadata and the unknown
// fields. Song 2 with capo 3 and nothing else gives 14 bytes: 4 for the position, 4 for the tag, 4
// for the length 2, and 2 for the fret.
QByteArray songPayload(qint64 position, const SongValues& v)
{
    Writer w;
    w.int32(int32_t(position));
    if (v.capo >= 1 && v.capo <= 11) {
        Writer capo;
        capo.int16(int16_t(v.capo));
        w.record(kCapo, capo.bytes());
    }
    for (const SongMetadata& m : v.metadata) {
        Writer meta;
        meta.sized(m.name.toUtf8());
        meta.sized(m.value.toUtf8());
        w.record(kMetadata, meta.bytes());
    }
    for (const ExtensionRecord& r : v.unknown)
        w.record(r.tag, r.payload);
    // bytes() returns a reference to the member, so without the move the whole buffer would be
    // copied.
    return std::move(w.bytes());
}

} // namespace

SongValues valuesOf(const SbSong& song)
{
    // A fret outside 1..11 is no capo (0 is none); the block keeps only real ones.
    const int capo = song.Capo() >= 1 && song.Capo() <= 11 ? song.Capo() : 0;
    return {capo, song.Metadata(), song.UnknownExtensions()};
}

// Replaces all three values, also with empty ones, so nothing the song held before is left over.
void apply(SbSong& song, SongValues values)
{
    song.setCapo(values.capo);
    song.setMetadata(std::move(values.metadata));
    song.setUnknownExtensions(std::move(values.unknown));
}

Result<Contents> read(QByteArrayView bytes, qint64 offset, qint64 songCount)
{
    // Stays empty when the bytes are too short for a tag or start with another one; that is a
    // success, not a failure.
    Contents contents;
    if (bytes.size() < 4 || std::memcmp(bytes.data(), kBlockTag, 4) != 0)
        return contents;
    Cursor c(bytes, offset);
    uint32_t blockTag = 0;
    int32_t version = 0;
    QByteArrayView records;
    if (!c.tag(blockTag) || !c.int32(version))
        return damaged(offset, trc("ExtensionBlock", "ends before its version"));
    // Checked before the length and the records, since a later version may lay them out
    // differently.
    if (version > kVersion)
        return Failure{trc("ExtensionBlock",
                           "The songbook was saved by a later version of Cantorelle: "
                           "its extension block has version %1, and this version "
                           "reads version %2 only.")
                           .arg(version)
                           .arg(kVersion)};
    if (version < 1)
        return damaged(offset, trc("ExtensionBlock", "has the version %1").arg(version));
    // The cursor stands before the length field, so the records start 4 bytes further on. With the
    // block at byte 1000, the tag is at 1000, the version at 1004, the length at 1008 and the
    // records at 1012.
    const qint64 recordsAt = c.filePos() + 4;
    if (!c.sized(records))
        return damaged(offset, trc("ExtensionBlock", "gives a length that its %1 bytes cannot hold")
                                   .arg(bytes.size()));

    Cursor r(records, recordsAt);
    // One below the first position, so that song 0 passes the test for a later song.
    qint64 lastSong = -1;
    while (!r.atEnd()) {
        const qint64 at = r.filePos();
        uint32_t tag = 0;
        QByteArrayView payload;
        if (!r.tag(tag) || !r.sized(payload))
            return damaged(
                offset,
                trc("ExtensionBlock", "has a record at byte %1 that runs past its end").arg(at));
        // Book-level records are not interpreted here, not even those with a known tag; they keep
        // their order and are copied out of the view.
        if (tag != kSong) {
            contents.book.push_back({tag, payload.toByteArray()});
            continue;
        }
        // The payload starts 8 bytes after its record: for a record at byte 1012 it starts at
        // 1020, and the first field after the song position is at 1024.
        Cursor s(payload, at + kRecordHeader);
        int32_t position = 0;
        // Positions must rise strictly, so a second record for the same song is damage too. With 3
        // songs, 0 then 2 is accepted, while 2 then 0, 1 then 1, or 3 is refused.
        if (!s.int32(position) || position < 0 || position >= songCount || position <= lastSong)
            return damaged(offset, trc("ExtensionBlock",
                                       "has a song record at byte %1 for song position %2, "
                                       "which is not a later song of the %3 in the file")
                                       .arg(at)
                                       .arg(position)
                                       .arg(songCount));
        lastSong = position;
        SongValues values;
        while (!s.atEnd()) {
            const qint64 fieldAt = s.filePos();
            uint32_t fieldTag = 0;
            QByteArrayView field;
            if (!s.tag(fieldTag) || !s.sized(field))
                return damaged(offset, trc("ExtensionBlock",
                                           "has a song field at byte %1 that runs past its "
                                           "record")
                                           .arg(fieldAt));
            readSongField(fieldTag, field, values);
        }
        contents.songs.emplace_back(position, std::move(values));
    }
    return contents;
}

// Puts the book-level records first, then the songs in list order, which gives the rising
// positions that read() demands.
QByteArray write(const SbProject& project)
{
    Writer records;
    for (const ExtensionRecord& r : project.UnknownExtensions())
        records.record(r.tag, r.payload);
    const std::vector<SongPtr>& songs = project.Songs();
    for (size_t i = 0; i < songs.size(); ++i) {
        const SongValues values = valuesOf(*songs[i]);
        // A song without values gets no record, so positions may have gaps; each record carries
        // its own position for that reason.
        if (!values.isEmpty())
            records.record(kSong, songPayload(qint64(i), values));
    }
    // Without records not even the header is written, and the file ends after its last font
    // record.
    if (records.bytes().isEmpty())
        return {};
    Writer block;
    block.tag(makeTag(kBlockTag));
    block.int32(kVersion);
    block.sized(records.bytes());
    return std::move(block.bytes());
}

} // namespace extblock
