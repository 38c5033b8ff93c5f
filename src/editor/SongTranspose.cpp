#include "SongTranspose.h"

#include "editor/Rtf.h"
#include "model/SbSong.h"

#include <QTextDocument>

namespace transpose {

Result transposeSong(SbSong& song, int semitones)
{
    QTextDocument doc;
    QString readError;
    const QString text = song.Text();
    if (!text.isEmpty() && !rtf::readSongText(text, &doc, &readError)) {
        Result result;
        result.error =
            QStringLiteral("The song's text could not be read.\r\n\r\n%1").arg(readError);
        return result;
    }
    const int length = doc.characterCount() - 1;
    Result result = transposeSelection(&doc, 0, length, semitones);
    if (result.error.isEmpty() && result.chordsChanged + result.keysChanged > 0)
        song.setText(rtf::songTextFromDocument(&doc));
    return result;
}

} // namespace transpose
