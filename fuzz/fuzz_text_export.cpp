// Text export of a song's plain text (from a project file, any bytes) in both modes.
#include "model/Win1252.h"
#include "output/TextExport.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = win1252::toUnicode(reinterpret_cast<const char*>(data), qsizetype(size));
    for (auto mode : {textexport::Mode::Lyrics, textexport::Mode::ChordsOverLyrics}) {
        const QString out = textexport::convertSongBody(text, mode);
        // Padding only lines a chord line and its lyric line up with each other, so the
        // document grows at most linearly with the song.
        if (out.size() > 6 * text.size() + 16)
            std::abort();
    }
    return 0;
}
