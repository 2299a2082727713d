/*
 * Turns one planned page into text tables and then into tab-separated lines. FiguresOfPage decodes
 * the page's code into a run of innings and the parts of them shown, has the batting and bowling
 * facts worked out for each innings, and collects the tables in reading order. FigureLines then
 * flattens that result without needing the match or the plan. Nothing is kept between calls.
 */
#include "PageFigures.h"

#include "BattingFigures.h"
#include "BowlingFigures.h"

using namespace stumpline;

namespace {

// The innings page `page` shows and which of their parts: a detail page may hold only the
// batting card or only the bowling of its innings; a summary or charts page two innings.
struct PageInnings {
    int first = 0;
    // Zero means the page shows no innings, so first is not to be used.
    int count = 0;
    bool batting = true;
    bool bowling = true;
};

PageInnings InningsOfPage(const MatchData& m, const ViewPlan& plan, int32_t page)
{
    const int code = PageCodeOf(plan, page);
    PageInnings shown;
    if (code <= 0 || code == MatchOnlyPageCode) return shown;
    // Codes repeat in groups of four, one place per innings: code 6 gives (6 - 1) % 4 + 1 = 2, the
    // second innings.
    shown.first = (code - 1) % 4 + 1;
    if (!InningsHeld(m, shown.first)) return shown;
    if (plan.View == ViewKind::Detail) {
        shown.count = 1;
        // Codes up to BattingPageCode show the whole innings, those above it up to BowlingPageCode
        // only the batting, and higher ones only the bowling.
        shown.batting = code <= BowlingPageCode;
        shown.bowling = code <= BattingPageCode || code > BowlingPageCode;
        return shown;
    }
    shown.count = InningsHeld(m, shown.first + 1) ? 2 : 1;
    return shown;
}

FigureTable BattingTable(const MatchData& m, int i, const BattingFacts& facts)
{
    FigureTable table{InningsCaption(m, i) + ": batting",
                      {"No.", "Batter", "How out", "Fielder", "Bowler", "Runs", "Balls", "4s", "6s"},
                      {}};
    for (int k = 1; k <= MaxPositions; ++k) {
        const BattingRow& row = facts.rows[k];
        if (!row.wentIn) continue;
        table.Rows.push_back({row.position, m.BatName[i][k], row.notOut ? "not out" : row.howOutWords, row.fielder,
                              row.bowler, row.runsOnCards, row.ballsOnCards, row.fours, row.sixes});
    }
    const TotalsTexts& totals = facts.totals;
    // Both closing rows are padded to the nine heads, so the total stands under Runs and the overs
    // under Balls.
    table.Rows.push_back({"", "Extras", "", "", "", totals.extras, "", "", ""});
    table.Rows.push_back({"", "Total", totals.wicketsOnCards + " wickets", "", "", totals.total, totals.overs + " overs",
                          "", ""});
    return table;
}

FigureTable FallOfWicketsTable(const MatchData& m, int i, const BattingFacts& facts)
{
    FigureTable table{InningsCaption(m, i) + ": fall of wickets", {"Wicket", "Score", "Batter"}, {}};
    // A wicket not shown is passed over without ending the loop, so later ones are still listed.
    for (int w = 1; w <= MaxPositions; ++w)
        if (facts.wickets[w].shown) table.Rows.push_back({facts.wickets[w].label, facts.wickets[w].score, m.FowBatName[i][w]});
    return table;
}

FigureTable BowlingTable(const MatchData& m, int i)
{
    const BowlingFacts facts = WorkOutBowling(m, i);
    FigureTable table{InningsCaption(m, i) + ": bowling",
                      {"No.", "Bowler", "Overs", "Maidens", "Runs", "Wickets", "Wides", "No-balls"},
                      {}};
    for (int k = 1; k <= MaxPositions; ++k) {
        const BowlerFigures& bowler = facts.bowlers[k];
        if (!bowler.bowled) continue;
        table.Rows.push_back({bowler.position, m.BowlName[i][k], bowler.overs.onCards, bowler.maidens.onCards,
                              bowler.runs.onCards, bowler.wickets.onCards, bowler.wides.onCards,
                              bowler.noBalls.onCards});
    }
    return table;
}

void AddInnings(const MatchData& m, int i, const PageInnings& shown, PageFigures& figures)
{
    if (shown.batting) {
        // Worked out once, as the batting card and the fall of wickets both read these facts.
        const BattingFacts facts = WorkOutBatting(m, i);
        figures.Tables.push_back(BattingTable(m, i, facts));
        figures.Tables.push_back(FallOfWicketsTable(m, i, facts));
    }
    if (shown.bowling) figures.Tables.push_back(BowlingTable(m, i));
}

// One cell of a line: its own tabs and line breaks would end it early.
std::string Cell(std::string text)
{
    // The text is a copy, so the caller's stays as it was; each character is replaced singly, and
    // a CR LF pair becomes two spaces.
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

void AddLine(std::string& lines, const std::string& kind, const std::vector<std::string>& cells)
{
    lines += kind;
    // An empty cell still gets its tab, which keeps later cells in their columns: "row", "",
    // "Extras" has two tabs before Extras.
    for (const std::string& cell : cells) lines += "\t" + Cell(cell);
    lines += "\n";
}

}  // namespace

PageFigures FiguresOfPage(const MatchData& m, const ViewPlan& plan, int32_t page)
{
    PageFigures figures;
    const PageInnings shown = InningsOfPage(m, plan, page);
    for (int k = 0; k < shown.count; ++k) AddInnings(m, shown.first + k, shown, figures);
    // Pages count from 1, and the result does not depend on the innings found: a last page with no
    // tables still carries it.
    if (page == plan.PageCount && !m.MatchResult.empty()) figures.Result = "Result: " + m.MatchResult;
    return figures;
}

std::string FigureLines(const PageFigures& figures)
{
    std::string lines;
    // Rows belong to the nearest "table" line above them, so this order matters; a table without
    // rows still gives its caption and heads.
    for (const FigureTable& table : figures.Tables) {
        AddLine(lines, "table", {table.Caption});
        AddLine(lines, "heads", table.Heads);
        for (const auto& row : table.Rows) AddLine(lines, "row", row);
    }
    if (!figures.Result.empty()) AddLine(lines, "result", {figures.Result});
    return lines;
}
