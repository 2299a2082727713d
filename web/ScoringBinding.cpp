#include "ScoringBinding.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <stumpline/stumpline.h>
#include <stumpline/Scoring.h>

#include "CoreBinding.h"
#include "ViewerSession.h"

using namespace stumpline;
using Json = nlohmann::json;

namespace {

// What the page reads back after a replay; it lives until the next one.
struct ScoringBindingState {
    // The list last read whole, and the lines kept after it: read once, so that a ball replays
    // the events without reading them all again.
    ScoringFile file;
    ScoredMatch scored;
    std::string problem;
    std::string state;
    std::string derived;
};

ScoringBindingState& Scoring()
{
    static ScoringBindingState state;
    return state;
}

const char* AskName(ScoringAsk ask)
{
    switch (ask) {
    case ScoringAsk::Nothing: return "nothing";
    case ScoringAsk::Innings: return "innings";
    case ScoringAsk::Batters: return "batters";
    case ScoringAsk::Bowler: return "bowler";
    case ScoringAsk::Result: return "result";
    }
    return "nothing";
}

// The innings (1-4) a page of the plan shows: the detail view's codes name one innings whole or
// its batting or bowling part; a summary or charts page holds innings 1 and 2, or 3 and 4.
bool PageHoldsInnings(ViewKind view, int32_t code, int innings)
{
    if (code <= 0 || code == MatchOnlyPageCode) return false;
    if (view != ViewKind::Detail) return code == (innings <= 2 ? 1 : 3);
    return (code - 1) % 4 + 1 == innings;
}

// The last page of the view that holds the innings, where its over boxes fill in.
int32_t PageOfInnings(const ViewerSession& session, int innings)
{
    int32_t found = 0;
    for (int32_t page = 1; page <= session.PageCount(); ++page)
        if (PageHoldsInnings(session.Kind(), PageCodeOf(session.Plan(), page), innings)) found = page;
    return found;
}

// The figures of the sheet's batting card and bowling analysis for the players at the crease.
std::string BatterFigures(const MatchData& m, int innings, const std::string& name)
{
    if (name.empty() || innings < 1 || innings > m.InningsCount) return "";
    for (int pos = 1; pos <= MaxPositions; ++pos)
        if (m.BatName[innings][pos] == name)
            return m.BatRuns[innings][pos].str() + " (" + m.BatBalls[innings][pos].str() + ")";
    return "";
}

std::string BowlerFigures(const MatchData& m, int innings, const std::string& name)
{
    if (name.empty() || innings < 1 || innings > m.InningsCount) return "";
    for (int row = 1; row <= MaxPositions; ++row)
        if (m.BowlName[innings][row] == name)
            return m.BowlOvers[innings][row].str() + "-" + m.BowlMaidens[innings][row].str() + "-" +
                   m.BowlRuns[innings][row].str() + "-" + m.BowlWickets[innings][row].str();
    return "";
}

int64_t CountAt(simdjson::dom::element object, std::string_view key)
{
    int64_t value = 0;
    return object[key].get(value) == simdjson::SUCCESS ? value : 0;
}

// A ball as the scorer's over box shows it: runs, "W", "1wd", "nb", "2b", "1lb".
std::string BallLabel(simdjson::dom::element delivery)
{
    const simdjson::dom::element runs = delivery["runs"];
    const int64_t bat = CountAt(runs, "batter");
    const int64_t extras = CountAt(runs, "extras");
    simdjson::dom::element kinds;
    std::string label;
    if (delivery["extras"].get(kinds) == simdjson::SUCCESS) {
        if (CountAt(kinds, "wides") > 0) label = std::to_string(extras) + "wd";
        else if (CountAt(kinds, "noballs") > 0) label = (bat > 0 ? std::to_string(bat) : "") + "nb";
        else if (CountAt(kinds, "byes") > 0) label = std::to_string(CountAt(kinds, "byes")) + "b";
        else if (CountAt(kinds, "legbyes") > 0) label = std::to_string(CountAt(kinds, "legbyes")) + "lb";
    }
    if (label.empty()) label = std::to_string(bat);
    simdjson::dom::array wickets;
    if (delivery["wickets"].get(wickets) == simdjson::SUCCESS && wickets.size() > 0) label += " W";
    return label;
}

// A wicket that takes the batter out of the innings for good: not a retirement he may come back from.
bool OutForGood(std::string_view kind)
{
    return kind != "retired hurt" && kind != "retired not out";
}

// This over's balls, the partnership since the last wicket and who is out, from the last
// innings of the replay's JSON.
void PutCurrentInnings(const std::string& matchJson, Json& into)
{
    Json over = Json::array(), out = Json::array();
    int64_t partnershipRuns = 0, partnershipBalls = 0;
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    simdjson::dom::array innings;
    if (parser.parse(matchJson).get(root) == simdjson::SUCCESS && root["innings"].get(innings) == simdjson::SUCCESS &&
        innings.size() > 0) {
        simdjson::dom::array overs;
        if (innings.at(innings.size() - 1)["overs"].get(overs) == simdjson::SUCCESS) {
            std::size_t overIndex = 0;
            for (simdjson::dom::element o : overs) {
                const bool last = ++overIndex == overs.size();
                simdjson::dom::array deliveries;
                if (o["deliveries"].get(deliveries) != simdjson::SUCCESS) continue;
                for (simdjson::dom::element d : deliveries) {
                    if (last) over.push_back(BallLabel(d));
                    partnershipRuns += CountAt(d["runs"], "total");
                    simdjson::dom::element kinds;
                    const bool wide = d["extras"].get(kinds) == simdjson::SUCCESS && CountAt(kinds, "wides") > 0;
                    if (!wide) ++partnershipBalls;
                    simdjson::dom::array wickets;
                    if (d["wickets"].get(wickets) != simdjson::SUCCESS) continue;
                    for (simdjson::dom::element w : wickets) {
                        std::string_view kind, player;
                        if (w["kind"].get(kind) != simdjson::SUCCESS || w["player_out"].get(player) != simdjson::SUCCESS)
                            continue;
                        if (OutForGood(kind)) out.push_back(std::string(player));
                        partnershipRuns = partnershipBalls = 0;
                    }
                }
            }
        }
    }
    into["thisOver"] = over;
    into["out"] = out;
    into["partnership"] = {{"runs", partnershipRuns}, {"balls", partnershipBalls}};
}

std::string StateText(const ScoringSetup& setup, const ScoredMatch& scored, int eventCount)
{
    const ScoringState& s = scored.State;
    Json state = {{"innings", s.Innings},
                  {"battingTeam", s.BattingTeam},
                  {"bowlingTeam", s.BowlingTeam},
                  {"runs", s.Runs},
                  {"wickets", s.Wickets},
                  {"overs", s.Overs},
                  {"balls", s.Balls},
                  {"striker", s.Striker},
                  {"nonStriker", s.NonStriker},
                  {"bowler", s.Bowler},
                  {"bowlerDue", s.BowlerDue},
                  {"ask", AskName(s.Ask)},
                  {"overEnded", s.OverEnded},
                  {"inningsEnded", s.InningsEnded},
                  {"matchEnded", s.MatchEnded},
                  {"target", s.Target},
                  {"runsNeeded", s.RunsNeeded},
                  {"ballsLeft", s.BallsLeft},
                  {"events", eventCount},
                  {"ballsPerOver", setup.BallsPerOver},
                  {"endsChangeBalls", setup.EndsChangeBalls},
                  {"teams", Json::array()},
                  {"warnings", Json::array()}};
    for (const ScoringTeam& team : scored.Teams)
        state["teams"].push_back({{"name", team.Name}, {"players", team.Players}});
    for (const ScoringWarning& w : scored.Warnings) state["warnings"].push_back({{"event", w.Event}, {"text", w.Text}});
    const ViewerSession& session = ShownSession();
    const bool shown = session.Shown() && !scored.Json.empty();
    state["strikerFigures"] = shown ? BatterFigures(session.Match(), s.Innings, s.Striker) : "";
    state["nonStrikerFigures"] = shown ? BatterFigures(session.Match(), s.Innings, s.NonStriker) : "";
    state["bowlerFigures"] = shown ? BowlerFigures(session.Match(), s.Innings, s.Bowler) : "";
    PutCurrentInnings(scored.Json, state);
    return state.dump();
}

// Opens the replayed match in the viewer's session at the view asked for; false when the core
// refuses it (a set-up with no ball yet makes a match with nothing to show).
bool OpenScored(const std::string& json, int32_t view)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(json.data());
    if (json.empty() || StumplineOpen("scored.json", bytes, static_cast<double>(json.size()), 0) != 1) {
        ShownSession().Close();
        return false;
    }
    StumplineSetView(view);
    return true;
}

}  // namespace

