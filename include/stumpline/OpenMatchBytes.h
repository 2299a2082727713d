#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <stumpline/LoadDatabase.h>
#include <stumpline/MatchData.h>
#include <stumpline/Notice.h>

namespace stumpline {

struct CsMatch;

// How an open ended. A refused file gives no match: the caller keeps the one it shows.
enum class OpenOutcome { Opened, NotFound, NotAMatch };

struct OpenResult {
    OpenOutcome Outcome = OpenOutcome::NotFound;
    // Bytes read against the file's length (when opened); the length warning showed when they differ.
    LengthCheck Length;
    // Why ball-by-ball data was refused (malformed JSON and where, ...); empty otherwise.
    std::string Problem;
    // What the file is when it is plainly no match file (a zip archive, an empty file, too large).
    std::string FileProblem;
    bool Opened() const { return Outcome == OpenOutcome::Opened; }
    bool LengthWarned() const { return Opened() && Length.BytesRead != Length.FileLength; }
};

// One open: how it ended, the match with every innings derived (none when refused) and what the
// open tells the user, in order, for the caller to show.
struct OpenedMatch {
    OpenResult Result;
    std::unique_ptr<MatchData> Match;
    std::vector<Notice> Notices;
    // The ball-by-ball data as read, for the tables of many matches (ids, kind of match, every
    // fielder); none for a handheld file. Its shape is the core's own, outside the public face.
    std::shared_ptr<const CsMatch> BallByBall;
    bool Opened() const { return Result.Opened(); }
};

// Opens a match from the bytes of the file at `path` as the viewer does: its DatabasePath is
// `path`, the bytes are read into a fresh model (the length warning a notice) and every innings
// is derived; the caller plans the view it shows.
OpenedMatch OpenMatchBytes(std::string path, const std::vector<uint8_t>& bytes);

// What the user is told about a refused open: NotFoundText or NotAMatchText (empty when opened).
const char* RefusalText(OpenOutcome outcome);

// What the user is told before what the file is, when it is plainly no match file.
constexpr const char* NotAMatchFileText = "Not a match file";

// The same, with the reason when ball-by-ball data was refused ("Not a valid ball-by-ball match:
// malformed JSON at line 3, column 1") or what the file is ("Not a match file: a zip archive").
std::string RefusalMessage(const OpenResult& result);

}  // namespace stumpline
