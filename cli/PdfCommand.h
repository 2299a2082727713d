#pragma once

// stumpline pdf FILE.pdb [-o OUT.pdf]: every page of the detail score-sheet, A4 portrait.
int PdfCommand(int argc, char** argv);

// stumpline png FILE.pdb --page N [--dpi D] [-o OUT.png]: one page as an image.
int PngCommand(int argc, char** argv);
