/*
 * Serialises an SbProject as the untagged sequence of fields that ProjectReader takes back in the
 * same order: header, layouts, songs, settings, fonts, then the extension block. write() drives
 * the record methods, which pass each field through the typed writers down to writeRaw() and its
 * buffer. Results are chained with &&, so the first failure stops the output and leaves its
 * message in m_error. m_record names the record in progress for such messages and is empty for the
 * project's own fields. Full blocks go out along the way, so a failed write() can leave part of a
 * project on the device.
 */
#include "ProjectWriter.h"

#include "ExtensionBlock.h"
#include "Paths.h"
#include "ProjectFormat.h"
#include "SbProject.h"
#include "Win1252.h"
#include "base/Translate.h"

#include <QIODevice>
#include <cstring>
#include <limits>

using namespace projectformat;

ProjectWriter::ProjectWriter(QIODevice& out, bool saveChanges)
    : m_out(out), m_saveChanges(saveChanges)
{
    // Reserved once, so appending small fields up to kBufferSize does not reallocate.
    m_buffer.reserve(kBufferSize);
}

QString ProjectWriter::describe(const char* field) const
{
    // Field "title" with record "song 'X'" gives "the title of song 'X'".
    QString d = trc("ProjectWriter", "the %1").arg(QLatin1String(field));
    if (!m_record.isEmpty())
        d += QStringLiteral(" of ") + m_record;
    return d;
}

bool ProjectWriter::fail(const QString& message)
{
    m_error = message;
    return false;
}

// Fields are gathered in a buffer of kBufferSize and handed to the device in
// large blocks: a project is tens of thousands of small fields.
bool ProjectWriter::writeRaw(const char* data, qint64 size)
{
    // Flushing comes first to keep the byte order: a block of kBufferSize or more bypasses the
    // buffer below, so the fields gathered before it must already be on the device.
    if (m_buffer.size() + size > kBufferSize && !flushBuffer())
        return false;
    if (size >= kBufferSize) {
        if (m_out.write(data, size) != size)
            return fail(m_out.errorString());
        return true;
    }
    m_buffer.append(data, size);
    return true;
}

bool ProjectWriter::flushBuffer()
{
    // A short write counts as a failure too, and the buffer then keeps its contents.
    if (!m_buffer.isEmpty() && m_out.write(m_buffer) != m_buffer.size())
        return fail(m_out.errorString());
    m_buffer.resize(0); // keeps the capacity, where clear() would give it back
    return true;
}

bool ProjectWriter::writeInt16(int16_t value)
{
    // Low byte first, taken from the unsigned form so that negative values keep their bits: -2 is
    // 0xFFFE and is stored as FE FF.
    const uint16_t v = uint16_t(value);
    const char b[2] = {char(v & 0xFF), char(v >> 8)};
    return writeRaw(b, 2);
}

bool ProjectWriter::writeInt32(int32_t value)
{
    const uint32_t v = uint32_t(value);
    const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                       char(v >> 24)};
    return writeRaw(b, 4);
}

bool ProjectWriter::writeFloat(float value)
{
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return writeInt32(bits);
}

bool ProjectWriter::writeDouble(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // The low half goes first, as readDouble() expects: 1.0 is 0x3FF0000000000000 and ends in the
    // bytes F0 3F.
    return writeInt32(int32_t(uint32_t(bits))) && writeInt32(int32_t(uint32_t(bits >> 32)));
}

bool ProjectWriter::writeBool(bool value)
{
    return writeInt16(value ? kTrue : 0);
}

bool ProjectWriter::writeBytes(const QByteArray& bytes, bool shortLength, const char* field)
{
    // Lengths are stored signed and the reader refuses negative ones, so a short length stops at
    // 32767. The check must precede the narrowing cast below, where 40000 would turn into -25536.
    const qint64 limit =
        shortLength ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max();
    if (bytes.size() > limit)
        return fail(trc("ProjectWriter",
                        "%1 is %2 characters long; the project file holds at most %3 there.")
                        .arg(describe(field).replace(0, 1, QLatin1Char('T')))
                        .arg(bytes.size())
                        .arg(limit));
    const bool ok =
        shortLength ? writeInt16(int16_t(bytes.size())) : writeInt32(int32_t(bytes.size()));
    return ok && writeRaw(bytes.constData(), bytes.size());
}

bool ProjectWriter::writeUnencodable(const QString& text, const char* field)
{
    QString what = describe(field);
    what[0] = what[0].toUpper();
    return fail(trc("ProjectWriter", "%1 holds %2, which a project file cannot store.")
                    .arg(what, win1252::describeUnencodable(text)));
}

bool ProjectWriter::writeEncoded(const QString& text, const char* field, bool shortLength,
                                 QByteArray (*encode)(const QString&, bool*))
{
    // Encoding is finished before the length is written, because the stored length counts encoded
    // bytes, not QString characters. Text that cannot be encoded therefore leaves nothing of its
    // field in the output.
    bool ok = false;
    const QByteArray bytes = encode(text, &ok);
    if (!ok)
        return writeUnencodable(text, field);
    return writeBytes(bytes, shortLength, field);
}

