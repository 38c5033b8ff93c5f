#pragma once
#include <QByteArray>
#include <QString>

#include "base/Result.h"

class QTextDocument;

// The rich-text document's RTF form. A song's Text holds its RTF bytes mapped
// one-to-one through Windows-1252 (model/Win1252.h), so converting back is lossless.
namespace rtf {

// The most rich text turned into one document. A song is a few kilobytes; a
// document and its layout take tens of times the RTF's size in memory, so a song
// far beyond any real one is refused rather than exhausting the machine.
constexpr qsizetype kMaxDocumentBytes = qsizetype(16) << 20;

// Replaces doc's content with the RTF. Malformed input gives the text read so far;
// a failure when nothing could be read as RTF (doc then holds the bytes as plain
// text) or the RTF is longer than kMaxDocumentBytes (doc is then left empty).
Result<void> read(const QByteArray& rtf, QTextDocument* doc);
QByteArray write(const QTextDocument* doc);

// True when the bytes begin, after white space, with "{\rtf": read() takes anything else
// as plain text.
bool looksLikeRtf(const QByteArray& bytes);

// The text read() would give the document, as markup::plainText gives it (each
// paragraph and line break as '\n'), without building the document: for readers of
// many songs that need only their words.
QString readPlainText(const QByteArray& rtf);
// The same with read()'s checks: read()'s failure when the RTF is too long or is
// not RTF.
Result<QString> readCheckedPlainText(const QByteArray& rtf);

// The same for the QString form a song keeps.
Result<void> readSongText(const QString& songText, QTextDocument* doc);
QString songTextFromDocument(const QTextDocument* doc);

} // namespace rtf
