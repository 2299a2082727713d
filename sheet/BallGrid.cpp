#include "BallGrid.h"

#include <string>

#include "BowlingFigures.h"
#include "BowlingLayout.h"
#include "Canvas.h"
#include "DeriveInnings.h"
#include "DetailSections.h"
#include "FormatNumber.h"
#include "MatchData.h"
#include "PagePlan.h"

BallGridState& BallGrid()
{
    static BallGridState grid;
    return grid;
}

void ResetBallGrid()
{
    BallGrid() = BallGridState();
}

namespace {

constexpr int32_t MarkSize = 6;
constexpr float DotDrop = 0.3f;
constexpr int32_t LineCharacters = 4;

using namespace BowlingLayout;

// Where the next mark goes: the delivery's box and the line within it.
struct WritePosition {
    int innings = 0;
    int bowler = 0;
    int32_t bowlerOver = 0;
    float line = 0;          // bottom of the text line, from the box top
    int32_t characters = 0;  // already on the line
    std::string mark;
    float drop = 0;
};

// Extra rows taken by the bowlers before each position, as the bowling analysis counts them.
struct RowOffsets {
    int32_t before[MaxPositions + 1] = {};
};

RowOffsets GridRowOffsets(const BowlingFacts& facts)
{
    RowOffsets offsets;
    for (int k = 1; k < MaxPositions; ++k) {
        const int32_t extra = facts.bowlers[k].bowled ? facts.bowlers[k].gridRows - 1 : 0;
        offsets.before[k + 1] = offsets.before[k] + extra;
    }
    return offsets;
}

struct Box {
    int32_t column = 0;
    float top = 0;
};

Box BoxOf(const RowOffsets& offsets, int bowler, int32_t bowlerOver)
{
    // The row of his spell that holds this over: one less than the rows a spell this long needs.
    const int32_t row = offsets.before[bowler] + bowler + GridRowsOf(static_cast<float>(bowlerOver)) - 1;
    Box box;
    // A bowler's over 0 (not in a file the handheld writes) falls in the column before his first.
    box.column = 1 + (bowlerOver - 1) % OverBoxesPerRow;
    box.top = RowPitch * static_cast<float>(Canvas().BowlRowBase) + BoxTop + RowPitch * static_cast<float>(row);
    return box;
}

void PutBallMark(WritePosition& at, const RowOffsets& offsets)
{
    int32_t& shift = BallGrid().GridBoxShift[at.bowler][at.innings];
    // The first over of each of the bowler's rows starts without a shift.
    if (at.bowlerOver % OverBoxesPerRow == 1) shift = 0;
    const Box box = BoxOf(offsets, at.bowler, at.bowlerOver);
    const int32_t length = static_cast<int32_t>(at.mark.size());
    if (at.characters > 0 && length > LineCharacters - at.characters) {
        at.line += MarkLinePitch;
        if (at.line > LastMarkLine) {
            at.line = FirstMarkLine;
            ++shift;  // the marks continue in the box to the right
        }
        at.characters = 0;
    }
    const float x = MarkX0 + BoxWidth * static_cast<float>(box.column) + MarkWidth * static_cast<float>(at.characters) +
                    BoxWidth * static_cast<float>(shift);
    const float y = box.top + at.line + at.drop;
    PlaceText(x, y, at.mark, MarkSize);
    at.characters += length;
    at.mark.clear();
}

void WriteOverNumber(WritePosition& at, const RowOffsets& offsets, int32_t over)
{
    const Box box = BoxOf(offsets, at.bowler, at.bowlerOver);
    PlaceText(OverNumberX0 + BoxWidth * static_cast<float>(box.column), box.top + OverNumberLine,
              FormatNumber(over, ""), MarkSize);
    at.line = FirstMarkLine;
    at.characters = 0;
}

std::string Plain(int value)
{
    return FormatNumber(value, "");
}

// The marks of one delivery: a dot, a wicket letter (alone, or leading the runs that follow),
// runs off the bat, and the extras in their own brackets.
void WriteMarks(WritePosition& at, const RowOffsets& offsets, const BallRecord& ball)
{
    at.mark.clear();
    at.drop = 0;
    const int runs = ball.RunsOffBat;
    const int extras = ball.ExtraRuns;
    if (runs == 0 && extras == 0 && ball.WicketNo == 0) {
        at.mark = std::string(1, DotMark);
        at.drop = DotDrop;
        PutBallMark(at, offsets);
    }
    if (ball.WicketNo > 0) {
        at.mark = ball.HowOut <= HowOutStumped ? "W" : ball.HowOut == HowOutRunOut ? "R" : "X";
        if (runs == 0 && extras == 0) {
            at.mark += " ";
            PutBallMark(at, offsets);
        }
    }
    if (runs > 0 && extras == 0) {
        at.mark += Plain(runs);
        PutBallMark(at, offsets);
    }
    if (extras == 0) return;
    const std::string withRuns = runs > 0 ? Plain(extras) + "+" + Plain(runs) : Plain(extras);
    switch (ball.ExtraType) {
    case ExtraWide:
        at.mark += "[" + withRuns + "]";
        PutBallMark(at, offsets);
        --at.characters;  // brackets count one character less
        break;
    case ExtraNoBall:
        at.mark += "(" + withRuns + ")";
        PutBallMark(at, offsets);
        --at.characters;
        break;
    case ExtraBye:
        at.mark += "b" + Plain(extras);
        PutBallMark(at, offsets);
        break;
    case ExtraLegBye:
        at.mark += "L" + Plain(extras);
        PutBallMark(at, offsets);
        break;
    default: break;  // extras of no known kind get no mark, and a waiting wicket letter is dropped
    }
}

}  // namespace

void DrawBallGrid()
{
    const MatchData& m = Match();
    const int i = m.CurInnings;
    if (BallGrid().PlanBuild != Plan().Build) {
        ResetBallGrid();
        BallGrid().PlanBuild = Plan().Build;
    }
    const RowOffsets offsets = GridRowOffsets(WorkOutBowling(i));
    SetAlignment(AlignBottom);
    WritePosition at;
    at.innings = i;
    int32_t currentOver = 0;
    const int balls = BallCount(i);
    for (int k = 1; k <= balls; ++k) {
        const BallRecord& ball = m.BallEvent[i][k];
        // Bowler 0 marks a record that is not a delivery; a position past the table names nobody.
        if (ball.Bowler == 0 || ball.Bowler > MaxPositions) continue;
        at.bowler = ball.Bowler;
        at.bowlerOver = ball.BowlerOver;
        if (ball.Over != currentOver) {
            currentOver = ball.Over;
            WriteOverNumber(at, offsets, ball.Over);
        }
        // A change of bowler within an over starts a new line in the new bowler's box.
        if (ball.ExtraType == ExtraNewOverLine) WriteOverNumber(at, offsets, ball.Over);
        WriteMarks(at, offsets, ball);
    }
}
