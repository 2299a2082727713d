#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Request.h"

// A command that makes one output of many matches makes a part of it for each match, and takes
// the parts in the order of the matches.
using PartMaker = std::function<bool(const Task& match, std::string& part)>;
using PartTaker = std::function<bool(const std::string& part)>;

// The matches the request names (as ListMatches), none of which may be the file `output`. 0 with
// them; else the exit code, after the message.
int ListMatchesFor(const Request& request, const std::string& output, std::vector<Task>& matches);

// Makes every match's part, up to `jobs` at once on threads, and hands the parts to `take` in the
// order of the matches, each as soon as those before it are made; a match whose part failed
// is left out after its message. 0 when every part was made and taken; 1 when a part failed; -1
// when taking one failed, which stops the rest.
int RunInParts(const std::vector<Task>& matches, int jobs, const PartMaker& make, const PartTaker& take);
