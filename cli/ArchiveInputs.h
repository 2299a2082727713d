#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "MatchList.h"
#include "Request.h"

// The matches of a zip archive, each a task named "ARCHIVE/MEMBER" when taken: every member whose
// name ends in .json or .pdb, in the order of the archive's directory (Cricsheet's README.txt is no
// match and is passed over). An archive that cannot be read, or whose directory breaks off, adds a
// task that reports it, after the matches listed before the damage.
void ListArchive(const std::string& archive, MatchList& matches);

// The task of an archive's member; one whose data is another's says so as its problem.
Task MemberTask(const std::shared_ptr<const std::string>& archivePath,
                const std::shared_ptr<const stumpline::ZipArchive>& zip, const stumpline::ArchiveMember& member);

// What a match's output is named after: the match file, or for a member of an archive its file
// name beside the archive ("../x.json" in t20s.zip gives x.json beside t20s.zip).
std::string OutputStem(const Task& match);

// A match's id: Cricsheet names each match's file after it, so the file's name without its extension.
std::string MatchIdOf(const Task& match);

// The bytes of a match taken from an archive; false after the message naming it.
bool ReadArchiveMatch(const Task& match, std::vector<uint8_t>& bytes);
