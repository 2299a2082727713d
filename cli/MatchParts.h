#pragma once
#include <functional>
#include <string>
#include <vector>

#include "MatchList.h"
#include "Request.h"

// A command that makes one output of many matches makes a part of it for each match, and takes
// the parts in the order of the matches.
using PartMaker = std::function<bool(const Task& match, std::string& part)>;
using PartTaker = std::function<bool(const std::string& part)>;
// Puts the output in place once every part is taken; false after its message.
using OutputFinisher = std::function<bool()>;
// The closing line's words after "681 matches: ", from the matches whose part failed and whether
// the output was written.
using CountsWording = std::function<std::string(std::size_t failed, bool written)>;

// The matches the request names (as ListMatches), none of which may be the file `output`. 0 with
// them; else the exit code, after the message.
int ListMatchesFor(const Request& request, const std::string& output, MatchList& matches);

// Makes every match's part, up to `jobs` at once on threads, and hands the parts to `take` in the
// order of the matches, each as soon as those before it are made; a match whose part failed is
// left out after its message. Then `finish` puts the output in place, unless taking a part failed
// (which stops the rest) or no match gave a part: the old output then stays as it was. The closing
// line counts the matches of an output not written as failed, unless `counts` gives its words. 0
// when every part was made and the output written, else 1.
int RunInParts(const MatchList& matches, const std::string& output, int jobs, const PartMaker& make,
               const PartTaker& take, const OutputFinisher& finish, const CountsWording& counts = {});
