#pragma once
#include "ExtensionBlock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <vector>

class QIODevice;
class SbProject;
class SbLayout;
class SbSong;
class SbFont;

// Reads a project file from an open device whose size is known (a file or a
// buffer). The device's bytes are read into one buffer as the fields need them (the
// header first, nothing after the last font record); every length is checked
// against the bytes left before anything is allocated, so a damaged or hostile file
// costs no more memory than a few times its size.
class ProjectReader
{
public:
    explicit ProjectReader(QIODevice& in);

    // Fills project from the device. On failure returns false with the reason in
    // error(); the object whose record failed keeps the same text in its FileError,
    // and the project is left partly filled.
    bool read(SbProject& project);
    const QString& error() const { return m_error; }

    // A song record as stored: views into bytes() and the text's place there.
    struct SongRecord
    {
        QByteArrayView title; // Windows-1252
        qint64 textAt = 0;
        qint64 textLength = 0;
        QByteArrayView copyright; // Windows-1252
        QByteArrayView sharePath; // see DecodeSharePath
        double shareDate = 0;
    };
    // As read(), but the songs are left in their records instead of being built,
    // for finding a few of many by title (a link's source file).
    bool readSkimmingSongs(SbProject& project, std::vector<SongRecord>& songs);
    // The device's bytes from where reading began; records point into them. Only
    // the first bytesRead() of them have been read.
    const QByteArray& bytes() const { return m_data; }
    qint64 bytesRead() const { return m_read; }
    // After readSkimmingSongs: the values of the extension block for the songs that
    // have any, by ascending position in the song records.
    const std::vector<std::pair<qint64, extblock::SongValues>>& skimmedSongValues() const
    {
        return m_skimmedSongValues;
    }

    bool readLayout(SbLayout& layout);
    bool readSong(SbSong& song);
    bool readFont(SbFont& font);

private:
    bool read(SbProject& project, std::vector<SongRecord>* records);
    bool readSongRecord(SongRecord& record);
    bool readView(QByteArrayView& bytes, const char* field, bool shortLength = false);
    bool readSettings(SbProject& project);
    bool readExtensions(SbProject& project, bool skimming);
    bool load();
    bool fill(qint64 end);
    bool need(qint64 size, const char* field);
    const char* here() const { return m_data.constData() + (m_pos - m_base); }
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

    // The device's bytes from m_base (its position when reading began) on.
    QByteArray m_data;
    char* m_buffer = nullptr; // m_data's bytes, written as they are read
    qint64 m_read = 0;        // bytes read into m_data so far
    bool m_atEnd = false;     // the device gave no more bytes
    qint64 m_base = 0;
    bool m_loaded = false;
    QString m_error;
    qint64 m_skimmedSongCount = 0;
    std::vector<std::pair<qint64, extblock::SongValues>> m_skimmedSongValues;
};
