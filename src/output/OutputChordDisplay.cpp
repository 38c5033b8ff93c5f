/*
 * Keeps one chord display in a function-local static, default-constructed on first use, replaced
 * by each save.
 */
#include "OutputChordDisplay.h"

namespace {
ChordDisplay& lastDisplay()
{
    static ChordDisplay display;
    return display;
}
} // namespace

ChordDisplay loadOutputChordDisplay()
{
    return lastDisplay();
}

void saveOutputChordDisplay(const ChordDisplay& display)
{
    lastDisplay() = display;
}
