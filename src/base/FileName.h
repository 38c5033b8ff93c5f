#pragma once
#include <QByteArray>
#include <QString>

// File names on this system are bytes, normally UTF-8. A name that is not valid
// UTF-8 (a Latin-1 name from an old disk or archive) has no QString of its own:
// Qt's decoding turns each stray byte into U+FFFD, and encoding that back names
// another file. These two keep such names: a byte that is not part of a valid
// UTF-8 sequence becomes the lone surrogate U+DC80..U+DCFF and goes back to the
// same byte, so every name read from the system is opened and written as the
// bytes it was. Every path handed to the system goes through encodeFileName.
namespace filename {

QString decode(const QByteArray& bytes);
QByteArray encode(const QString& name);
// A name the system can take: not empty and without a NUL character, which would
// end it early and name another file.
bool isUsable(const QString& name);
// "'NAME' is not a usable file name." for a name isUsable refuses.
QString unusableMessage(const QString& name);
// Whether a name holds bytes that are not UTF-8 (see above).
bool hasRawBytes(const QString& name);
// The name for a message: each raw byte shown as U+FFFD.
QString forDisplay(const QString& name);
// The name made absolute against the current folder and cleaned of "." and "..",
// keeping its raw bytes (QFileInfo goes through Qt's own decoding, which does not).
QString absolute(const QString& name);

} // namespace filename
