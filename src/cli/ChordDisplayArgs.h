#pragma once
#include "CliVerb.h"
#include "base/Result.h"
#include "chords/ChordDisplay.h"

#include <vector>

// The chord display options that `pdf` and `text --chords` share: --transpose N,
// --capo N, --capo-both, --notation, --prefer-sharps and --diagrams.
std::vector<CliOption> chordDisplayOptions(bool withDiagrams);

// The options as given; a value out of range or unknown is refused with its reason.
// Without --capo every song keeps its own capo.
Result<ChordDisplay> readChordDisplay(const QCommandLineParser& args, bool withDiagrams);
