#pragma once

// stumpline pdf FILE.pdb [--summary] [-o OUT.pdf]: every page of the detail score-sheet, or of
// the summary with --summary, A4 portrait.
int PdfCommand(int argc, char** argv);

// stumpline png FILE.pdb --page N [--summary] [--dpi D] [-o OUT.png]: one page as an image.
int PngCommand(int argc, char** argv);
