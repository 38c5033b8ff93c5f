#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

// The rich-text document's RTF form. A song's Text holds its RTF bytes mapped
// one-to-one through Windows-1252 (model/Win1252.h), so converting back is lossless.
namespace rtf {

// The most rich text turned into one document. A song is a few kilobytes; a
// document and its layout take tens of times the RTF's size in memory, so a song
// far beyond any real one is refused rather than exhausting the machine.
constexpr qsizetype kMaxDocumentBytes = qsizetype(16) << 20;

// Replaces doc's content with the RTF. Malformed input gives the text read so far;
// false (with a description in error) when nothing could be read as RTF or the RTF
// is longer than kMaxDocumentBytes (doc is then left empty).
bool read(const QByteArray& rtf, QTextDocument* doc, QString* error = nullptr);
QByteArray write(const QTextDocument* doc);

// True when the bytes begin, after white space, with "{\rtf": read() takes anything else
// as plain text.
bool looksLikeRtf(const QByteArray& bytes);

// The text read() would give the document, as markup::plainText gives it (each
// paragraph and line break as '\n'), without building the document: for readers of
// many songs that need only their words.
QString readPlainText(const QByteArray& rtf);
// The same with read()'s checks: false (with the same description in error, text
// set as read() would set the document) when the RTF is too long or is not RTF.
bool readPlainText(const QByteArray& rtf, QString* text, QString* error);

// The same for the QString form a song keeps.
bool readSongText(const QString& songText, QTextDocument* doc, QString* error = nullptr);
QString songTextFromDocument(const QTextDocument* doc);

} // namespace rtf
