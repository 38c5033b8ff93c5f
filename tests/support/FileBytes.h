#pragma once
#include "model/ProjectReader.h"
#include "model/SbProject.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstring>

namespace testsupport {

// Little-endian bytes of a project file built by hand, to check the reader and the
// writer against the file layout (docs/PROJECT_FORMAT.md and ProjectFormat.h).
struct Bytes
{
    QByteArray b;
    Bytes& raw(const QByteArray& x)
    {
        b += x;
        return *this;
    }
    Bytes& i16(int v)
    {
        b += char(v & 0xFF);
        b += char((v >> 8) & 0xFF);
        return *this;
    }
    Bytes& i32(qint64 v)
    {
        for (int i = 0; i < 4; ++i)
            b += char((v >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& f32(float v)
    {
        quint32 x;
        std::memcpy(&x, &v, 4);
        return i32(x);
    }
    Bytes& f64(double v)
    {
        quint64 x;
        std::memcpy(&x, &v, 8);
        i32(x & 0xFFFFFFFF);
        return i32(x >> 32);
    }
    Bytes& boolean(bool v) { return i16(v ? -1 : 0); }
    Bytes& text32(const QByteArray& s) { return i32(s.size()).raw(s); }
    Bytes& text16(const QByteArray& s) { return i16(int(s.size())).raw(s); }
    Bytes& font(const char* name, const char* desc, bool b1, bool i, bool u, int size, qint64 color)
    {
        return text32(name).text32(desc).boolean(b1).boolean(i).boolean(u).i16(size).i32(color);
    }
    // A record of the extension block: a four-letter tag, its length, its bytes.
    Bytes& record(const char* tag, const QByteArray& payload)
    {
        return raw(tag).i32(payload.size()).raw(payload);
    }
    Bytes& utf8(const QString& s) { return text32(s.toUtf8()); }
};

// Reads a project file's bytes into project as opening the file would; error gets
// the reader's message.
inline bool loadBytes(const QByteArray& bytes, SbProject& project, QString* error = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ProjectReader reader(buffer);
    const bool ok = reader.read(project);
    if (error)
        *error = reader.error();
    return ok;
}

} // namespace testsupport