bool ProjectWriter::writeText(const QString& text, const char* field, bool shortLength)
{
    return writeEncoded(text, field, shortLength, &win1252::fromUnicode);
}

// A path that Windows-1252 cannot hold is stored as UTF-8 (EncodeSharePath), so a
// link never stops a save; only a title the file cannot hold does.
bool ProjectWriter::writeSharePath(const QString& sharePath, const char* field, bool shortLength)
{
    return writeEncoded(sharePath, field, shortLength, &EncodeSharePath);
}

bool ProjectWriter::writeLayout(SbLayout& layout)
{
    // Kept so that each chord's name is built from the layout's name, not from the previous
    // chord's, and so that the share path is reported against the layout again.
    const QString record = m_record;
    bool ok = writeText(layout.Title, "title", true);
    for (int i = 0; ok && i < kChordsPerLayout; ++i) {
        m_record = trc("ProjectWriter", "chord %1 of %2").arg(i).arg(record);
        ok = writeText(layout.CodedChord(i), "text", true);
    }
    m_record = record;
    ok =
        ok && writeSharePath(layout.SharePath, "share path", true) && writeDouble(layout.ShareDate);
    if (!ok)
        layout.FileError = m_error;
    return ok;
}

bool ProjectWriter::writeSong(SbSong& song)
{
    const StoredText& text = m_saveChanges ? song.EditTextStore() : song.TextStore();
    const QString& copyright = m_saveChanges ? song.EditCopyright() : song.Copyright();
    QByteArray rtf;
    bool ok = writeText(song.Title(), "title");
    // The readable string is built only for the error message, once the conversion to bytes has
    // failed.
    if (ok && !text.toBytes(rtf))
        ok = writeUnencodable(text.toString(), "text");
    ok = ok && writeBytes(rtf, false, "text") && writeText(copyright, "copyright") &&
         writeSharePath(song.SharePath, "share path") && writeDouble(song.ShareDate);
    if (!ok)
        song.FileError = m_error;
    return ok;
}

bool ProjectWriter::writeFont(SbFont& font)
{
    const bool ok = writeText(font.FontName, "font name") &&
                    writeText(font.Description, "description") && writeBool(font.Bold) &&
                    writeBool(font.Italic) && writeBool(font.Underline) && writeInt16(font.Size) &&
                    writeInt32(int32_t(font.Color));
    if (!ok)
        font.FileError = m_error;
    return ok;
}

bool ProjectWriter::writeSettings(const SbProject& p)
{
    return writeText(p.tTOCHeading, "contents heading") && writeInt16(p.iTOCColumns) &&
           writeFloat(p.sLeftMargin) && writeFloat(p.sRightMargin) && writeFloat(p.sTopMargin) &&
           writeFloat(p.sBottomMargin) && writeFloat(p.sLineBreak) && writeFloat(p.sChordSpace) &&
           writeBool(p.fDisplaySongNumber) && writeText(p.tFooterText, "footer") &&
           writeBool(p.fCantorelleText);
}

bool ProjectWriter::write(SbProject& project)
{
    // An earlier write() that failed returned with its record name still set.
    m_record.clear();
    if (!writeRaw(kMagic, kMagicSize) || !writeInt32(kVersion) ||
        !writeText(project.Title(), "title"))
        return false;

    if (!writeInt32(int32_t(project.LayoutCount())))
        return false;
    for (const LayoutPtr& layout : project.Layouts()) {
        m_record = trc("ProjectWriter", "layout '%1'").arg(layout->Title);
        if (!writeLayout(*layout))
            return false;
    }
    m_record.clear();

    if (!writeInt32(int32_t(project.SongCount())))
        return false;
    for (const SongPtr& song : project.Songs()) {
        m_record = trc("ProjectWriter", "song '%1'").arg(song->Title());
        if (!writeSong(*song))
            return false;
    }
    m_record.clear();

    if (!writeSettings(project))
        return false;
    // Fonts are stored without a count or a key, so position alone identifies them; this order
    // must match the reader's list.
    SbFont* fonts[] = {&project.DefaultSongFont, &project.ContentsHeadingFont,
                       &project.ContentsFont, &project.TitleFont, &project.ChordFont};
    for (SbFont* font : fonts) {
        m_record = trc("ProjectWriter", "font '%1'").arg(font->Description);
        if (!writeFont(*font))
            return false;
    }
    m_record.clear();
    // Nothing when the book holds no value of the block: the file is then exactly
    // the fixed format.
    const QByteArray extensions = extblock::write(project);
    // The flush is needed even when the block is empty, since the last fields may still be in the
    // buffer.
    return writeRaw(extensions.constData(), extensions.size()) && flushBuffer();
}
