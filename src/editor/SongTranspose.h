#pragma once
#include "chords/Transpose.h"

class SbSong;

namespace transpose {

// Transposes every chord and layout marker of a song's committed text. The song
// must begin with a layout marker (else noLayoutMarkerMessage() and no change);
// its text is rewritten only when something moved.
Outcome transposeSong(SbSong& song, int semitones);

} // namespace transpose
