/*
 * Applies the events that add a player to a side's list or correct a name on it, working on a copy
 * of the setup. Each change is tested against the lists as the earlier ones left them, so their
 * order matters; one that cannot apply adds a warning and alters nothing. The corrections also
 * build a map from wrong names to right ones, with which WithNamesCorrected rewrites the names in
 * other events.
 */
#include "LateChanges.h"

#include <algorithm>

#include <stumpline/MatchLimits.h>

namespace stumpline {

namespace {

bool Listed(const ScoringTeam& team, const std::string& name)
{
    return std::find(team.Players.begin(), team.Players.end(), name) != team.Players.end();
}

// Why the change cannot apply to the lists as they are, or empty.
std::string ChangeProblem(const ScoringSetup& setup, const ScoringEvent& change)
{
    const auto side = std::find_if(setup.Teams.begin(), setup.Teams.end(),
                                   [&](const ScoringTeam& t) { return t.Name == change.Team; });
    if (side == setup.Teams.end()) return "\"" + change.Team + "\" is neither side of the match";
    if (change.Player.empty()) return "a change of a list names the player";
    const ScoringTeam& other = setup.Teams[side == setup.Teams.begin() ? 1 : 0];
    // A new name must be on neither list, which also turns down a correction of a name to itself.
    if (Listed(*side, change.Player) || Listed(other, change.Player)) return change.Player + " is listed already";
    // Without an old name the change is an addition. Only then is the length tested, as a
    // correction leaves it the same.
    if (change.Was.empty()) {
        if (side->Players.size() >= static_cast<std::size_t>(MaxPositions))
            return change.Team + " lists " + std::to_string(MaxPositions) + " players already";
        return "";
    }
    if (!Listed(*side, change.Was)) return change.Was + " is not on " + change.Team + "'s list";
    // A name on both lists cannot be told apart in the balls that name it.
    if (Listed(other, change.Was)) return change.Was + " is on both sides' lists";
    return "";
}

void Correct(LateLists& lists, ScoringTeam& side, const std::string& was, const std::string& name)
{
    // Replaced in place, so the player keeps his position in the list.
    std::replace(side.Players.begin(), side.Players.end(), was, name);
    // A name corrected twice: the first wrong name goes to the last correction.
    for (auto& [wrong, corrected] : lists.Renamed)
        if (corrected == was) corrected = name;
    // A to B and then B to C leaves A and B both leading to C, so one lookup is enough to reach
    // the final name.
    lists.Renamed[was] = name;
    // The player's Cricsheet id stays his.
    if (const auto id = lists.Setup.Registry.find(was); id != lists.Setup.Registry.end()) {
        // The id is copied before the old entry goes, because `id` points into that entry.
        lists.Setup.Registry[name] = id->second;
        lists.Setup.Registry.erase(was);
    }
}

void CorrectName(std::string& name, const std::map<std::string, std::string>& renamed)
{
    if (const auto found = renamed.find(name); found != renamed.end()) name = found->second;
}

}  // namespace

LateLists ApplyLateChanges(const ScoringSetup& setup, std::span<const EventInForce> events,
                           std::vector<ScoringWarning>& warnings)
{
    LateLists lists{setup, {}};
    for (const EventInForce& e : events) {
        const ScoringEvent& change = *e.Event;
        if (change.Kind != ScoringEventKind::Player) continue;
        if (const std::string problem = ChangeProblem(lists.Setup, change); !problem.empty()) {
            warnings.push_back({e.Number, problem + ": the event is left out"});
            continue;
        }
        // ChangeProblem has shown that the team is one of the two, so if it is not the first it is
        // the second.
        ScoringTeam& side = lists.Setup.Teams[lists.Setup.Teams[0].Name == change.Team ? 0 : 1];
        if (change.Was.empty())
            side.Players.push_back(change.Player);
        else
            Correct(lists, side, change.Was, change.Player);
    }
    return lists;
}

ScoringEvent WithNamesCorrected(const ScoringEvent& event, const std::map<std::string, std::string>& renamed)
{
    // Works on a copy; the event passed in keeps the names as they were entered.
    ScoringEvent e = event;
    for (std::string* name : {&e.Player, &e.PlayerIn, &e.PlayerOut, &e.ReviewBatter}) CorrectName(*name, renamed);
    for (ScoringWicket& w : e.Wickets) {
        CorrectName(w.PlayerOut, renamed);
        for (ScoringFielder& f : w.Fielders) CorrectName(f.Name, renamed);
    }
    return e;
}

}  // namespace stumpline
