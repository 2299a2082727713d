#pragma once
#include <string>

// Draws page View().DrawPage of the current view on View().DrawDevice with the drawing variables of
// the caller's DrawingScope. A page the plan does not hold, or whose innings the file lacks, stays empty.
void ComposePage();

class PageDevice;

// Draws that page on the device as on paper (the print scale, from the printable area's corner).
void ComposePaperPage(PageDevice& device, int page);

// The match's title as every page header shows it: the match, the sides, the venue and the date.
std::string SheetTitle();
