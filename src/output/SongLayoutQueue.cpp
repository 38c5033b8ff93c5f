#include "SongLayoutQueue.h"

#include "DrawingSurface.h"

#include <algorithm>
#include <system_error>

namespace {
// Layouts a worker may run ahead of the drawing: enough that the drawing never
// waits while a long song is laid out, few enough to keep the memory small.
constexpr size_t kAheadPerThread = 4;
} // namespace

int SongLayoutQueue::defaultThreads()
{
    // One core draws. Laying out a song takes about a fifth of the time of drawing
    // it, so two threads keep ahead of the drawing; each further thread only adds
    // its own font set-up (some tens of milliseconds).
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 2);
}

SongLayoutQueue::SongLayoutQueue(const SbProject& project, const std::vector<SongPtr>& songs,
                                 bool noChords, const ChordDisplay& display, int threads,
                                 DrawingSurface& drawing, SurfaceFactory factory)
    : m_project(project), m_noChords(noChords), m_display(display), m_factory(std::move(factory)),
      m_drawing(drawing), m_ahead(size_t(std::max(threads, 1)) * kAheadPerThread)
{
    start(songs, threads);
}

SongLayoutQueue::SongLayoutQueue(const SbProject& project, const std::vector<SongPtr>& songs,
                                 bool noChords, std::vector<ChordDisplay> displays, int threads,
                                 DrawingSurface& drawing, SurfaceFactory factory)
    : m_project(project), m_noChords(noChords), m_displays(std::move(displays)),
      m_factory(std::move(factory)), m_drawing(drawing),
      m_ahead(size_t(std::max(threads, 1)) * kAheadPerThread)
{
    start(songs, threads);
}

void SongLayoutQueue::start(const std::vector<SongPtr>& songs, int threads)
{
    m_songs.reserve(songs.size());
    for (const SongPtr& song : songs)
        m_songs.push_back(*song);
    if (threads < 1 || m_songs.size() < 2)
        return;
    m_done.resize(m_songs.size());
    const int count = std::min(threads, int(m_songs.size()));
    m_workers.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        try {
            m_workers.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // No thread to be had (out of memory or of threads): the workers started
            // do the work, or take() on the calling thread when there are none.
            break;
        }
    }
}

SongLayoutQueue::~SongLayoutQueue()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_taken.notify_all();
    for (std::thread& t : m_workers)
        t.join();
}

void SongLayoutQueue::work()
{
    // An exception must not leave the thread (that would end the program): each
    // song this worker takes and cannot lay out carries it to the drawing, which
    // throws it where it takes that song.
    std::unique_ptr<DrawingSurface> surface;
    std::exception_ptr noSurface;
    try {
        surface = m_factory();
    } catch (...) {
        noSurface = std::current_exception();
    }
    for (;;) {
        size_t index = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            ++m_idle;
            m_taken.wait(lock, [&] {
                return m_stop || m_next >= m_songs.size() || m_next < m_drawn + m_ahead;
            });
            --m_idle;
            if (m_stop || m_next >= m_songs.size())
                return;
            index = m_next++;
        }
        if (streamed(index))
            continue; // laid out as it is taken
        std::optional<SongLayout> layout;
        std::exception_ptr failure = noSurface;
        if (!failure) {
            try {
                layout =
                    LayoutSong(m_project, m_songs[index], *surface, m_noChords, displayOf(index));
            } catch (...) {
                failure = std::current_exception();
            }
        }
        bool wanted = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (failure)
                m_failures[index] = failure;
            else
                m_done[index] = std::move(layout);
            wanted = m_wanted == index;
        }
        // Waking a thread is a system call: only the drawing, and only when it
        // waits for this song.
        if (wanted)
            m_ready.notify_one();
    }
}

bool SongLayoutQueue::streamed(size_t index) const
{
    return m_factory && m_songs[index].EditTextStore().size() > kStreamedSongSize;
}

void SongLayoutQueue::handedOver(size_t index)
{
    // One more song may be laid out ahead now: one idle worker is enough.
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_drawn = index + 1;
        wake = m_idle > 0;
    }
    if (wake)
        m_taken.notify_one();
}

SongLayout SongLayoutQueue::take(size_t index)
{
    if (m_workers.empty() || streamed(index)) {
        if (!m_workers.empty())
            handedOver(index);
        return LayoutSong(m_project, m_songs[index], m_drawing, m_noChords, displayOf(index));
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wanted = index;
    m_ready.wait(lock, [&] { return m_done[index].has_value() || m_failures.count(index) > 0; });
    m_wanted = kNone;
    if (!m_done[index])
        std::rethrow_exception(m_failures[index]);
    SongLayout layout = std::move(*m_done[index]);
    m_done[index].reset();
    lock.unlock();
    handedOver(index);
    return layout;
}

SongLayout SongLayoutQueue::take(size_t index, const LayoutLineSink& lines)
{
    if (!streamed(index)) {
        SongLayout layout = take(index);
        for (const LayoutLine& line : layout.lines)
            lines(layout, line);
        layout.lines.clear();
        return layout;
    }
    if (!m_workers.empty())
        handedOver(index);
    // Measured on a surface of its own: the drawing surface draws meanwhile.
    if (!m_streamSurface)
        m_streamSurface = m_factory();
    return LayoutSong(m_project, m_songs[index], *m_streamSurface, m_noChords, displayOf(index),
                      lines);
}
