#include "SeasonParts.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace stumpline {

namespace {

// Every field is its length or its number, a space, then a text's bytes: names may hold anything.
class Writer {
public:
    void Text(const std::string& text)
    {
        Number(static_cast<long long>(text.size()));
        out_ += text;
    }
    void Number(long long number) { out_ += std::to_string(number) + ' '; }
    std::string& Out() { return out_; }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(const std::string& text) : text_(text) {}

    long long Number()
    {
        long long number = 0;
        const char* start = text_.data() + at_;
        const char* end = text_.data() + text_.size();
        const auto [stop, error] = std::from_chars(start, end, number);
        if (error != std::errc() || stop == end || *stop != ' ') {
            broken_ = true;
            return 0;
        }
        at_ = static_cast<std::size_t>(stop - text_.data()) + 1;
        return number;
    }
    int Count() { return static_cast<int>(Number()); }
    std::string Text()
    {
        const long long length = Number();
        if (broken_ || length < 0 || static_cast<unsigned long long>(length) > text_.size() - at_) {
            broken_ = true;
            return {};
        }
        std::string text = text_.substr(at_, static_cast<std::size_t>(length));
        at_ += static_cast<std::size_t>(length);
        return text;
    }
    bool AtEnd() const { return at_ == text_.size(); }
    bool Broken() const { return broken_; }

private:
    const std::string& text_;
    std::size_t at_ = 0;
    bool broken_ = false;
};

// The figures of one player, field by field, in one order for saving and loading.
template <typename Field, typename Flag>
void EachFigure(SeasonPlayer& p, Field field, Flag flag)
{
    SeasonBatting& b = p.Batting;
    SeasonBowling& w = p.Bowling;
    SeasonFielding& f = p.Fielding;
    for (int* count : {&p.Matches,
                       &b.Innings,
                       &b.NotOuts,
                       &b.Runs,
                       &b.Highest,
                       &b.Balls,
                       &b.Hundreds,
                       &b.Fifties,
                       &b.Ducks,
                       &b.Fours,
                       &b.Sixes,
                       &w.Innings,
                       &w.Balls,
                       &w.Maidens,
                       &w.Runs,
                       &w.Wickets,
                       &w.BestWickets,
                       &w.BestRuns,
                       &w.BestMatchWickets,
                       &w.BestMatchRuns,
                       &w.FourWickets,
                       &w.FiveWickets,
                       &w.TenWickets,
                       &f.Catches,
                       &f.Stumpings,
                       &f.RunOuts})
        field(*count);
    flag(b.HighestNotOut);
}

// The texts of a match listed, in one order for saving and loading.
template <typename Match>
auto MatchTexts(Match& m)
{
    return std::array{&m.Id,     &m.Date,      &m.Event,  &m.Team1,  &m.Team2,
                      &m.Result, &m.MatchType, &m.Format, &m.Gender, &m.Venue};
}

}  // namespace

std::string SaveFigures(const SeasonFigures& season)
{
    Writer out;
    out.Number(season.Repeats);
    out.Number(season.LeftOut);
    out.Number(static_cast<long long>(season.Matches.size()));
    for (const SeasonMatch& m : season.Matches) {
        for (const std::string* text : MatchTexts(m)) out.Text(*text);
        out.Number(static_cast<long long>(m.Keys.size()));
        for (const std::string& key : m.Keys) out.Text(key);
    }
    out.Number(static_cast<long long>(season.Players.size()));
    for (const auto& [key, player] : season.Players) {
        for (const std::string* text : {&key, &player.Name, &player.Id, &player.NameDate}) out.Text(*text);
        out.Number(static_cast<long long>(player.Teams.size()));
        for (const std::string& team : player.Teams) out.Text(team);
        SeasonPlayer copy = player;
        EachFigure(
            copy, [&out](int& count) { out.Number(count); }, [&out](bool& flag) { out.Number(flag ? 1 : 0); });
    }
    return out.Out();
}

