#pragma once
#include "SbLayout.h"
#include "SbSong.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

class QIODevice;
class SbProject;
class SbFont;

// Writes a project file to an open device, field by field in file order.
class ProjectWriter
{
public:
    // With saveChanges the songs' working copies are written instead of their
    // committed texts.
    ProjectWriter(QIODevice& out, bool saveChanges);

    // False with the reason in error() when a write fails or a text cannot be
    // stored; the object whose record failed keeps the same text in its FileError.
    bool write(SbProject& project);
    const QString& error() const { return m_error; }

private:
    bool writeLayout(SbLayout& layout);
    bool writeSong(SbSong& song);
    bool writeFont(SbFont& font);
    bool writeSettings(const SbProject& project);
    bool writeRaw(const char* data, qint64 size);
    bool flushBuffer();
    bool writeInt16(int16_t value);
    bool writeInt32(int32_t value);
    bool writeFloat(float value);
    bool writeDouble(double value);
    bool writeBool(bool value);
    bool writeBytes(const QByteArray& bytes, bool shortLength, const char* field);
    // Writes text as encode turns it into bytes, with its length before it; refuses a
    // text that encode cannot store.
    bool writeEncoded(const QString& text, const char* field, bool shortLength,
                      QByteArray (*encode)(const QString&, bool*));
    bool writeText(const QString& text, const char* field, bool shortLength = false);
    bool writeSharePath(const QString& sharePath, const char* field, bool shortLength = false);
    bool writeUnencodable(const QString& text, const char* field);
    QString describe(const char* field) const;
    bool fail(const QString& message);

    static constexpr qint64 kBufferSize = 1 << 20;

    QIODevice& m_out;
    QByteArray m_buffer;
    bool m_saveChanges;
    QString m_record;
    QString m_error;
};
