#pragma once
#include <QCursor>

// The pointer the song editor shows while a chord of the grid is selected: an
// arrow whose tip (the hot spot) is where the chord goes, with a small red chord
// symbol beside it. Drawn at the screen's pixel ratio, so it stays crisp at 200%.
QCursor chordCursor(qreal devicePixelRatio);
