#include "CricsheetChecks.h"

#include <algorithm>
#include <set>
#include <string>

namespace stumpline {

namespace {

// Retired hurt and retired not out end no innings: the batter may come back.
bool EndsHisInnings(const CsWicket& wicket)
{
    return wicket.Kind != "retired hurt" && wicket.Kind != "retired not out";
}

std::vector<std::string> Listed(const CsMatch& match, const std::string& team)
{
    auto listed = match.Players.find(team);
    return listed == match.Players.end() ? std::vector<std::string>() : listed->second;
}

bool Holds(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The sides of one innings: who may be out, who may field.
struct Sides {
    std::set<std::string> Batting;  // listed for the batting side, or at the crease in this innings
    std::vector<std::string> BattingListed, FieldingListed;
};

Sides SidesOf(const CsMatch& match, const CsInnings& innings)
{
    Sides sides;
    sides.BattingListed = Listed(match, innings.Team);
    for (const std::string& team : match.Teams)
        if (team != innings.Team) sides.FieldingListed = Listed(match, team);
    sides.Batting.insert(sides.BattingListed.begin(), sides.BattingListed.end());
    for (const CsOver& over : innings.Overs)
        for (const CsDelivery& d : over.Deliveries) {
            sides.Batting.insert(d.Batter);
            sides.Batting.insert(d.NonStriker);
        }
    return sides;
}

// A fielder the batting side lists, and the fielding side does not, cannot have taken the wicket.
bool FieldsForTheBattingSide(const Sides& sides, const CsFielder& fielder)
{
    return !fielder.Substitute && !fielder.Name.empty() && Holds(sides.BattingListed, fielder.Name) &&
           !Holds(sides.FieldingListed, fielder.Name);
}

void CheckInnings(const CsMatch& match, const CsInnings& innings, std::size_t number)
{
    const Sides sides = SidesOf(match, innings);
    std::set<std::string> out;  // batters whose innings has ended
    for (const CsOver& over : innings.Overs) {
        int legalBefore = 0;
        for (const CsDelivery& d : over.Deliveries) {
            // As the scorer writes the ball: completed overs, then the ball of this one.
            const std::string ball = "innings " + std::to_string(number) + ", ball " + std::to_string(over.Index) +
                                     "." + std::to_string(legalBefore + 1);
            auto refuse = [&ball](const std::string& what) {
                throw CricsheetRefusal("the data contradicts itself at " + ball + ": " + what);
            };
            std::set<std::string> outOnThisBall;
            for (const CsWicket& w : d.Wickets) {
                if (!outOnThisBall.insert(w.PlayerOut).second) refuse(w.PlayerOut + " is out twice on one ball");
                if (!sides.Batting.count(w.PlayerOut)) refuse(w.PlayerOut + " is out but not in the innings");
                if (EndsHisInnings(w) && !out.insert(w.PlayerOut).second) refuse(w.PlayerOut + " is out twice");
                for (const CsFielder& f : w.Fielders)
                    if (FieldsForTheBattingSide(sides, f)) refuse("the fielder " + f.Name + " is of the batting side");
            }
            if (d.Legal()) ++legalBefore;
        }
    }
}

}  // namespace

void CheckCricsheetMatch(const CsMatch& match)
{
    for (std::size_t k = 0; k < match.Innings.size(); ++k) CheckInnings(match, match.Innings[k], k + 1);
}

}  // namespace stumpline
