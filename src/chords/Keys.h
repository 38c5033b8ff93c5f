#pragma once
// The keys live with the chord layouts that store chords relative to them (model/Keys.h);
// the chord code includes them from here as well.
#include "model/Keys.h"
