#include "ProgramState.h"

#include "MatchState.h"

void ResetProgramState()
{
    ResetMatchState();
}
