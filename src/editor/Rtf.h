#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

// The rich-text document's RTF form. A song's Text holds its RTF bytes mapped
// one-to-one through Windows-1252 (model/Win1252.h), so converting back is lossless.
namespace rtf {

// Replaces doc's content with the RTF. Malformed input gives the text read so far;
// false (with a description in error) only when nothing could be read as RTF.
bool read(const QByteArray& rtf, QTextDocument* doc, QString* error = nullptr);
QByteArray write(const QTextDocument* doc);

// True when the bytes begin, after white space, with "{\rtf": read() takes anything else
// as plain text.
bool looksLikeRtf(const QByteArray& bytes);

// The text read() would give the document, as markup::plainText gives it (each
// paragraph and line break as '\n'), without building the document: for readers of
// many songs that need only their words.
QString readPlainText(const QByteArray& rtf);

// The same for the QString form a song keeps.
bool readSongText(const QString& songText, QTextDocument* doc, QString* error = nullptr);
QString songTextFromDocument(const QTextDocument* doc);

} // namespace rtf
