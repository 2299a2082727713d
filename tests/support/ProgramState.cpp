#include "ProgramState.h"

#include "ExportState.h"
#include "MatchState.h"

void ResetProgramState()
{
    ResetMatchState();
    ResetExportState();
}