namespace {

// Replays the kept list and opens its match at the view asked for, at the page of the current innings.
int32_t Rescore(int32_t view)
{
    ScoringBindingState& b = Scoring();
    b.scored = ReplayScoring(b.file.Setup, b.file.Events);
    if (b.scored.Json.empty()) {
        b.problem = b.scored.Warnings.empty() ? "The set-up cannot be scored." : b.scored.Warnings.front().Text;
        return -1;
    }
    const bool opened = OpenScored(b.scored.Json, view);
    int32_t pages = 0;
    if (opened) {
        ViewerSession& session = ShownSession();
        const int32_t page = PageOfInnings(session, std::min(b.scored.State.Innings, session.Match().InningsCount));
        if (page > 0) session.TurnTo(page);
        pages = session.PageCount();
    }
    b.state = StateText(b.file.Setup, b.scored, static_cast<int>(b.file.Events.size()));
    return pages;
}

}  // namespace

int32_t StumplineScore(const char* lines, int32_t view)
{
    ScoringBindingState& b = Scoring();
    b.problem.clear();
    ScoringFileRead read = ReadScoringFile(lines == nullptr ? "" : lines);
    if (!read.Read) {
        b.problem = read.Problem;
        return -1;
    }
    b.file = std::move(read.File);
    return Rescore(view);
}

