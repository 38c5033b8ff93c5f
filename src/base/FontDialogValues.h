#pragma once
#include "UserInteraction.h"

#include <QFont>

// The platform's font dialog knows only installed families and always answers
// with every value; a song names fonts this system may only have under a
// substitute, and a selection may mix fonts. These two functions stand between.

// The font the dialog opens on: the preset's values over `base`. A family that is
// not installed is shown as the family drawn in its place (Times New Roman as its
// metric-compatible substitute, say), so the dialog opens on the right face and
// style rather than on its own first family.
QFont fontForDialog(const FontPatch& preset, const QFont& base);

// What the dialog chose, given the font it opened on: a value the user left as
// shown keeps the preset, so a substitute family is not written over the font the
// song names, and a value that was mixed stays mixed (nullopt) instead of being
// forced onto the whole selection. The colour, which the dialog cannot choose,
// is the preset's.
FontPatch fontDialogAnswer(const FontPatch& preset, const QFont& shown, const QFont& chosen);
