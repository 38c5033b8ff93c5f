/*
 * Edits a list of song positions apart from the project: moves and sorts change only the list, and
 * the project stays as it was until apply accepts it.
 */
#include "output/SongOrder.h"

#include "model/SbProject.h"

#include <algorithm>
#include <numeric>

namespace songorder {

Order identity(int count)
{
    // A negative count gives an empty order; unclamped, the cast to size_t would ask for a huge
    // vector.
    Order order(size_t(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

bool moveUp(Order& order, int& current)
{
    if (current < 1 || current >= int(order.size()))
        return false;
    std::swap(order[size_t(current)], order[size_t(current - 1)]);
    --current;
    return true;
}

bool moveDown(Order& order, int& current)
{
    if (current < 0 || current + 1 >= int(order.size()))
        return false;
    std::swap(order[size_t(current)], order[size_t(current + 1)]);
    ++current;
    return true;
}

void sortByTitle(Order& order, const QStringList& titles, bool ascending)
{
    // QString's operator< compares UTF-16 code units, which is character-code order.
    const auto title = [&titles](int position) { return titles.value(position); };
    // Descending swaps the operands, so equal titles keep their order both ways: titles B, A, A
    // give 1, 2, 0 ascending and 0, 1, 2 descending.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ascending ? title(a) < title(b) : title(b) < title(a);
    });
}

bool apply(SbProject& project, const Order& order)
{
    const std::vector<SongPtr>& songs = project.Songs();
    if (order.size() != songs.size())
        return false;
    std::vector<bool> seen(songs.size(), false);
    std::vector<SongPtr> reordered;
    reordered.reserve(songs.size());
    // With equal sizes, no repeats means no song is lost: 0, 0, 2 is refused at the second 0.
    for (const int position : order) {
        if (position < 0 || position >= int(songs.size()) || seen[size_t(position)])
            return false;
        seen[size_t(position)] = true;
        reordered.push_back(songs[size_t(position)]);
    }
    // Numbering changes the project's own songs, so it waits until the whole order has passed.
    for (size_t k = 0; k < reordered.size(); ++k)
        reordered[k]->setSongIndex(int16_t(k + 1));
    project.setSongs(std::move(reordered));
    project.Changed = true;
    return true;
}

} // namespace songorder
