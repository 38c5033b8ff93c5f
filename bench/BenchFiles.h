#pragma once
// File helpers the timing drivers share when they build songbooks from the corpus.
#include <QByteArray>
#include <QFile>
#include <QString>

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
