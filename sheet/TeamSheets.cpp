#include "DetailSections.h"

#include <stumpline/MatchData.h>

namespace stumpline {

namespace {

constexpr float LeftColumn = 15;
constexpr float RightColumn = 105;
constexpr float NameIndent = 7;  // after the player's number
constexpr float ColumnRoom = RightColumn - LeftColumn - 2;
constexpr float LinePitch = 6;
constexpr int32_t SheetSize = 11;

void DrawTeamSheet(PageCanvas& canvas, float x, float top, const Name& team, const Name (&sheet)[MaxPositions + 1])
{
    PlaceTextWithin(canvas, x, top, team.str(), SheetSize, ColumnRoom);
    float y = top;
    for (int n = 1; n <= MaxPositions; ++n) {
        if (sheet[n].empty()) continue;
        y += LinePitch;
        PlaceText(canvas, x, y, std::to_string(n), SheetSize);
        PlaceTextWithin(canvas, x + NameIndent, y, sheet[n].str(), SheetSize, ColumnRoom - NameIndent);
    }
}

}  // namespace

void DrawTeamSheets(PageCanvas& canvas, float top)
{
    const MatchData& m = canvas.Match;
    SetAlignment(canvas, AlignBottom);
    DrawTeamSheet(canvas, LeftColumn, top, m.MatchInfo[MatchTeam1], m.TeamSheet1);
    DrawTeamSheet(canvas, RightColumn, top, m.MatchInfo[MatchTeam2], m.TeamSheet2);
}

}  // namespace stumpline
