#pragma once

// Draws page View.DrawPage of the current view on View.DrawDevice with the drawing variables the
// caller has just set. A page the plan does not hold, or whose innings the file lacks, stays empty.
void ComposePage();
