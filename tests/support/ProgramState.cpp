#include "ProgramState.h"

#include "ExportState.h"
#include "TestMatch.h"

void ResetProgramState()
{
    FreshTestMatch();
    ResetExportState();
}
