#pragma once

// stumpline json FILE.pdb: the loaded and derived match, keyed by the model's own names.
int JsonCommand(int argc, char** argv);
