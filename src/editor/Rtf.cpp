#include "Rtf.h"

#include "RtfReader.h"
#include "RtfWriter.h"
#include "base/Translate.h"
#include "model/Win1252.h"

#include <QTextDocument>

namespace rtf {

bool looksLikeRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

bool read(const QByteArray& bytes, QTextDocument* doc, QString* error)
{
    if (bytes.size() > kMaxDocumentBytes) {
        doc->clear();
        if (error)
            *error = trc("Rtf", "The text is %1 bytes long; Cantorelle reads at most %2 MB of rich "
                                "text into one document.")
                         .arg(bytes.size())
                         .arg(kMaxDocumentBytes >> 20);
        return false;
    }
    if (!looksLikeRtf(bytes)) {
        // Keep whatever the text was rather than lose it.
        doc->setPlainText(win1252::toUnicode(bytes));
        if (error)
            *error =
                trc("Rtf", "The text is not in Rich Text Format: it does not begin with {\\rtf.");
        return false;
    }
    RtfReader reader(doc, bytes);
    reader.run();
    return true;
}

QString readPlainText(const QByteArray& bytes)
{
    if (!looksLikeRtf(bytes)) {
        // As read() keeps it: the text itself, where the document takes CR LF, LF and a
        // lone CR each as one paragraph end.
        QString text = win1252::toUnicode(bytes);
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return text;
    }
    RtfReader reader(nullptr, bytes);
    reader.run();
    QString text(reinterpret_cast<const QChar*>(reader.text().data()),
                 qsizetype(reader.text().size()));
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    return text;
}

bool readPlainText(const QByteArray& bytes, QString* text, QString* error)
{
    QString problem;
    if (bytes.size() > kMaxDocumentBytes)
        problem = trc("Rtf", "The text is %1 bytes long; Cantorelle reads at most %2 MB of "
                             "rich text into one document.")
                      .arg(bytes.size())
                      .arg(kMaxDocumentBytes >> 20);
    else if (!looksLikeRtf(bytes))
        problem = trc("Rtf", "The text is not in Rich Text Format: it does not begin with {\\rtf.");
    if (!problem.isEmpty()) {
        *text = bytes.size() > kMaxDocumentBytes ? QString() : readPlainText(bytes);
        if (error)
            *error = problem;
        return false;
    }
    *text = readPlainText(bytes);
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
