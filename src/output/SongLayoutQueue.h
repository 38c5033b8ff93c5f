#pragma once
#include "SongLayout.h"
#include "model/SbSong.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class DrawingSurface;
class SbProject;

// Lays out the songs of a book on worker threads, ahead of the thread that draws
// them one after the other. Songs are independent of each other, so each worker
// lays out the next song nobody has taken, measuring on a surface of its own that
// measures as the drawing surface does (the same kind of device at the same
// resolution): the layouts are the ones the drawing surface would make.
//
// The songs are copied when the queue is made (on the thread that owns them), so a
// window that edits a song meanwhile is never read from a worker. Workers keep at
// most a few songs per thread ahead of the drawing, so memory stays bounded however
// long the book. A long song (its stored text above kStreamedSongSize) is not laid
// out ahead: its layout alone would take many times the memory of the song, so the
// take() that hands over lines lays it out on the calling thread and passes each
// line on as it is placed, holding none. Layout failures are not shown from the
// workers: take() returns the layout with its error set, for the drawing thread to
// report.
class SongLayoutQueue
{
public:
    using SurfaceFactory = std::function<std::unique_ptr<DrawingSurface>()>;

    // Each worker measures on a surface that factory makes on its thread. With
    // threads < 1 nothing is laid out ahead: take() lays each song out on the
    // calling thread, measuring on drawing.
    SongLayoutQueue(const SbProject& project, const std::vector<SongPtr>& songs, bool noChords,
                    const ChordDisplay& display, int threads, DrawingSurface& drawing,
                    SurfaceFactory factory);
    // The same with a display for each song (displays[i] for songs[i]).
    SongLayoutQueue(const SbProject& project, const std::vector<SongPtr>& songs, bool noChords,
                    std::vector<ChordDisplay> displays, int threads, DrawingSurface& drawing,
                    SurfaceFactory factory);
    // Stops the workers (a song being laid out is finished first).
    ~SongLayoutQueue();
    SongLayoutQueue(const SongLayoutQueue&) = delete;
    SongLayoutQueue& operator=(const SongLayoutQueue&) = delete;

    // The layout of songs[index]; waits until it is ready. Called in order, each
    // index once. An exception a worker met laying the song out (std::bad_alloc)
    // is thrown here.
    SongLayout take(size_t index);
    // The same handing the song's lines to lines in order and returning the layout
    // without them; a long song is laid out meanwhile, never held whole.
    SongLayout take(size_t index, const LayoutLineSink& lines);

    // Songs whose stored text is longer than this (in characters) are laid out
    // while they are taken. Song sheets run to a few thousand characters.
    static constexpr qsizetype kStreamedSongSize = 128 * 1024;

    // Threads worth using for layout beside the drawing thread on this machine.
    static int defaultThreads();

private:
    void work();
    void start(const std::vector<SongPtr>& songs, int threads);
    bool streamed(size_t index) const;
    // The drawing has taken songs[index]: a worker may lay out one more ahead.
    void handedOver(size_t index);
    const ChordDisplay& displayOf(size_t index) const
    {
        return m_displays.empty() ? m_display : m_displays[index];
    }

    const SbProject& m_project;
    std::vector<SbSong> m_songs;
    const bool m_noChords;
    const ChordDisplay m_display;
    const std::vector<ChordDisplay> m_displays; // per song; empty: m_display for all
    const SurfaceFactory m_factory;
    DrawingSurface& m_drawing;
    size_t m_ahead;                                  // layouts kept ready at most
    std::unique_ptr<DrawingSurface> m_streamSurface; // measures the long songs

    std::mutex m_mutex;
    std::condition_variable m_ready; // a layout is done
    std::condition_variable m_taken; // the drawing took one, or stop
    std::vector<std::optional<SongLayout>> m_done;
    size_t m_next = 0;  // the next song no worker has taken
    size_t m_drawn = 0; // songs handed to the drawing
    static constexpr size_t kNone = size_t(-1);
    size_t m_wanted = kNone;                         // the song the drawing waits for
    int m_idle = 0;                                  // workers waiting for room ahead
    std::map<size_t, std::exception_ptr> m_failures; // songs a worker could not lay out
    bool m_stop = false;
    std::vector<std::thread> m_workers;
};
