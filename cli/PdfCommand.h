#pragma once
#include "Request.h"

// stumpline pdf: every page of the detail score-sheet, or of the summary, A4 portrait, with the
// match's title, subject, scorer and an outline entry per innings. The exit code.
int PdfCommand(const Task& task, const Request& request);

// stumpline png: one page, or every page, as an image. The exit code.
int PngCommand(const Task& task, const Request& request);

// Whether the sheet's face, installed with the program, is there to draw with; when it is not,
// says so, and no match is drawn in another face.
bool SheetFaceThere();

// Cairo keeps its font caches until told to let them go.
void ReleaseFontCaches();
