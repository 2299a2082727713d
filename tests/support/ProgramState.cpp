#include "ProgramState.h"

#include "Canvas.h"
#include "MatchState.h"

void ResetProgramState()
{
    ResetMatchState();
    ResetCanvas();
}
