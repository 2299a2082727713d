#include "ProgramState.h"

#include "Canvas.h"
#include "ExportState.h"
#include "TestMatch.h"

void ResetProgramState()
{
    FreshTestMatch();
    ResetCanvas();
    ResetExportState();
}
