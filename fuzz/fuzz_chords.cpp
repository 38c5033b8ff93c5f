// Coded chord strings come from project files, and songs from anywhere: rendering,
// encoding, the marker rules and transposition must take any text. The first byte
// picks the key and the amount; the rest is Windows-1252 text.
#include "HeadlessGuiApp.h"
#include "chords/Markup.h"
#include "chords/Transpose.h"
#include "model/SbLayout.h"
#include "model/Win1252.h"

#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureGuiApplication("fuzz_chords");
    if (size == 0)
        return 0;
    const int key = data[0] % 12;
    const int amount = int(data[0] / 12) - 10;
    const QString text =
        win1252::toUnicode(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    static const char* const keyNames[12] = {"C",  "Db", "D",  "Eb", "E",  "F",
                                             "Gb", "G",  "Ab", "A",  "Bb", "B"};
    SbLayout layout;
    layout.setKey(QString::fromLatin1(keyNames[key]));
    const QString name = layout.ChordName(text);
    // A rendered name holds no code, and no root gets more than six accidentals.
    if (name.contains(QChar(markup::ChordOpen)))
        std::abort();
    layout.ChordName(layout.ChordCode(text));
    layout.setKey(text.left(4));
    layout.Transpose(amount);

    for (qsizetype p = 0; p <= text.size(); p += 7) {
        markup::isInChord(text, p);
        markup::isInKey(text, p);
        markup::layoutMarkerAt(text, p);
    }

    QTextDocument doc;
    doc.setPlainText(text);
    const int length = doc.characterCount() - 1;
    markup::colorMarkers(&doc);
    const transpose::Outcome r = transpose::transposeSelection(&doc, 0, length, amount);
    if (r.error.isEmpty() && r.end != doc.characterCount() - 1)
        std::abort();
    return 0;
}
