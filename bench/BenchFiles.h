#pragma once
// File helpers the timing drivers share when they build songbooks from the corpus.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <vector>

// The whole file, or nothing when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The body of a song's RTF: from its first \pard up to the closing brace.
inline QByteArray rtfBody(const QByteArray& rtf)
{
    const qsizetype start = rtf.indexOf("\\pard");
    const qsizetype end = rtf.lastIndexOf('}');
    return start < 0 || end < start ? QByteArray() : rtf.mid(start, end - start);
}

// Every file of dir whose name matches pattern, in name order, read whole and
// appended to files, with their sizes added to bytes; false when one cannot be read.
inline bool readFiles(const QDir& dir, const QString& pattern, std::vector<QByteArray>& files,
                      qsizetype& bytes)
{
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        files.push_back(f.readAll());
        bytes += files.back().size();
    }
    return true;
}
