#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <stumpline/OpenMatchBytes.h>
#include "Request.h"

// Opens the match at `path` as the viewer's Open command does (every innings derived), with the
// viewer's notices and refusals said about the file; "-" reads the match from standard input.
// Refused (after the message) when the file is missing or refused.
stumpline::OpenedMatch OpenMatch(const std::string& path);

// The same for the file at `path`, with the messages said about `name`.
stumpline::OpenedMatch OpenMatchAs(const std::string& path, const std::string& name);

// The same for a task's match, a file or a member of a zip archive.
stumpline::OpenedMatch OpenMatch(const Task& task);

// The same for a task's match already read.
stumpline::OpenedMatch OpenMatch(const Task& task, const std::vector<uint8_t>& bytes);

// The bytes of a task's match, from its file or its archive; false after the message.
bool ReadMatchBytes(const Task& task, std::vector<uint8_t>& bytes);

// Where a command writes when no output is named: FILE.pdb gives FILE plus `ending` (a name
// without an extension gets it added).
std::string OutputBeside(const std::string& input, const std::string& ending);
