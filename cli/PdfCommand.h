#pragma once
#include "Request.h"

// stumpline pdf: every page of the detail score-sheet, or of the summary, A4 portrait, with the
// match's title, subject, scorer and an outline entry per innings. The exit code.
int PdfCommand(const Task& task, const Request& request);

// stumpline png: one page, or every page, as an image. The exit code.
int PngCommand(const Task& task, const Request& request);

// Loads the fonts before the batch's threads start, so that they find them loaded.
void LoadFonts();

// Cairo and fontconfig keep their font caches until told to let them go.
void ReleaseFontCaches();
