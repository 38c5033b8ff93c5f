#include "SongTranspose.h"

#include "base/Translate.h"
#include "chords/MarkerChars.h"
#include "editor/Rtf.h"
#include "editor/RtfReader.h"
#include "model/SbSong.h"

#include <QTextDocument>

namespace transpose {

namespace {

// Transposes the song in its stored RTF, replacing the bytes of each renamed root
// and key where they stand in the RTF as plain characters (as this program writes
// them): a long song then takes a few times its size, where a document takes tens
// of times. False when the song is not such RTF; the document route is taken then.
bool transposeStoredText(SbSong& song, int semitones, Outcome* result)
{
    QByteArray rtf;
    if (!song.TextStore().toBytes(rtf) || !rtf.startsWith("{\\rtf") ||
        rtf.size() > rtf::kMaxDocumentBytes)
        return false;
    using Run = rtf::RtfReader::SourceRun;
    std::vector<Run> runs;
    rtf::RtfReader reader(nullptr, rtf);
    reader.recordSources(&runs);
    reader.run();
    // The words as markup::plainText gives them, over the reader's own buffer.
    std::u16string words = reader.takeText();
    for (char16_t& c : words)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    const QString text =
        QString::fromRawData(reinterpret_cast<const QChar*>(words.data()), qsizetype(words.size()));
    if (text.isEmpty() || text.at(0) != QChar(markup::LayoutOpen)) {
        result->error = noLayoutMarkerMessage();
        return true;
    }
    // Where each edit goes in the RTF, with its new bytes. Each must replace
    // characters that stand together in one run of plain RTF text, with characters
    // that can stand there as themselves; the edits come in text order, and so do
    // the runs.
    struct Place
    {
        qint32 at;
        qint32 length;
        qint32 replacementAt;
        qint32 replacementLength;
    };
    std::vector<Place> places;
    QByteArray replacements;
    bool plain = true;
    auto run = runs.begin();
    *result = planEdits(text, 0, int(text.size()), semitones, [&](TextEdit&& e) {
        while (run != runs.end() && run->text + run->length <= e.pos)
            ++run;
        if (!plain || run == runs.end() || run->text > e.pos ||
            e.pos + e.length > run->text + run->length) {
            plain = false;
            return;
        }
        const qsizetype at = run->byte + (e.pos - run->text);
        for (qsizetype i = 0; i < e.length; ++i)
            plain = plain && rtf.at(at + i) == text.at(e.pos + i).toLatin1();
        for (QChar c : e.text)
            plain = plain && c.unicode() >= 0x20 && c.unicode() <= 0x7E && c != QLatin1Char('\\') &&
                    c != QLatin1Char('{') && c != QLatin1Char('}');
        places.push_back(
            {qint32(at), qint32(e.length), qint32(replacements.size()), qint32(e.text.size())});
        replacements += e.text.toLatin1();
    });
    if (!plain)
        return false;
    if (places.empty())
        return true;
    std::u16string().swap(words);
    std::vector<Run>().swap(runs);

    QByteArray out;
    out.reserve(rtf.size() + replacements.size());
    qsizetype from = 0;
    for (const Place& p : places) {
        out.append(rtf.constData() + from, p.at - from);
        out.append(replacements.constData() + p.replacementAt, p.replacementLength);
        from = p.at + p.length;
    }
    out.append(rtf.constData() + from, rtf.size() - from);
    rtf = QByteArray();
    song.setTextStore(StoredText::fromBytes(std::move(out)));
    return true;
}

} // namespace

Outcome transposeSong(SbSong& song, int semitones)
{
    Outcome stored;
    if (transposeStoredText(song, semitones, &stored))
        return stored;
    QTextDocument doc;
    // Nothing here is undone: without undo records a song of a million chords does not
    // keep one for every chord it changes.
    doc.setUndoRedoEnabled(false);
    const QString text = song.Text();
    if (const Result<void> read = text.isEmpty() ? Result<void>() : rtf::readSongText(text, &doc);
        !read) {
        Outcome result;
        result.error =
            trc("SongTranspose", "The song's text could not be read.\r\n\r\n%1").arg(read.error());
        return result;
    }
    const int length = doc.characterCount() - 1;
    Outcome result = transposeSelection(&doc, 0, length, semitones);
    if (result.error.isEmpty() && result.chordsChanged + result.keysChanged > 0)
        song.setText(rtf::songTextFromDocument(&doc));
    return result;
}

} // namespace transpose
