#pragma once
#include <vector>

#include "MatchList.h"
#include "Request.h"

// Whether -o names a folder: its name ends in a separator, or it is a folder already.
bool NamesFolder(const std::string& output);

// The matches the request's inputs name, without outputs: a folder gives its *.pdb and *.json
// files (its folders' too with -r), a zip archive its members of those names. `many` when there is
// more than one input or a folder or archive among them. 0 with the matches; 1 after the message
// when there are none or a folder cannot be read.
int ListMatches(const Request& request, MatchList& matches, bool& many);

// The matches the request's inputs name (as ListMatches) and where each one's output goes: beside its match, or into
// the -o folder (made if missing) when there are many. 0 with the tasks; 1 when a folder cannot be read or made, 2 for
// a usage error, after the message.
int PlanTasks(const Request& request, std::vector<Task>& tasks);
