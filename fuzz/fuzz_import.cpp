// Import of chords-over-words text: decoding, pairing of lines, conversion to chord
// markers and the coloured song document.
#include "HeadlessGuiApp.h"
#include "editor/Rtf.h"
#include "model/SbFont.h"
#include "tools/ImportText.h"

#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureGuiApplication("fuzz_import");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString source = importtext::decodeSource(bytes);
    const importtext::Conversion c = importtext::convert(source);
    // Every output character comes from a lyric or chord line or is a marker or line
    // end, so the output is never much longer than the input.
    if (c.text.size() > 3 * source.size() + 2)
        std::abort();
    if (c.text.size() < 20000) {
        QTextDocument doc;
        importtext::fillDocument(&doc, c.text, SbFont());
        // The song is stored as RTF; it must read back as the same characters (raw
        // text: the plain text would hide a no-break space turned into a space).
        QTextDocument back;
        if (!rtf::readSongText(rtf::songTextFromDocument(&doc), &back) ||
            back.toRawText() != doc.toRawText())
            std::abort();
    }
    return 0;
}
