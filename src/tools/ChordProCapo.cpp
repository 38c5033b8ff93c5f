#include "ChordPro.h"

#include "chords/Transpose.h"

namespace chordpro {

QString transposeText(const QString& text, int semitones)
{
    if (semitones % 12 == 0)
        return text;
    // The edits come in text order and never touch a line end; copying the text
    // between them keeps the work linear in the length of the song.
    QString out;
    out.reserve(text.size() + text.size() / 16);
    qsizetype copied = 0;
    transpose::planEdits(text, 0, int(text.size()), semitones, [&](transpose::TextEdit&& e) {
        out.append(QStringView(text).mid(copied, e.pos - copied));
        out += e.text;
        copied = e.pos + e.length;
    });
    out.append(QStringView(text).mid(copied));
    return out;
}

} // namespace chordpro
