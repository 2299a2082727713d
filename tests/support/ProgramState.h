#pragma once

// Everything the tests and the portable core keep between calls as at start-up: the test's match
// and the spreadsheet writer's.
void ResetProgramState();
