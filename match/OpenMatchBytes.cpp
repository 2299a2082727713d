#include <stumpline/OpenMatchBytes.h>

#include <algorithm>
#include <memory>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <stumpline/CodePage.h>
#include "CricsheetReader.h"
#include "DeriveMatch.h"
#include <stumpline/MatchData.h>
#include <stumpline/MatchFileKind.h>
#include <stumpline/MatchLimits.h>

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
        auto read = std::make_shared<CsMatch>();
        if (LoadCricsheetBytes(bytes, m, result.Problem, opened.Notices, *read) == 0) return false;
        opened.BallByBall = std::move(read);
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
    return {text, "File Status uncertain.", NoticeKind::LengthUncertain};
}

// Ball-by-ball data of a match abandoned before a ball still names the teams, the venue and the
// toss; the handheld holds a match only once it is scored.
bool NoBallBowled(const MatchData& m)
{
    if (m.TimesKnown) return false;
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!InningsHeld(m, i)) continue;
        const int balls = BallCount(m, i);
        for (int b = 1; b <= balls; ++b)
            if (m.BallEvent[i][b].Bowler != 0) return false;
    }
    return true;
}

// The longest name of the match in characters: of a player, a side, an official, the venue, the event.
std::size_t LongestName(const MatchData& m)
{
    std::size_t longest = 0;
    auto measure = [&longest](std::string_view name) { longest = std::max(longest, CharacterCount(name)); };
    for (const Name& name : m.MatchInfo) measure(name);
    for (const Name& name : m.TeamSheet1) measure(name);
    for (const Name& name : m.TeamSheet2) measure(name);
    for (const auto& innings : m.BatSubstitute)
        for (const std::string& name : innings) measure(name);
    for (const std::string* name : {&m.EventName, &m.EventStage, &m.EventGroup, &m.City, &m.PlayerOfMatch})
        measure(*name);
    return longest;
}

// A name longer than a workbook's cell holds is cut there; the user is told before he writes one.
void NoticeNamesCut(const MatchData& m, std::vector<Notice>& notices)
{
    const std::size_t longest = LongestName(m);
    if (longest <= XlsCellCharacters) return;
    std::string text = "A name of " + std::to_string(longest) +
                       " characters is longer than a workbook's cell holds: the Excel 2.x workbook keeps its first " +
                       std::to_string(XlsCellCharacters);
    if (longest > XlsxCellCharacters) text += ", the XLSX workbook its first " + std::to_string(XlsxCellCharacters);
    notices.push_back({text + ".", "Name cut in the workbooks", NoticeKind::NamesCut});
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
        opened.BallByBall.reset();
        return opened;
    }
    MatchData& m = *opened.Match;
    opened.Result.Outcome = OpenOutcome::Opened;
    if (opened.Result.LengthWarned()) opened.Notices.push_back(LengthWarning(m.DatabasePath, opened.Result.Length));
    DeriveMatch(m);
    if (NoBallBowled(m))
        opened.Notices.push_back(
            {"No ball was bowled in this match: there is nothing to show.", "Nothing to show", NoticeKind::NothingToShow});
    NoticeNamesCut(m, opened.Notices);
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
