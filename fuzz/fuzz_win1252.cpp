// Decoding and re-encoding any bytes must give them back unchanged.
#include "model/Win1252.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (win1252::fromUnicode(win1252::toUnicode(bytes)) != bytes)
        std::abort();
    return 0;
}
