#pragma once
#include "Request.h"

// stumpline json: the loaded and derived match, keyed by the model's own names. The exit code.
int JsonCommand(const Task& task);
