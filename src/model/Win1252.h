#pragma once
#include <QByteArray>
#include <QString>

// Lossless Windows-1252 text: every byte 0..255 maps to one character and back.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map
// to the C1 control characters of the same number, so any project file round-trips.
namespace win1252 {

QString toUnicode(const QByteArray& bytes);
QString toUnicode(const char* data, qsizetype size);

// True when every character of text has a Windows-1252 byte.
bool canEncode(const QString& text);
// The first character that has no Windows-1252 byte, or a null QChar.
QChar firstUnencodable(const QString& text);

// Describes the first character of text without a Windows-1252 byte for a message,
// as "the character 'X' (U+XXXX)" (a character outside the basic plane whole, an
// unprintable one by its number alone), or returns an empty string.
QString describeUnencodable(const QString& text);

// Encodes text; characters without a byte are not replaced silently: ok is set false
// and they are written as '?'. Callers that can meet such text check canEncode first.
QByteArray fromUnicode(const QString& text, bool* ok = nullptr);

// The byte for one character, or -1 when the code page has none.
int byteFor(char16_t c);
char16_t charFor(unsigned char byte);

} // namespace win1252
