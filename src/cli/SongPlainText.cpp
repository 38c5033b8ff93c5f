#include "SongPlainText.h"

#include "editor/Rtf.h"
#include "model/SbSong.h"
#include "model/Win1252.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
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
std::vector<QString> songPlainTexts(const std::vector<std::shared_ptr<SbSong>>& songs,
                                    std::size_t first, std::size_t last)
{
    const std::size_t count = last - first;
    std::vector<QString> texts(count);
    const std::size_t threads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), count);
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            texts[i] = songPlainText(*songs[first + i]);
        return texts;
    }
    std::atomic<std::size_t> next{0};
    std::mutex failed;
    std::exception_ptr failure;
    // An exception must not leave a thread (that would end the program): the
    // first one is kept and thrown again once all threads have stopped.
    auto work = [&] {
        try {
            for (std::size_t i = next++; i < count; i = next++)
                texts[i] = songPlainText(*songs[first + i]);
        } catch (...) {
            next = count;
            const std::lock_guard<std::mutex> lock(failed);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(threads - 1);
    try {
        for (std::size_t t = 1; t < threads; ++t)
            pool.emplace_back(work);
    } catch (...) {
        // No thread to spare: the ones started and this one do the work.
    }
    work();
    for (std::thread& t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
    return texts;
}
