#pragma once

// stumpline xls FILE.pdb [-o OUT.xls]: the workbook the viewer's Excel export writes; without
// -o it goes beside the match file, named after it.
int XlsCommand(int argc, char** argv);
