#include "SeasonWorkbook.h"

#include <xlsxwriter.h>

#include <initializer_list>
#include <set>

#include "WriteWorkbook.h"

#include "XlsxSheets.h"

namespace stumpline {

namespace {

// Writes a sheet row by row, cell by cell, from the left.
class SheetRows {
public:
    SheetRows(lxw_workbook* book, const char* name, std::initializer_list<const char*> columns)
        : sheet_(workbook_add_worksheet(book, name)),
          bold_(workbook_add_format(book)),
          decimals_(workbook_add_format(book))
    {
        format_set_bold(bold_);
        format_set_num_format(decimals_, "0.00");
        for (const char* column : columns) worksheet_write_string(sheet_, 0, column_++, column, bold_);
        worksheet_freeze_panes(sheet_, 1, 0);
    }

    void NextRow()
    {
        ++row_;
        column_ = 0;
    }
    void Text(const std::string& text) { WriteTextCell(sheet_, row_, column_++, text, nullptr); }
    void Number(int number) { worksheet_write_number(sheet_, row_, column_++, number, nullptr); }
    // A number that may not be there, as a highest score before the first innings.
    void NumberIf(bool shown, int number)
    {
        if (shown) worksheet_write_number(sheet_, row_, column_, number, nullptr);
        ++column_;
    }
    // An average, empty where there is nothing to divide by.
    void Average(const Ratio& ratio)
    {
        if (ratio.Known) worksheet_write_number(sheet_, row_, column_, ratio.Value, decimals_);
        ++column_;
    }

private:
    lxw_worksheet* sheet_;
    lxw_format* bold_;
    lxw_format* decimals_;
    lxw_row_t row_ = 0;
    lxw_col_t column_ = 0;
};

std::string TeamsOf(const SeasonPlayer& player)
{
    std::string teams;
    for (const std::string& team : player.Teams) teams += (teams.empty() ? "" : ", ") + team;
    return teams;
}

// The columns every table of players starts with: his name, his id and the teams he played for.
void PlayerCells(SheetRows& rows, const SeasonPlayer& player)
{
    rows.NextRow();
    rows.Text(player.Name);
    rows.Text(player.Id);
    rows.Text(TeamsOf(player));
}

void WriteBatting(lxw_workbook* book, const SeasonFigures& season)
{
    SheetRows rows(book, "Batting averages",
                   {"player", "player_id", "teams", "matches", "innings", "not_outs", "runs", "highest", "highest_runs",
                    "average", "balls", "strike_rate", "hundreds", "fifties", "ducks", "fours", "sixes"});
    for (const SeasonPlayer* player : ByRuns(season)) {
        const SeasonBatting& b = player->Batting;
        PlayerCells(rows, *player);
        for (int number : {player->Matches, b.Innings, b.NotOuts, b.Runs}) rows.Number(number);
        rows.Text(HighestText(b));
        rows.NumberIf(b.Highest >= 0, b.Highest);
        rows.Average(BattingAverage(b));
        rows.Number(b.Balls);
        rows.Average(BattingStrikeRate(b));
        for (int number : {b.Hundreds, b.Fifties, b.Ducks, b.Fours, b.Sixes}) rows.Number(number);
    }
}

void WriteBowling(lxw_workbook* book, const SeasonFigures& season)
{
    SheetRows rows(book, "Bowling averages",
                   {"player", "player_id", "teams", "matches", "balls", "overs", "maidens", "runs", "wickets",
                    "average", "economy", "strike_rate", "best", "five_wickets"});
    for (const SeasonPlayer* player : ByWickets(season)) {
        const SeasonBowling& b = player->Bowling;
        PlayerCells(rows, *player);
        rows.Number(player->Matches);
        rows.Number(b.Balls);
        rows.Text(OversText(b.Balls));
        for (int number : {b.Maidens, b.Runs, b.Wickets}) rows.Number(number);
        rows.Average(BowlingAverage(b));
        rows.Average(Economy(b));
        rows.Average(BowlingStrikeRate(b));
        rows.Text(BestText(b));
        rows.Number(b.FiveWickets);
    }
}

void WriteFielding(lxw_workbook* book, const SeasonFigures& season)
{
    SheetRows rows(book, "Fielding", {"player", "player_id", "catches", "stumpings", "run_outs"});
    for (const SeasonPlayer* player : ByDismissals(season)) {
        const SeasonFielding& f = player->Fielding;
        rows.NextRow();
        rows.Text(player->Name);
        rows.Text(player->Id);
        for (int number : {f.Catches, f.Stumpings, f.RunOuts}) rows.Number(number);
    }
}

void WriteMatches(lxw_workbook* book, const SeasonFigures& season)
{
    SheetRows rows(book, "Matches", {"match_id", "date", "event", "teams", "result"});
    for (const SeasonMatch& match : season.Matches) {
        rows.NextRow();
        for (const std::string* text : {&match.Id, &match.Date, &match.Event, &match.Teams, &match.Result})
            rows.Text(*text);
    }
}

void WriteSheets(lxw_workbook* book, const SeasonFigures& season)
{
    WriteBatting(book, season);
    WriteBowling(book, season);
    WriteFielding(book, season);
    WriteMatches(book, season);
}

}  // namespace

WriteResult WriteSeasonWorkbook(const std::string& path, const SeasonFigures& season)
{
    // Row by row, so that the sheets of many matches are not held whole as cells.
    return WriteXlsxFile(
        path, [&season](lxw_workbook* book) { WriteSheets(book, season); }, true);
}

}  // namespace stumpline
