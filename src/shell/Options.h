#pragma once
#include "base/Settings.h"

#include <QString>
#include <cstdint>

// What the Options dialog edits, as its controls hold it.
struct OptionsValues
{
    bool autosave = false;
    QString saveTo;
    QString minutesText; // as typed
    bool showTips = false;
};

namespace options {

OptionsValues fromSettings(const Settings& settings);
// Writes the values into the record: the minutes through minutesFromText, the
// folder as typed.
void applyTo(const OptionsValues& values, Settings& settings);

// The minutes of the text: its leading number (spaces before it skipped, a sign and
// a decimal fraction allowed), rounded to the nearest whole number with halves to
// the even one, and held within the 16-bit range. Text that does not start with a
// number gives 0.
int16_t minutesFromText(const QString& text);

} // namespace options
