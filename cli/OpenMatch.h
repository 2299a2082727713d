#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <stumpline/OpenMatchBytes.h>
#include "Request.h"

// Opens a task's match (a file, a FIFO, standard input for "-", or a member of a zip archive) as
// the viewer's Open command does (every innings derived), with the viewer's notices and refusals
// said about the match. Refused (after the message) when the match cannot be read or is refused.
stumpline::OpenedMatch OpenMatch(const Task& task);

// The same for a task's match already read.
stumpline::OpenedMatch OpenMatch(const Task& task, const std::vector<uint8_t>& bytes);

// The same open for a table of many matches, which leaves out nothing the notices tell of (super
// overs, names cut): only a refusal is said.
stumpline::OpenedMatch OpenMatchForTable(const Task& task);

// The bytes of a task's match, from its file, standard input or its archive; false after the
// message, which gives the system's reason when the file is there but cannot be read.
bool ReadMatchBytes(const Task& task, std::vector<uint8_t>& bytes);

// What messages call a task's match: its file, "standard input" for "-".
std::string MatchLabel(const Task& task);

// Where a command writes when no output is named: FILE.pdb gives FILE plus `ending` (a name
// without an extension gets it added).
std::string OutputBeside(const std::string& input, const std::string& ending);
