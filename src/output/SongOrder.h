#pragma once
#include <QStringList>
#include <vector>

class SbProject;

// The song order tool's working order: the project's song positions listed in their
// new order. Working with positions rather than titles keeps every song, even in a
// project from elsewhere that holds one title twice.
namespace songorder {

using Order = std::vector<int>;

// 0, 1, ... count - 1: the project's order as it is.
Order identity(int count);

// Moves the entry at current one place up or down and follows it with current; an
// entry already at the end stays. Returns whether anything moved.
bool moveUp(Order& order, int& current);
bool moveDown(Order& order, int& current);

// Sorts by title, comparing character codes (capitals before small letters); songs
// with equal titles keep their order. titles are indexed by project position.
void sortByTitle(Order& order, const QStringList& titles, bool ascending);

// Puts the songs in the new order and numbers them 1, 2, 3, ...; marks the project
// changed. An order that is not a permutation of the project's positions is refused.
bool apply(SbProject& project, const Order& order);

} // namespace songorder
