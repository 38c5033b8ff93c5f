#include "Rtf.h"

#include "RtfReader.h"
#include "RtfWriter.h"
#include "model/Win1252.h"

#include <QTextDocument>

namespace rtf {
namespace {

bool looksLikeRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

} // namespace

bool read(const QByteArray& bytes, QTextDocument* doc, QString* error)
{
    if (bytes.size() > kMaxDocumentBytes) {
        doc->clear();
        if (error)
            *error =
                QStringLiteral("The text is %1 bytes long; Cantorelle reads at most %2 MB of rich "
                               "text into one document.")
                    .arg(bytes.size())
                    .arg(kMaxDocumentBytes >> 20);
        return false;
    }
    if (!looksLikeRtf(bytes)) {
        // Keep whatever the text was rather than lose it.
        doc->setPlainText(win1252::toUnicode(bytes));
        if (error)
            *error = QStringLiteral(
                "The text is not in Rich Text Format: it does not begin with {\\rtf.");
        return false;
    }
    RtfReader reader(doc, bytes);
    reader.run();
    return true;
}

QByteArray write(const QTextDocument* doc)
{
    return RtfWriter(doc).write();
}

bool readSongText(const QString& songText, QTextDocument* doc, QString* error)
{
    return read(win1252::fromUnicode(songText), doc, error);
}

QString songTextFromDocument(const QTextDocument* doc)
{
    return win1252::toUnicode(write(doc));
}

} // namespace rtf
