// Import of chords-over-words text: decoding, pairing of lines, conversion to chord
// markers and the coloured song document.
#include "model/SbFont.h"
#include "tools/ImportText.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

static void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_import";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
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
    }
    return 0;
}
