#include "Rtf.h"

#include "RtfReader.h"
#include "RtfWriter.h"
#include "base/Translate.h"
#include "model/Win1252.h"

#include <QTextDocument>
#include <memory>
#include <new>

namespace rtf {

bool looksLikeRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

namespace {

// Qt's document does not check every allocation it makes as it grows: one that
// fails ends the program. So room for a document several times the size of its
// text is asked for first, and given back at once (it is only reserved, never
// touched): where there is not that much left, reading throws std::bad_alloc, which
// the callers report, instead.
void makeSureOfRoomForDocument(qsizetype textSize)
{
    constexpr size_t kDocumentBytesPerTextByte = 12;
    const std::unique_ptr<char[]> room(
        new (std::nothrow) char[size_t(textSize) * kDocumentBytesPerTextByte + 1]);
    if (!room)
        throw std::bad_alloc();
}

// Why read() refuses bytes, or empty when it reads them as RTF.
QString refusal(const QByteArray& bytes)
{
    if (bytes.size() > kMaxDocumentBytes)
        return trc("Rtf", "The text is %1 bytes long; Cantorelle reads at most %2 MB of rich "
                          "text into one document.")
            .arg(bytes.size())
            .arg(kMaxDocumentBytes >> 20);
    if (!looksLikeRtf(bytes))
        return trc("Rtf", "The text is not in Rich Text Format: it does not begin with {\\rtf.");
    return QString();
}

} // namespace

Result<void> read(const QByteArray& bytes, QTextDocument* doc)
{
    if (bytes.size() > kMaxDocumentBytes) {
        doc->clear();
        return Failure{refusal(bytes)};
    }
    if (!looksLikeRtf(bytes)) {
        // Keep whatever the text was rather than lose it.
        doc->setPlainText(win1252::toUnicode(bytes));
        return Failure{refusal(bytes)};
    }
    makeSureOfRoomForDocument(bytes.size());
    RtfReader reader(doc, bytes);
    reader.run();
    return {};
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

Result<QString> readCheckedPlainText(const QByteArray& bytes)
{
    if (const QString problem = refusal(bytes); !problem.isEmpty())
        return Failure{problem};
    return readPlainText(bytes);
}

QByteArray write(const QTextDocument* doc)
{
    return RtfWriter(doc).write();
}

Result<void> readSongText(const QString& songText, QTextDocument* doc)
{
    return read(win1252::fromUnicode(songText), doc);
}

QString songTextFromDocument(const QTextDocument* doc)
{
    return win1252::toUnicode(write(doc));
}

} // namespace rtf
