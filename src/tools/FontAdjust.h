#pragma once
#include "base/FontPatch.h"
#include "base/Result.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QTextDocument;
class SbSong;

// Bulk font adjustment: text whose font meets every set attribute of a search
// description takes every set attribute of a change description. The document is
// walked by format runs (fragments), which gives the same result as inspecting one
// character at a time: a character changes exactly when it matches.
namespace fontadjust {

// An attribute left empty is not part of the description: the search does not look
// at it, the change leaves it as it is. A search compares the size rounded half up.
struct Request
{
    FontPatch find;
    FontPatch change;
};

// Called before each run is inspected with the run's position and the text's length;
// returning false stops the walk. Changes made before the stop are kept.
using Progress = std::function<bool(int position, int length)>;

struct Outcome
{
    int runsChanged = 0;
    int markersRecolored = 0; // characters
    bool cancelled = false;
    bool changed() const { return runsChanged > 0 || markersRecolored > 0; }
};

// A size as the search compares it: to the nearest whole point, a half rounding up.
int roundedPoints(double points);

// Adjusts doc in place. When the colour is among the changes, chord and layout
// markers get their standard colours back afterwards (also after a stop).
Outcome adjustDocument(QTextDocument* doc, const Request& request, const Progress& progress = {});

// Adjusts a song's committed text. The text is rewritten only when something
// changed, so an untouched song keeps its stored bytes. A failure when the text
// cannot be read as rich text (the song is then left alone).
Result<Outcome> adjustSongText(SbSong& song, const Request& request, const Progress& progress = {});

} // namespace fontadjust
