#pragma once
#include <string>

#include "HandheldFile.h"

// Matches the export is tried on (and the benchmarks: the largest), built as the handheld stores them.

// One innings of three batsmen and two bowlers over two overs: small enough to spell out cell by cell.
HandheldMatch SmallExportMatch();

// Accented names (Windows-1252), a retired batsman who comes back, a catch by the bowler, a run
// out by a substitute, penalty runs, byes and leg-byes; innings 1 and 3, with innings 2 not in
// the file.
HandheldMatch VariedExportMatch();

// The largest match the viewer holds: four innings, fifteen batsmen and bowlers, every name of
// the full 24 characters, 3000 balls an innings.
HandheldMatch MaximalExportMatch();
