#pragma once
#include "chords/ChordDisplay.h"

// The chord display last chosen for printing, the preview and PDF export in this run
// of the program, so that all three start from it (as the preview keeps its scale).
ChordDisplay loadOutputChordDisplay();
void saveOutputChordDisplay(const ChordDisplay& display);
