#pragma once
#include <QStringList>

// The tip-of-the-day texts and how the dialog steps through them.
namespace tips {

// The tips in order: tip k (1-based) is entry k - 1.
const QStringList& tipTexts();

// The tip that follows current in a list of count tips: current + 1, wrapping to 1
// past the end (also for a stored number outside the list).
int nextTip(int current, int count);

} // namespace tips
