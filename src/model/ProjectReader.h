#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

class QIODevice;
class SbProject;
class SbLayout;
class SbSong;
class SbFont;

// Reads a project file from an open device whose size is known (a file or a
// buffer). Every length is checked against the bytes left before anything is
// allocated, so a damaged or hostile file costs no more memory than its size.
class ProjectReader
{
public:
    explicit ProjectReader(QIODevice& in);

    // Fills project from the device. On failure returns false with the reason in
    // error(); the object whose record failed keeps the same text in its FileError,
    // and the project is left partly filled.
    bool read(SbProject& project);
    const QString& error() const { return m_error; }

    bool readLayout(SbLayout& layout);
    bool readSong(SbSong& song);
    bool readFont(SbFont& font);

private:
    bool readSettings(SbProject& project);
    bool readRaw(char* dst, qint64 size, const char* field);
    bool readInt16(int16_t& value, const char* field);
    bool readInt32(int32_t& value, const char* field);
    bool readFloat(float& value, const char* field);
    bool readDouble(double& value, const char* field);
    bool readBool(bool& value, const char* field);
    // A text: int32 (or int16 when shortLength) length, then that many bytes.
    bool readLength(qint64& length, bool shortLength, const char* field);
    // Reads a length-prefixed text and turns its bytes into a QString with decode.
    bool readDecoded(QString& text, const char* field, bool shortLength,
                     QString (*decode)(const char*, qsizetype));
    bool readText(QString& text, const char* field, bool shortLength = false);
    // A link: its path part may be stored as UTF-8 (DecodeSharePath).
    bool readSharePath(QString& text, const char* field, bool shortLength = false);
    bool readCount(qint64& count, qint64 minRecordSize, const char* field, const char* what);

    qint64 remaining() const { return m_size - m_pos; }
    QString describe(const char* field) const;
    bool fail(const QString& message);

    QIODevice& m_in;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    // The record being read, for messages: kind and number ("song", 3), a font
    // ("chord font", 0), or none for the project's own fields.
    void setRecord(const char* kind, qint64 number)
    {
        m_recordKind = kind;
        m_recordNumber = number;
    }
    const char* m_recordKind = nullptr;
    qint64 m_recordNumber = 0;
    int m_chord = -1;

    static constexpr qint64 kBufferSize = 64 * 1024;
    QByteArray m_buffer;
    qint64 m_bufferPos = 0;
    QString m_error;
};
