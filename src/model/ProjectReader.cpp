#include "ProjectReader.h"

#include "Paths.h"
#include "ProjectFormat.h"
#include "SbProject.h"
#include "Win1252.h"
#include "base/Translate.h"

#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <cstring>

using namespace projectformat;

ProjectReader::ProjectReader(QIODevice& in) : m_in(in), m_size(in.size()), m_pos(in.pos()) {}

QString ProjectReader::describe(const char* field) const
{
    QString d = trc("ProjectReader", "the %1").arg(QLatin1String(field));
    if (m_chord >= 0)
        d += trc("ProjectReader", " of chord %1").arg(m_chord);
    if (m_recordKind)
        d += m_recordNumber > 0
                 ? trc("ProjectReader", " of %1 %2")
                       .arg(QLatin1String(m_recordKind))
                       .arg(m_recordNumber)
                 : trc("ProjectReader", " of the %1").arg(QLatin1String(m_recordKind));
    return d;
}

bool ProjectReader::fail(const QString& message)
{
    m_error = message;
    return false;
}

// The file's bytes go into one buffer of the file's size, read as the fields need
// them: the header is checked before the body is read, and whatever follows the last
// font record is never read. The buffer is never moved, so the views and slices
// taken from it stay valid; its pages that are never read take no memory. Fields
// are taken from it, and song texts either copied out of it or, for linked songs,
// kept as slices of it.
bool ProjectReader::load()
{
    if (m_loaded)
        return m_error.isEmpty();
    m_loaded = true;
    m_base = m_pos;
    const qint64 expected = m_size - m_pos;
    if (expected <= 0)
        return true;
    m_data = QByteArray(qsizetype(expected), Qt::Uninitialized);
    // Taken while nothing else shares the buffer: bytes are read in through it
    // after slices of the part already read may share it.
    m_buffer = m_data.data();
    m_read = 0;
    return true;
}

// Reads on until the buffer holds the bytes up to end (a position in the device),
// in growing steps so that a short file takes one read and a long one few.
bool ProjectReader::fill(qint64 end)
{
    const qint64 capacity = m_data.size();
    while (m_base + m_read < end && m_read < capacity && !m_atEnd) {
        const qint64 step = std::min(
            capacity - m_read, std::max(end - (m_base + m_read),
                                        std::clamp(m_read, qint64(64) << 10, qint64(8) << 20)));
        const qint64 got = m_in.read(m_buffer + m_read, step);
        if (got < 0) {
            const auto* file = qobject_cast<QFileDevice*>(&m_in);
            return fail(file ? file->errorString() : m_in.errorString());
        }
        if (got == 0)
            m_atEnd = true; // the file shrank while being read; the fields say where
        m_read += got;
    }
    return true;
}

bool ProjectReader::need(qint64 size, const char* field)
{
    if (size <= remaining() && m_pos + size > m_base + m_read && !fill(m_pos + size))
        return false;
    if (size <= remaining() && m_pos + size <= m_base + m_read)
        return true;
    // A file that shrank while being read ends where its bytes ended.
    if (m_atEnd)
        m_size = m_base + m_read;
    if (size <= remaining())
        return true;
    return fail(trc("ProjectReader",
                    "The file ends early: %1 at byte %2 needs %3 bytes, but only %4 "
                    "are left.")
                    .arg(describe(field))
                    .arg(m_pos)
                    .arg(size)
                    .arg(remaining()));
}

bool ProjectReader::readRaw(char* dst, qint64 size, const char* field)
{
    if (!need(size, field))
        return false;
    std::memcpy(dst, here(), size_t(size));
    m_pos += size;
    return true;
}

// The file is little-endian; so is every machine this program is built for, but the
// values are assembled from bytes so that the reader does not depend on it.
bool ProjectReader::readInt16(int16_t& value, const char* field)
{
    unsigned char b[2];
    if (!readRaw(reinterpret_cast<char*>(b), 2, field))
        return false;
    value = int16_t(uint16_t(b[0] | (b[1] << 8)));
    return true;
}

bool ProjectReader::readInt32(int32_t& value, const char* field)
{
    unsigned char b[4];
    if (!readRaw(reinterpret_cast<char*>(b), 4, field))
        return false;
    value =
        int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
    return true;
}

