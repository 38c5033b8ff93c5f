#include "ProjectReader.h"

#include "Paths.h"
#include "ProjectFormat.h"
#include "SbProject.h"
#include "Win1252.h"

#include <QIODevice>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

using namespace projectformat;

ProjectReader::ProjectReader(QIODevice& in) : m_in(in), m_size(in.size()), m_pos(in.pos()) {}

QString ProjectReader::describe(const char* field) const
{
    QString d = QStringLiteral("the %1").arg(QLatin1String(field));
    if (m_chord >= 0)
        d += QStringLiteral(" of chord %1").arg(m_chord);
    if (m_recordKind)
        d += m_recordNumber > 0
                 ? QStringLiteral(" of %1 %2").arg(QLatin1String(m_recordKind)).arg(m_recordNumber)
                 : QStringLiteral(" of the %1").arg(QLatin1String(m_recordKind));
    return d;
}

bool ProjectReader::fail(const QString& message)
{
    m_error = message;
    return false;
}

// Small fields are served from a read-ahead buffer; a long text is read straight
// into its destination, so song texts are copied once.
bool ProjectReader::readRaw(char* dst, qint64 size, const char* field)
{
    if (size > remaining())
        return fail(QStringLiteral(
                        "The file ends early: %1 at byte %2 needs %3 bytes, but only %4 are left.")
                        .arg(describe(field))
                        .arg(m_pos)
                        .arg(size)
                        .arg(remaining()));
    const qint64 start = m_pos;
    qint64 done = std::min(size, qint64(m_buffer.size()) - m_bufferPos);
    if (done > 0) {
        std::memcpy(dst, m_buffer.constData() + m_bufferPos, size_t(done));
        m_bufferPos += done;
    }
    while (done < size) {
        const qint64 want = size - done;
        qint64 got;
        if (want >= kBufferSize / 2) {
            got = m_in.read(dst + done, want);
        } else {
            m_buffer.resize(kBufferSize);
            got = m_in.read(m_buffer.data(), std::min(kBufferSize, remaining() - done));
            m_buffer.resize(std::max<qint64>(got, 0));
            m_bufferPos = std::min(got, want);
            if (got > 0)
                std::memcpy(dst + done, m_buffer.constData(), size_t(m_bufferPos));
            got = m_bufferPos;
        }
        if (got < 0)
            return fail(m_in.errorString());
        if (got == 0)
            return fail(
                QStringLiteral(
                    "The file ends early: %1 at byte %2 needs %3 bytes, but only %4 could be "
                    "read.")
                    .arg(describe(field))
                    .arg(start)
                    .arg(size)
                    .arg(done));
        done += got;
    }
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
        return fail(QStringLiteral("The project file is damaged: %1 at byte %2 is negative (%3).")
                        .arg(describe(field))
                        .arg(at)
                        .arg(length));
    if (length > remaining())
        return fail(
            QStringLiteral("The project file is damaged: %1 at byte %2 is %3, but only %4 bytes "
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
    qint64 length = 0;
    if (!readLength(length, shortLength, field))
        return false;
    QVarLengthArray<char, 256> buf(length);
    if (!readRaw(buf.data(), length, field))
        return false;
    text = decode(buf.constData(), length);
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
        return fail(QStringLiteral("The project file is damaged: %1 at byte %2 is negative (%3).")
                        .arg(describe(field))
                        .arg(at)
                        .arg(count));
    if (count > remaining() / minRecordSize)
        return fail(
            QStringLiteral("The project file is damaged: %1 at byte %2 is %3, but the %4 bytes "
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
    bool ok = readText(layout.Title, "title length", true);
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

bool ProjectReader::readSong(SbSong& song)
{
    QString title, copyright;
    qint64 textLength = 0;
    QByteArray text;
    bool ok = readText(title, "title length") && readLength(textLength, false, "text length");
    if (ok) {
        text = QByteArray(textLength, Qt::Uninitialized);
        ok = readRaw(text.data(), textLength, "text");
    }
    ok = ok && readText(copyright, "copyright length") &&
         readSharePath(song.SharePath, "share path length") &&
         readDouble(song.ShareDate, "share date");
    if (!ok) {
        song.FileError = m_error;
        return false;
    }
    // A loaded song is committed: its working copy is the text read.
    song.setTitle(title);
    const StoredText rtf = StoredText::fromBytes(std::move(text));
    song.setTextStore(rtf);
    song.setEditTextStore(rtf);
    song.setCopyright(copyright);
    return true;
}

bool ProjectReader::readFont(SbFont& font)
{
    int32_t color = 0;
    const bool ok = readText(font.FontName, "font name length") &&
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
    char magic[kMagicSize];
    if (remaining() < kMagicSize || !readRaw(magic, kMagicSize, "magic") ||
        std::memcmp(magic, kMagic, size_t(kMagicSize)) != 0)
        return fail(QStringLiteral("Invalid file format."));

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
    for (qint64 i = 0; i < count; ++i) {
        auto song = std::make_shared<SbSong>();
        setRecord("song", i + 1);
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
    // Whatever follows the last font record is not part of the project.
    return true;
}
