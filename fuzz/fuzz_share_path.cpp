// Any stored link bytes decode without failing, and whatever the writer accepts reads
// back as the same link.
#include "model/Paths.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString link = DecodeSharePath(reinterpret_cast<const char*>(data), qsizetype(size));
    bool ok = false;
    const QByteArray stored = EncodeSharePath(link, &ok);
    if (ok && DecodeSharePath(stored.constData(), stored.size()) != link)
        std::abort();
    return 0;
}
