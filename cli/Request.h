#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ZipArchive.h"

struct Command;

// `png --page all`: every page, NAME-1.png, NAME-2.png, ...
constexpr int AllPages = 0;

// "-o -": the one output goes to stdout.
inline const std::string StdoutName = "-";
inline const std::string StdoutLabel = "standard output";

// "-" as an input: the one match is read from standard input; messages call it StdinLabel.
inline const std::string StdinName = "-";
inline const std::string StdinLabel = "standard input";

// What the command line asks for.
struct Request {
    const Command* Chosen = nullptr;  // the command named first (Commands.h)
    std::vector<std::string> Inputs;  // match files and folders of them
    std::string Output;               // -o: a file, StdoutName, or a folder when there are many matches
    bool Summary = false;
    bool Charts = false;  // the charts pages instead of the score-sheet
    int Page = 1;
    int Dpi = 150;
    bool Recursive = false;  // -r: the matches in the folders' folders too
    int Jobs = 0;            // matches done at once; 0 until the command line is read
    // season: only the matches of this team, event, season, kind of match and gender, where given.
    std::string Team, Event, Season, Format, Gender;
};

// One match and where its output goes.
struct Task {
    std::string Input;  // the match file, or ARCHIVE/MEMBER
    // The output file or StdoutName; for every page of a PNG, the name the pages are numbered after.
    std::string Output;
    // Why the task cannot run (its output is another task's); empty when it can.
    std::string Problem;
    // A match in a zip archive: the archive's path, shared by all its matches, and the match's
    // place in it; Archive is null for a match file.
    std::shared_ptr<const std::string> Archive;
    stumpline::ArchiveMember Member;
    std::shared_ptr<const stumpline::ZipArchive> Zip = nullptr;
};
