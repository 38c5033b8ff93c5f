#pragma once
// The markup characters belong to the stored song and layout text (model/MarkerChars.h);
// the chord code includes them from here as well.
#include "model/MarkerChars.h"