int32_t StumplineScoreMore(const char* line, int32_t view, int32_t keep)
{
    ScoringBindingState& b = Scoring();
    b.problem.clear();
    const std::string_view text = line == nullptr ? "" : line;
    if (text.empty()) return Rescore(view);
    ScoringEventRead read = ReadScoringEvent(text);
    if (!read.Read) {
        b.problem = read.Problem;
        return -1;
    }
    b.file.Events.push_back(std::move(read.Event));
    const int32_t pages = Rescore(view);
    if (keep != 1) b.file.Events.pop_back();
    return pages;
}

const char* StumplineScoringProblem()
{
    return Scoring().problem.c_str();
}

const char* StumplineScoredJson()
{
    return Scoring().scored.Json.c_str();
}

const char* StumplineScoredState()
{
    return Scoring().state.c_str();
}

const char* StumplineDeriveEvents(const uint8_t* bytes, double length)
{
    ScoringBindingState& b = Scoring();
    b.problem.clear();
    b.derived.clear();
    if (bytes == nullptr || length < 0 || length > static_cast<double>(MaxMatchFileBytes)) {
        b.problem = "The file is no match of a size the core reads.";
        return b.derived.c_str();
    }
    const DerivedScoring derived =
        DeriveScoring(std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)));
    if (!derived.Derived) b.problem = derived.Problem;
    else b.derived = ScoringFileText(derived.File);
    return b.derived.c_str();
}
