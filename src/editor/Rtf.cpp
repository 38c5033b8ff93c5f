// Placeholder until the RTF reader and writer land: keeps only plain text.
#include "Rtf.h"

#include "model/Win1252.h"

#include <QTextDocument>

namespace rtf {

bool read(const QByteArray& bytes, QTextDocument* doc, QString*)
{
    doc->setPlainText(win1252::toUnicode(bytes));
    return true;
}

QByteArray write(const QTextDocument* doc) { return win1252::fromUnicode(doc->toPlainText()); }

bool readSongText(const QString& songText, QTextDocument* doc, QString* error)
{
    return read(win1252::fromUnicode(songText), doc, error);
}

QString songTextFromDocument(const QTextDocument* doc) { return win1252::toUnicode(write(doc)); }

} // namespace rtf