bool LoadFigures(const std::string& text, SeasonFigures& season)
{
    Reader in(text);
    SeasonFigures loaded;
    loaded.Repeats = in.Count();
    loaded.LeftOut = in.Count();
    for (long long m = in.Number(); m > 0 && !in.Broken(); --m) {
        SeasonMatch match;
        for (std::string* field : MatchTexts(match)) *field = in.Text();
        for (long long k = in.Number(); k > 0 && !in.Broken(); --k) match.Keys.push_back(in.Text());
        loaded.Seen.insert(match.Keys.begin(), match.Keys.end());
        loaded.Matches.push_back(match);
    }
    for (long long p = in.Number(); p > 0 && !in.Broken(); --p) {
        const std::string key = in.Text();
        SeasonPlayer& player = loaded.Players[key];
        for (std::string* field : {&player.Name, &player.Id, &player.NameDate}) *field = in.Text();
        for (long long t = in.Number(); t > 0 && !in.Broken(); --t) player.Teams.insert(in.Text());
        EachFigure(
            player, [&in](int& count) { count = in.Count(); }, [&in](bool& flag) { flag = in.Number() != 0; });
    }
    if (in.Broken() || !in.AtEnd()) return false;
    season = std::move(loaded);
    return true;
}

void MergeFigures(SeasonFigures& into, const SeasonFigures& later)
{
    into.Repeats += later.Repeats;
    into.LeftOut += later.LeftOut;
    const auto seen = [&into](const std::string& key) { return into.Seen.contains(key); };
    if (std::ranges::any_of(later.Seen, seen)) {
        into.Repeats += static_cast<int>(later.Matches.size());
        return;
    }
    into.Seen.insert(later.Seen.begin(), later.Seen.end());
    into.Matches.insert(into.Matches.end(), later.Matches.begin(), later.Matches.end());
    for (const auto& [key, next] : later.Players) {
        const bool fresh = into.Players.find(key) == into.Players.end();
        SeasonPlayer& p = into.Players[key];
        if (fresh || next.NameDate >= p.NameDate) {
            p.Name = next.Name;
            p.NameDate = next.NameDate;
        }
        p.Id = next.Id;
        p.Teams.insert(next.Teams.begin(), next.Teams.end());
        p.Matches += next.Matches;
        const SeasonBatting& batting = next.Batting;
        if (batting.Highest >= 0) TakeHighest(p.Batting, batting.Highest, batting.HighestNotOut);
        for (int SeasonBatting::*count : {&SeasonBatting::Innings, &SeasonBatting::NotOuts, &SeasonBatting::Runs,
                                          &SeasonBatting::Balls, &SeasonBatting::Hundreds, &SeasonBatting::Fifties,
                                          &SeasonBatting::Ducks, &SeasonBatting::Fours, &SeasonBatting::Sixes})
            p.Batting.*count += batting.*count;
        const SeasonBowling& bowling = next.Bowling;
        if (bowling.BestWickets >= 0)
            TakeBest(p.Bowling.BestWickets, p.Bowling.BestRuns, bowling.BestWickets, bowling.BestRuns);
        if (bowling.BestMatchWickets >= 0)
            TakeBest(p.Bowling.BestMatchWickets, p.Bowling.BestMatchRuns, bowling.BestMatchWickets,
                     bowling.BestMatchRuns);
        for (int SeasonBowling::*count : {&SeasonBowling::Innings, &SeasonBowling::Balls, &SeasonBowling::Maidens,
                                          &SeasonBowling::Runs, &SeasonBowling::Wickets, &SeasonBowling::FourWickets,
                                          &SeasonBowling::FiveWickets, &SeasonBowling::TenWickets})
            p.Bowling.*count += bowling.*count;
        for (int SeasonFielding::*count :
             {&SeasonFielding::Catches, &SeasonFielding::Stumpings, &SeasonFielding::RunOuts})
            p.Fielding.*count += next.Fielding.*count;
    }
}

}  // namespace stumpline
