// Any bytes read as RTF must not crash, and what the writer makes of the result must
// read back to the same RTF (write(read(write(d))) == write(d)). Reading the plain text
// alone gives the document's plain text.
#include "HeadlessGuiApp.h"
#include "chords/Markup.h"
#include "editor/Rtf.h"

#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureGuiApplication("fuzz_rtf");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    (void)rtf::read(bytes, &doc);
    if (rtf::readPlainText(bytes) != markup::plainText(&doc))
        std::abort();
    const QByteArray once = rtf::write(&doc);
    QTextDocument back;
    if (!rtf::read(once, &back))
        std::abort();
    if (rtf::write(&back) != once)
        std::abort();
    return 0;
}
