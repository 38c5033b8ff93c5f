#include "SongPlainText.h"

#include "editor/Rtf.h"
#include "model/SbSong.h"
#include "model/Win1252.h"

#include <algorithm>
#include <atomic>
#include <thread>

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
std::vector<QString> songPlainTexts(const std::vector<std::shared_ptr<SbSong>>& songs)
{
    std::vector<QString> texts(songs.size());
    const std::size_t threads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), songs.size());
    if (threads <= 1) {
        for (std::size_t i = 0; i < songs.size(); ++i)
            texts[i] = songPlainText(*songs[i]);
        return texts;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < songs.size(); i = next++)
            texts[i] = songPlainText(*songs[i]);
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    return texts;
}
