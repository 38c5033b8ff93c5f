// The book's layout workers: what a worker meets reaches the drawing thread.
#include "OutputFixtures.h"
#include "output/SongLayoutQueue.h"

#include <gtest/gtest.h>
#include <new>

using namespace outputtest;

namespace {

// Runs out of memory as soon as it measures a lyric.
class ExhaustedSurface : public FixedMetricsSurface
{
protected:
    float measureWidth(QStringView) override { throw std::bad_alloc(); }
};

std::vector<SongPtr> songs(int count)
{
    std::vector<SongPtr> list;
    for (int i = 0; i < count; ++i) {
        auto s = std::make_shared<SbSong>();
        s->setTitle(QStringLiteral("Song %1").arg(i + 1));
        s->setText(QStringLiteral("{\\rtf1\\ansi la la\\par}"));
        list.push_back(s);
    }
    return list;
}

} // namespace

// An allocation that fails on a worker would end the program if it left the
// thread; it is thrown where the drawing takes that song, so the batch tool can
// say which book did not fit.
// Both where the worker lays the song out and where it makes its surface.
TEST(SongLayoutQueue, AWorkersAllocationFailureIsThrownWhereTheSongIsTaken)
{
    const SongLayoutQueue::SurfaceFactory factories[] = {
        [] { return std::make_unique<ExhaustedSurface>(); },
        []() -> std::unique_ptr<DrawingSurface> { throw std::bad_alloc(); }};
    for (const auto& factory : factories) {
        const SbProject proj = project();
        FixedMetricsSurface drawing;
        const std::vector<SongPtr> list = songs(3);
        SongLayoutQueue queue(proj, list, false, ChordDisplay{}, 2, drawing, factory);
        EXPECT_THROW(queue.take(0), std::bad_alloc);
    }
}

TEST(SongLayoutQueue, WorkersGiveEachSongItsLayoutInOrder)
{
    const SbProject proj = project();
    FixedMetricsSurface drawing;
    const std::vector<SongPtr> list = songs(5);
    SongLayoutQueue queue(proj, list, false, ChordDisplay{}, 2, drawing,
                          [] { return std::make_unique<FixedMetricsSurface>(); });
    for (size_t i = 0; i < list.size(); ++i) {
        const SongLayout layout = queue.take(i);
        EXPECT_TRUE(layout.ok());
        EXPECT_EQ(layout.title, list[i]->Title());
    }
}
