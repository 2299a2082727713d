#include "CricsheetChecks.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace stumpline {

namespace {

// What the Laws let happen to a batter on a ball: out this way off a wide, off a no-ball, and
// as the non-striker. Retirements and timed out are no dismissals by the ball, and handled the
// ball was still one off a wide in older codes of the Laws.
struct DismissalRule {
    const char* Kind;
    bool OffAWide, OffANoBall, OfTheNonStriker;
};
constexpr DismissalRule DismissalRules[] = {
    {"bowled", false, false, false},
    {"lbw", false, false, false},
    {"caught", false, false, false},
    {"caught and bowled", false, false, false},
    {"stumped", true, false, false},
    {"hit wicket", true, false, false},
    {"hit the ball twice", false, true, false},
    {"run out", true, true, true},
    {"obstructing the field", true, true, true},
    {"handled the ball", true, true, true},
    {"timed out", true, true, true},
    {"retired hurt", true, true, true},
    {"retired not out", true, true, true},
    {"retired out", true, true, true},
};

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

// The sides of one innings: who may field, who is listed to bat.
struct Sides {
    std::vector<std::string> BattingListed, FieldingListed;
};

Sides SidesOf(const CsMatch& match, const CsInnings& innings)
{
    Sides sides;
    sides.BattingListed = Listed(match, innings.Team);
    for (const std::string& team : match.Teams)
        if (team != innings.Team) sides.FieldingListed = Listed(match, team);
    return sides;
}

// Who may be out in the innings: a batter listed for the side, or one at the crease at some ball.
// Nearly always he is at the crease at the ball he is out on; the sorted names of all the others
// are made only when he is not, once for the innings.
class BattersOfTheInnings {
public:
    BattersOfTheInnings(const Sides& sides, const CsInnings& innings) : sides_(sides), innings_(innings) {}

    bool Holds(const CsDelivery& at, const std::string& name)
    {
        if (at.Batter == name || at.NonStriker == name) return true;
        if (!made_) Make();
        return std::binary_search(names_.begin(), names_.end(), std::string_view(name));
    }

private:
    void Make()
    {
        names_.assign(sides_.BattingListed.begin(), sides_.BattingListed.end());
        for (const CsOver& over : innings_.Overs)
            for (const CsDelivery& d : over.Deliveries) {
                names_.push_back(d.Batter);
                names_.push_back(d.NonStriker);
            }
        std::sort(names_.begin(), names_.end());
        made_ = true;
    }

    const Sides& sides_;
    const CsInnings& innings_;
    std::vector<std::string_view> names_;
    bool made_ = false;
};

// A fielder the batting side lists, and the fielding side does not, cannot have taken the wicket.
bool FieldsForTheBattingSide(const Sides& sides, const CsFielder& fielder)
{
    return !fielder.Substitute && !fielder.Name.empty() && Holds(sides.BattingListed, fielder.Name) &&
           !Holds(sides.FieldingListed, fielder.Name);
}

// As the scorer writes the ball: completed overs, then the ball of this one.
std::string BallName(std::size_t number, const CsOver& over, int legalBefore)
{
    return "innings " + std::to_string(number) + ", ball " + std::to_string(over.Index) + "." +
           std::to_string(legalBefore + 1);
}

void CheckInnings(const CsMatch& match, const CsInnings& innings, std::size_t number)
{
    const Sides sides = SidesOf(match, innings);
    BattersOfTheInnings batters(sides, innings);
    std::set<std::string> out;  // batters whose innings has ended
    for (const CsOver& over : innings.Overs) {
        int legalBefore = 0;
        for (const CsDelivery& d : over.Deliveries) {
            auto refuse = [&](const std::string& what) {
                throw CricsheetRefusal("the data contradicts itself at " + BallName(number, over, legalBefore) + ": " +
                                       what);
            };
            std::set<std::string> outOnThisBall;
            for (const CsWicket& w : d.Wickets) {
                if (!outOnThisBall.insert(w.PlayerOut).second) refuse(w.PlayerOut + " is out twice on one ball");
                if (!batters.Holds(d, w.PlayerOut)) refuse(w.PlayerOut + " is out but not in the innings");
                if (EndsHisInnings(w) && !out.insert(w.PlayerOut).second) refuse(w.PlayerOut + " is out twice");
                if (const std::string why = RuledOut(d, w); !why.empty()) refuse(why);
                for (const CsFielder& f : w.Fielders)
                    if (FieldsForTheBattingSide(sides, f)) refuse("the fielder " + f.Name + " is of the batting side");
            }
            if (d.Legal()) ++legalBefore;
        }
    }
}

}  // namespace

bool KnownDismissal(const std::string& kind)
{
    for (const DismissalRule& rule : DismissalRules)
        if (kind == rule.Kind) return true;
    return false;
}

std::string RuledOut(const CsDelivery& d, const CsWicket& w)
{
    for (const DismissalRule& rule : DismissalRules) {
        if (w.Kind != rule.Kind) continue;
        const std::string out = w.PlayerOut + " cannot be out " + w.Kind;
        if (d.Wides > 0 && !rule.OffAWide) return out + " off a wide";
        if (d.NoBalls > 0 && !rule.OffANoBall) return out + " off a no-ball";
        if (w.PlayerOut == d.NonStriker && w.PlayerOut != d.Batter && !rule.OfTheNonStriker)
            return "the non-striker " + out;
    }
    return "";
}

void CheckCricsheetMatch(const CsMatch& match)
{
    for (std::size_t k = 0; k < match.Innings.size(); ++k) CheckInnings(match, match.Innings[k], k + 1);
}

}  // namespace stumpline
