#pragma once
#include <vector>

#include "Request.h"

// The matches the request's inputs name (a folder gives its *.pdb and *.json files, its folders'
// too with -r) and where each one's output goes: beside its match, or into the -o folder (made if
// missing) when there are many. 0 with the tasks; 1 when a folder cannot be read or made, 2 for a
// usage error, after the message.
int PlanTasks(const Request& request, std::vector<Task>& tasks);
