#include "SeasonWorkbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "WriteWorkbook.h"

#include "XlsxSheets.h"
#include "XlsxTable.h"

namespace stumpline {

namespace {

constexpr const char* TwoPlaces = "0.00";
constexpr const char* DateFormat = "yyyy-mm-dd";

// A table's cells as the season gives them: counts, averages that may be missing, texts.
class SeasonRows {
public:
    SeasonRows(lxw_workbook* book, XlsxFormats& formats, const char* sheet, std::vector<XlsxColumn> columns,
               const std::string& title)
        : table_(book, formats, sheet, std::move(columns), title)
    {
    }
    void NextRow() { table_.NextRow(); }
    void Text(const std::string& text) { table_.Text(text); }
    void Number(int number) { table_.Number(number); }
    // A number that may not be there, as a highest score before the first innings.
    void NumberIf(bool shown, int number) { shown ? table_.Number(number) : table_.Blank(); }
    // An average, empty where there is nothing to divide by.
    void Average(const Ratio& ratio) { ratio.Known ? table_.Number(ratio.Value, TwoPlaces) : table_.Blank(); }
    // Cricsheet's match id as a number where the name is one, else the name as text.
    void MatchId(const std::string& id)
    {
        const bool digits =
            !id.empty() && id.size() <= 15 && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
        digits ? table_.Number(std::stod(id), "0") : table_.Text(id);
    }
    // A date as a spreadsheet's date where it reads as one ("2019-07-14"), else as text.
    void Date(const std::string& date)
    {
        lxw_datetime when = {};
        char end = 0;
        const bool read = date.size() == 10 &&
                          std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &when.year, &when.month, &when.day, &end) == 3;
        read&& when.month >= 1 && when.month <= 12 && when.day >= 1 && when.day <= 31
            ? table_.Number(lxw_datetime_to_excel_datetime(&when), DateFormat)
            : table_.Text(date);
    }
    // The table over the rows to come: the sheets are written row by row.
    void Start(const char* name, std::size_t lines) { table_.Start(name, lines); }

private:
    XlsxTable table_;
};

std::string TeamsOf(const SeasonPlayer& player)
{
    std::string teams;
    for (const std::string& team : player.Teams) teams += (teams.empty() ? "" : ", ") + team;
    return teams;
}

// The columns every table of players starts with: his name, his id, the teams he played for and
// his matches.
std::vector<XlsxColumn> PlayerColumns(std::initializer_list<XlsxColumn> figures)
{
    std::vector<XlsxColumn> columns = {{"player", 24}, {"player_id", 10}, {"teams", 28}, {"matches", 8}};
    columns.insert(columns.end(), figures);
    return columns;
}

void PlayerCells(SeasonRows& rows, const SeasonPlayer& player)
{
    rows.NextRow();
    rows.Text(player.Name);
    rows.Text(player.Id);
    rows.Text(TeamsOf(player));
    rows.Number(player.Matches);
}

void WriteBatting(lxw_workbook* book, XlsxFormats& formats, const SeasonFigures& season, const std::string& title)
{
    SeasonRows rows(book, formats, "Batting averages",
                    PlayerColumns({{"innings", 8},
                                   {"not_outs", 9},
                                   {"runs", FigureChars},
                                   {"highest", 8},
                                   {"highest_runs", 12},
                                   {"average", 8},
                                   {"balls", FigureChars},
                                   {"strike_rate", 11},
                                   {"hundreds", 9},
                                   {"fifties", FigureChars},
                                   {"ducks", FigureChars},
                                   {"fours", FigureChars},
                                   {"sixes", FigureChars}}),
                    title);
    const std::vector<const SeasonPlayer*> players = ByRuns(season);
    rows.Start("Batting", players.size());
    for (const SeasonPlayer* player : players) {
        const SeasonBatting& b = player->Batting;
        PlayerCells(rows, *player);
        for (int number : {b.Innings, b.NotOuts, b.Runs}) rows.Number(number);
        rows.Text(HighestText(b));
        rows.NumberIf(b.Highest >= 0, b.Highest);
        rows.Average(BattingAverage(b));
        rows.Number(b.Balls);
        rows.Average(BattingStrikeRate(b));
        for (int number : {b.Hundreds, b.Fifties, b.Ducks, b.Fours, b.Sixes}) rows.Number(number);
    }
}

void WriteBowling(lxw_workbook* book, XlsxFormats& formats, const SeasonFigures& season, const std::string& title)
{
    SeasonRows rows(book, formats, "Bowling averages",
                    PlayerColumns({{"innings", 8},
                                   {"balls", FigureChars},
                                   {"overs", FigureChars},
                                   {"maidens", 8},
                                   {"runs", FigureChars},
                                   {"wickets", 8},
                                   {"average", 8},
                                   {"economy", 8},
                                   {"strike_rate", 11},
                                   {"best", FigureChars},
                                   {"best_match", 11},
                                   {"four_wickets", 12},
                                   {"five_wickets", 12},
                                   {"ten_wickets", 11}}),
                    title);
    const std::vector<const SeasonPlayer*> players = ByWickets(season);
    rows.Start("Bowling", players.size());
    for (const SeasonPlayer* player : players) {
        const SeasonBowling& b = player->Bowling;
        PlayerCells(rows, *player);
        rows.Number(b.Innings);
        rows.Number(b.Balls);
        rows.Text(OversText(b.Balls));
        for (int number : {b.Maidens, b.Runs, b.Wickets}) rows.Number(number);
        rows.Average(BowlingAverage(b));
        rows.Average(Economy(b));
        rows.Average(BowlingStrikeRate(b));
        rows.Text(BestText(b.BestWickets, b.BestRuns));
        rows.Text(BestText(b.BestMatchWickets, b.BestMatchRuns));
        for (int number : {b.FourWickets, b.FiveWickets, b.TenWickets}) rows.Number(number);
    }
}

void WriteFielding(lxw_workbook* book, XlsxFormats& formats, const SeasonFigures& season, const std::string& title)
{
    SeasonRows rows(book, formats, "Fielding",
                    PlayerColumns({{"catches", 8}, {"run_outs", 9}, {"stumpings", 10}, {"dismissals", 10}}), title);
    const std::vector<const SeasonPlayer*> players = ByDismissals(season);
    rows.Start("Fielding", players.size());
    for (const SeasonPlayer* player : players) {
        const SeasonFielding& f = player->Fielding;
        PlayerCells(rows, *player);
        for (int number : {f.Catches, f.RunOuts, f.Stumpings, Dismissals(f)}) rows.Number(number);
    }
}

void WriteMatches(lxw_workbook* book, XlsxFormats& formats, const SeasonFigures& season, const std::string& title)
{
    SeasonRows rows(book, formats, "Matches",
                    {{"match_id", 10},
                     {"date", 11},
                     {"format", 10},
                     {"match_type", 11},
                     {"gender", FigureChars},
                     {"event", 30},
                     {"venue", 30},
                     {"team1", NameChars},
                     {"team2", NameChars},
                     {"result", 30}},
                    title);
    rows.Start("Matches", season.Matches.size());
    for (const SeasonMatch& match : season.Matches) {
        rows.NextRow();
        rows.MatchId(match.Id);
        rows.Date(match.Date);
        for (const std::string* text : {&match.Format, &match.MatchType, &match.Gender, &match.Event, &match.Venue,
                                        &match.Team1, &match.Team2, &match.Result})
            rows.Text(*text);
    }
}

void WriteSheets(lxw_workbook* book, const SeasonFigures& season, const std::string& title)
{
    XlsxFormats formats(book);
    WriteBatting(book, formats, season, title);
    WriteBowling(book, formats, season, title);
    WriteFielding(book, formats, season, title);
    WriteMatches(book, formats, season, title);
}

}  // namespace

WriteResult WriteSeasonWorkbook(const std::string& path, const SeasonFigures& season, const std::string& title)
{
    // Row by row, each table made before its rows: the workbook holds a row at a time, not every
    // player's cells, and the figures summed per player are all the season keeps.
    constexpr bool RowByRow = true;
    return WriteXlsxFile(
        path, [&season, &title](lxw_workbook* book) { WriteSheets(book, season, title); }, RowByRow);
}

}  // namespace stumpline