bool ProjectReader::readFloat(float& value, const char* field)
{
    int32_t bits = 0;
    if (!readInt32(bits, field))
        return false;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool ProjectReader::readDouble(double& value, const char* field)
{
    int32_t lo = 0, hi = 0;
    if (!readInt32(lo, field) || !readInt32(hi, field))
        return false;
    const uint64_t bits = uint64_t(uint32_t(lo)) | uint64_t(uint32_t(hi)) << 32;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool ProjectReader::readBool(bool& value, const char* field)
{
    int16_t v = 0;
    if (!readInt16(v, field))
        return false;
    value = v != 0;
    return true;
}

bool ProjectReader::readLength(qint64& length, bool shortLength, const char* field)
{
    const qint64 at = m_pos;
    if (shortLength) {
        int16_t v = 0;
        if (!readInt16(v, field))
            return false;
        length = v;
    } else {
        int32_t v = 0;
        if (!readInt32(v, field))
            return false;
        length = v;
    }
    if (length < 0)
        return fail(
            trc("ProjectReader", "The project file is damaged: %1 at byte %2 is negative (%3).")
                .arg(describe(field))
                .arg(at)
                .arg(length));
    if (length > remaining())
        return fail(trc("ProjectReader",
                        "The project file is damaged: %1 at byte %2 is %3, but only %4 bytes "
                        "are left in the file.")
                        .arg(describe(field))
                        .arg(at)
                        .arg(length)
                        .arg(remaining()));
    return true;
}

bool ProjectReader::readDecoded(QString& text, const char* field, bool shortLength,
                                QString (*decode)(const char*, qsizetype))
{
    QByteArrayView bytes;
    if (!readView(bytes, field, shortLength))
        return false;
    text = decode(bytes.data(), bytes.size());
    return true;
}

bool ProjectReader::readText(QString& text, const char* field, bool shortLength)
{
    return readDecoded(text, field, shortLength, &win1252::toUnicode);
}

bool ProjectReader::readSharePath(QString& text, const char* field, bool shortLength)
{
    return readDecoded(text, field, shortLength, &DecodeSharePath);
}

bool ProjectReader::readCount(qint64& count, qint64 minRecordSize, const char* field,
                              const char* what)
{
    const qint64 at = m_pos;
    int32_t v = 0;
    if (!readInt32(v, field))
        return false;
    count = v;
    if (count < 0)
        return fail(
            trc("ProjectReader", "The project file is damaged: %1 at byte %2 is negative (%3).")
                .arg(describe(field))
                .arg(at)
                .arg(count));
    if (count > remaining() / minRecordSize)
        return fail(trc("ProjectReader",
                        "The project file is damaged: %1 at byte %2 is %3, but the %4 bytes "
                        "left in the file can hold at most %5 %6.")
                        .arg(describe(field))
                        .arg(at)
                        .arg(count)
                        .arg(remaining())
                        .arg(remaining() / minRecordSize)
                        .arg(QLatin1String(what)));
    return true;
}

bool ProjectReader::readLayout(SbLayout& layout)
{
    bool ok = load() && readText(layout.Title, "title length", true);
    for (int i = 0; ok && i < kChordsPerLayout; ++i) {
        m_chord = i;
        QString coded;
        ok = readText(coded, "length", true);
        if (ok)
            layout.setCodedChord(i, coded);
    }
    m_chord = -1;
    ok = ok && readSharePath(layout.SharePath, "share path length", true) &&
         readDouble(layout.ShareDate, "share date");
    if (!ok)
        layout.FileError = m_error;
    return ok;
}

bool ProjectReader::readView(QByteArrayView& bytes, const char* field, bool shortLength)
{
    qint64 length = 0;
    if (!readLength(length, shortLength, field) || !need(length, field))
        return false;
    bytes = QByteArrayView(here(), length);
    m_pos += length;
    return true;
}

bool ProjectReader::readSongRecord(SongRecord& record)
{
    QByteArrayView text;
    if (!load() || !readView(record.title, "title length") || !readView(text, "text length") ||
        !readView(record.copyright, "copyright length") ||
        !readView(record.sharePath, "share path length") ||
        !readDouble(record.shareDate, "share date"))
        return false;
    record.textAt = text.data() - m_data.constData();
    record.textLength = text.size();
    return true;
}

bool ProjectReader::readSong(SbSong& song)
{
    SongRecord r;
    if (!readSongRecord(r)) {
        song.FileError = m_error;
        return false;
    }
    song.SharePath = DecodeSharePath(r.sharePath.data(), r.sharePath.size());
    song.ShareDate = r.shareDate;
    // A loaded song is committed: its working copy is the text read. An unlinked
    // song owns its text; a linked song's stored copy stays a slice of the file's
    // bytes until its link is resolved (SbProject::Link), which mostly replaces it.
    song.setTitle(win1252::toUnicode(r.title.data(), r.title.size()));
    song.setLoadedText(
        song.SharePath.isEmpty()
            ? StoredText::fromBytes(QByteArray(m_data.constData() + r.textAt, r.textLength))
            : StoredText::slice(m_data, r.textAt, r.textLength));
    song.setCopyright(win1252::toUnicode(r.copyright.data(), r.copyright.size()));
    return true;
}

bool ProjectReader::readFont(SbFont& font)
{
    int32_t color = 0;
    const bool ok = load() && readText(font.FontName, "font name length") &&
                    readText(font.Description, "description length") &&
                    readBool(font.Bold, "bold flag") && readBool(font.Italic, "italic flag") &&
                    readBool(font.Underline, "underline flag") && readInt16(font.Size, "size") &&
                    readInt32(color, "colour");
    if (!ok) {
        font.FileError = m_error;
        return false;
    }
    font.Color = uint32_t(color);
    return true;
}

bool ProjectReader::readSettings(SbProject& p)
{
    return readText(p.tTOCHeading, "contents heading length") &&
           readInt16(p.iTOCColumns, "contents columns") &&
           readFloat(p.sLeftMargin, "left margin") && readFloat(p.sRightMargin, "right margin") &&
           readFloat(p.sTopMargin, "top margin") && readFloat(p.sBottomMargin, "bottom margin") &&
           readFloat(p.sLineBreak, "line break") && readFloat(p.sChordSpace, "chord space") &&
           readBool(p.fDisplaySongNumber, "song number flag") &&
           readText(p.tFooterText, "footer length") &&
           readBool(p.fCantorelleText, "credit line flag");
}

bool ProjectReader::read(SbProject& project)
{
    return read(project, nullptr);
}

bool ProjectReader::readSkimmingSongs(SbProject& project, std::vector<SongRecord>& songs)
{
    songs.clear();
    return read(project, &songs);
}

bool ProjectReader::read(SbProject& project, std::vector<SongRecord>* records)
{
    if (!load())
        return false;
    char magic[kMagicSize];
    if (remaining() < kMagicSize || !readRaw(magic, kMagicSize, "magic") ||
        std::memcmp(magic, kMagic, size_t(kMagicSize)) != 0)
        return fail(trc("ProjectReader", "Invalid file format."));

    int32_t version = 0; // any version reads the same way
    QString title;
    if (!readInt32(version, "version") || !readText(title, "title length"))
        return false;
    project.setTitle(title);

    qint64 count = 0;
    if (!readCount(count, kMinLayoutRecord, "layout count", "layouts"))
        return false;
    project.clearLayouts();
    for (qint64 i = 0; i < count; ++i) {
        auto layout = std::make_shared<SbLayout>();
        setRecord("layout", i + 1);
        const bool ok = readLayout(*layout);
        project.AddNewLayout(layout);
        if (!ok)
            return false;
    }
    setRecord(nullptr, 0);

    if (!readCount(count, kMinSongRecord, "song count", "songs"))
        return false;
    project.clearSongs();
    if (records)
        records->reserve(size_t(count));
    else
        project.reserveSongs(size_t(count));
    m_skimmedSongCount = count;
    for (qint64 i = 0; i < count; ++i) {
        setRecord("song", i + 1);
        if (records) {
            records->emplace_back();
            if (!readSongRecord(records->back()))
                return false;
            continue;
        }
        auto song = std::make_shared<SbSong>();
        const bool ok = readSong(*song);
        project.AddNewSong(song); // numbers it i + 1
        if (!ok)
            return false;
    }
    setRecord(nullptr, 0);

    if (!readSettings(project))
        return false;
    SbFont* fonts[] = {&project.DefaultSongFont, &project.ContentsHeadingFont,
                       &project.ContentsFont, &project.TitleFont, &project.ChordFont};
    const char* names[] = {"default song font", "contents heading font", "contents font",
                           "song title font", "chord font"};
    for (int i = 0; i < 5; ++i) {
        setRecord(names[i], 0);
        if (!readFont(*fonts[i]))
            return false;
    }
    setRecord(nullptr, 0);
    return readExtensions(project, records != nullptr);
}

// What follows the last font record is the extension block when it starts with the
// block's tag; other bytes there are not part of the project.
bool ProjectReader::readExtensions(SbProject& project, bool skimming)
{
    const qint64 songCount = skimming ? qint64(m_skimmedSongCount) : project.SongCount();
    // Only a block is read in: other bytes after the fonts (padding, a sparse tail)
    // are not part of the project and stay unread.
    qint64 extent = std::min(remaining(), extblock::kBlockHeader);
    if (!need(extent, "extension block"))
        return false;
    if (extent == extblock::kBlockHeader &&
        QByteArrayView(here(), 4) == QByteArrayView(extblock::kBlockTag, 4)) {
        const auto* p = reinterpret_cast<const uint8_t*>(here()) + 8;
        const qint64 length = qint64(int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 |
                                             uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24));
        extent = std::min(remaining(), extblock::kBlockHeader + std::max<qint64>(length, 0));
        if (!need(extent, "extension block"))
            return false;
    }
    Result<extblock::Contents> block =
        extblock::read(QByteArrayView(here(), extent), m_pos, songCount);
    if (!block)
        return fail(block.error());
    project.setUnknownExtensions(std::move(block->book));
    if (skimming) {
        m_skimmedSongValues = std::move(block->songs);
        return true;
    }
    for (auto& [position, values] : block->songs)
        extblock::apply(*project.Songs()[size_t(position)], std::move(values));
    return true;
}
