#include <stumpline/OpenMatchBytes.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "CricsheetReader.h"
#include "DeriveMatch.h"
#include <stumpline/MatchData.h>
#include <stumpline/MatchFileKind.h>

namespace stumpline {

namespace {

// The one place that decides what kind of match file the bytes hold: ball-by-ball data is JSON;
// what is plainly no match file is named; anything else goes to the handheld's reader, which
// refuses what is not its own.
bool LoadMatchBytes(const std::vector<uint8_t>& bytes, OpenedMatch& opened)
{
    OpenResult& result = opened.Result;
    MatchData& m = *opened.Match;
    const FileKindCheck kind = TellFileKind(bytes);
    if (kind.Kind == FileKind::NoMatch) {
        result.FileProblem = kind.Problem;
        return false;
    }
    if (kind.Kind == FileKind::BallByBall) {
        if (LoadCricsheetBytes(bytes, m, result.Problem, opened.Notices) == 0) return false;
        // Nothing of the file is left unread, so there is no length to warn of.
        result.Length = {static_cast<int64_t>(bytes.size()), static_cast<int64_t>(bytes.size())};
        return true;
    }
    return LoadDatabaseBytes(bytes, m, result.Length) != 0;
}

Notice LengthWarning(const std::string& path, const LengthCheck& length)
{
    const std::string lineBreak = "\n\r";
    std::string text = "The file: " + lineBreak + path + lineBreak + lineBreak + "Bytes read (" +
                       std::to_string(length.BytesRead) + ") <> Length of file (" + std::to_string(length.FileLength) +
                       ")" + lineBreak + lineBreak + "Print-out not guaranteed, but give it a try anyway." + lineBreak;
    return {text, "File Status uncertain."};
}

// Ball-by-ball data of a match abandoned before a ball still names the teams, the venue and the
// toss; the handheld holds a match only once it is scored.
bool NoBallBowled(const MatchData& m)
{
    if (m.TimesKnown) return false;
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!InningsHeld(m, i)) continue;
        for (int b = 1; b <= BallCount(m, i); ++b)
            if (m.BallEvent[i][b].Bowler != 0) return false;
    }
    return true;
}

}  // namespace

OpenedMatch OpenMatchBytes(std::string path, const std::vector<uint8_t>& bytes)
{
    OpenedMatch opened;
    opened.Match = NewMatch();
    opened.Match->DatabasePath = std::move(path);
    opened.Result.Outcome = OpenOutcome::NotAMatch;
    if (!LoadMatchBytes(bytes, opened)) {
        opened.Match.reset();
        opened.Notices.clear();
        return opened;
    }
    MatchData& m = *opened.Match;
    opened.Result.Outcome = OpenOutcome::Opened;
    if (opened.Result.LengthWarned()) opened.Notices.push_back(LengthWarning(m.DatabasePath, opened.Result.Length));
    DeriveMatch(m);
    if (NoBallBowled(m))
        opened.Notices.push_back({"No ball was bowled in this match: there is nothing to show.", "Nothing to show"});
    return opened;
}

const char* RefusalText(OpenOutcome outcome)
{
    switch (outcome) {
    case OpenOutcome::NotFound: return NotFoundText;
    case OpenOutcome::NotAMatch: return NotAMatchText;
    case OpenOutcome::Opened: break;
    }
    return "";
}

std::string RefusalMessage(const OpenResult& result)
{
    if (!result.FileProblem.empty()) return std::string(NotAMatchFileText) + ": " + result.FileProblem;
    if (!result.Problem.empty()) return std::string(NotABallByBallMatchText) + ": " + result.Problem;
    return RefusalText(result.Outcome);
}

}  // namespace stumpline
