#include "SongPlainText.h"

#include "base/ParallelFor.h"
#include "editor/Rtf.h"
#include "model/SbSong.h"
#include "model/Win1252.h"

namespace {

// The stored bytes as they are; a text held wide (a character outside the code page)
// through its string form.
QByteArray rtfBytes(const SbSong& song)
{
    QByteArray bytes;
    if (!song.TextStore().toBytes(bytes))
        bytes = win1252::fromUnicode(song.Text());
    return bytes;
}

} // namespace

QString songPlainText(const SbSong& song)
{
    // No document is built: only the words are wanted. Damaged RTF gives the text read
    // so far.
    return rtf::readPlainText(rtfBytes(song));
}

// Reading builds no document, so the threads share nothing but the list of songs.
std::vector<QString> songPlainTexts(const std::vector<std::shared_ptr<SbSong>>& songs,
                                    std::size_t first, std::size_t last)
{
    const std::size_t count = last - first;
    std::vector<QString> texts(count);
    parallelFor(count, [&](std::size_t i) { texts[i] = songPlainText(*songs[first + i]); });
    return texts;
}
