// ChordPro import: decoding, the parser, the coloured song document, and the writer
// over what was read.
#include "HeadlessGuiApp.h"
#include "editor/Rtf.h"
#include "model/SbFont.h"
#include "tools/ChordPro.h"

#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureGuiApplication("fuzz_chordpro");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = chordpro::decode(bytes);
    chordpro::ParseOptions options;
    options.minorLayout = QStringLiteral("Minor");
    options.layoutExists = [](const QString& t) { return t == QLatin1String("Minor"); };
    const chordpro::ParseResult parsed = chordpro::parse(text, options);
    if (!parsed.ok && (parsed.error.isEmpty() || !parsed.songs.empty()))
        std::abort();
    // Every line comes from a line of the file, a marker or a heading a little longer
    // than the directive it stands for, or a chorus repeated within a budget of four
    // times the input: the songs stay within a few times the input.
    qsizetype produced = 0;
    for (const chordpro::Song& song : parsed.songs)
        for (const chordpro::Line& line : song.lines)
            produced += line.text.size() + 1;
    if (produced > 8 * text.size() + 70000)
        std::abort();
    if (text.size() < 20000) {
        for (const chordpro::Song& song : parsed.songs) {
            QTextDocument doc;
            chordpro::fillDocument(&doc, song, SbFont());
            // Stored as RTF, the song reads back as the same characters.
            QTextDocument back;
            if (!rtf::readSongText(rtf::songTextFromDocument(&doc), &back) ||
                back.toRawText() != doc.toRawText())
                std::abort();
            const chordpro::PlainSong out{song.title,         song.copyright,
                                          back.toPlainText(), chordpro::paragraphStyles(&back),
                                          song.capo,          song.metadata};
            const QString written =
                chordpro::write(out, {QStringLiteral("Layout1"), QStringLiteral("Minor")});
            // What is written reads again.
            if (written.isEmpty() || !chordpro::parse(written, options).ok)
                std::abort();
        }
    }
    return 0;
}
