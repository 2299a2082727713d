#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Request.h"

// True, after saying so, when `output` is the match file `input` itself (by any of its names):
// writing it would destroy the match before it is read again.
bool OutputIsInput(const std::string& input, const std::string& output);

// The whole output to the file `output` through OutputFile, or to stdout for "-" (the write and
// the final flush checked). False after the message, which names `input`.
bool Deliver(const std::string& input, const std::string& output, std::string_view bytes);

// For writers that make files (the workbooks): `write` makes the file `output`; for "-" it makes
// one in a new folder of the user's own, whose bytes then go to stdout and which is removed
// whatever happens. `write` says what went wrong itself. False when something failed.
bool WriteThroughFile(const std::string& input, const std::string& output,
                      const std::function<bool(const std::string& path)>& write);

// Removes what runs killed outright left behind: partial files in the folders of the outputs
// (StdoutName has none), scratch folders among the temporary files.
void RemoveLeftovers(const std::vector<std::string>& outputs);
// The same for the folders the tasks write to.
void RemoveLeftovers(const std::vector<Task>& tasks);
