// Any bytes read as RTF must not crash, and what the writer makes of the result must
// read back to the same RTF (write(read(write(d))) == write(d)).
#include "editor/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// QTextDocument needs a QGuiApplication for fonts; libFuzzer gives no main of ours.
void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char* argv[] = {name, nullptr};
    static auto* app = new QGuiApplication(argc, argv); // lives for the whole process
    (void)app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument doc;
    rtf::read(bytes, &doc);
    const QByteArray once = rtf::write(&doc);
    QTextDocument back;
    if (!rtf::read(once, &back))
        std::abort();
    if (rtf::write(&back) != once)
        std::abort();
    return 0;
}
