#pragma once

// Draws page View.DrawPage of the current view on View.DrawDevice with the drawing variables the
// caller has just set. A page the plan does not hold, or whose innings the file lacks, stays empty.
void ComposePage();

class PageDevice;

// Sets the drawing variables for paper (the print scale, from the printable area's corner) and
// draws that page on the device, which stays View.DrawDevice afterwards.
void ComposePaperPage(PageDevice& device, int page);
