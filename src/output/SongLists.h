#pragma once
#include <QString>
#include <vector>

class DrawingSurface;
class SbProject;
class UserInteraction;

// The song positions (0-based, into the project's songs) in index order: sorted by
// title comparing the Windows-1252 bytes (every capital before every small letter),
// equal titles in book order.
std::vector<int> indexOrder(const SbProject& project);

// The table of contents (book order) and the index (title order, with a blank line
// wherever the first character changes), in as many columns as the book asks for,
// drawn onto the surface as one document each. A failure of the surface shows the
// print error message through ui and returns false with the message in error.
bool PrintContents(const SbProject& project, DrawingSurface& surface, UserInteraction* ui = nullptr,
                   QString* error = nullptr);
bool PrintIndex(const SbProject& project, DrawingSurface& surface, UserInteraction* ui = nullptr,
                QString* error = nullptr);
