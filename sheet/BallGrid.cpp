#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BowlingFigures.h"
#include "BowlingLayout.h"
#include "DeriveInnings.h"
#include "DetailSections.h"
#include "FormatNumber.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"
#include "TextFit.h"

namespace stumpline {

namespace {

constexpr int32_t MarkSize = 6;
// An over crowded with extras steps down to this size, still readable, rather than leave its
// box; past that its repeated marks are written once with their count.
constexpr int32_t SmallestMarkSize = 4;

using namespace BowlingLayout;

// One over box: the innings' over number at its top and the marks of its deliveries in order,
// each as its place in the innings' MarkTable.
struct OverBox {
    int bowler = 0;
    int32_t bowlerOver = 0;
    int32_t over = 0;
    std::vector<int> marks;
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

std::string Plain(int value)
{
    return FormatNumber(value, "");
}

// The different marks of an innings, each written and measured on the device once a drawing: an
// innings has thousands of marks and few different ones.
class MarkTable {
public:
    explicit MarkTable(const DrawingSurface& surface) : surface_(surface) {}

    // The mark's place in the table, added when it is new.
    int Add(const std::string& mark)
    {
        const auto [at, added] = places_.try_emplace(mark, static_cast<int>(texts_.size()));
        if (added) {
            texts_.push_back(mark);
            widths_.emplace_back();
            widths_.back().fill(Unmeasured);
        }
        return at->second;
    }

    const std::string& Text(int mark) const { return texts_[static_cast<std::size_t>(mark)]; }

    float Width(int mark, int32_t size)
    {
        float& width = widths_[static_cast<std::size_t>(mark)][static_cast<std::size_t>(size - SmallestMarkSize)];
        if (width == Unmeasured) width = TextWidthMm(surface_, Text(mark), size);
        return width;
    }

    // The marks of one delivery, made once for each different kind of delivery.
    const std::vector<int>& OfBall(const BallRecord& ball);

private:
    static constexpr float Unmeasured = -1;
    // What a delivery's marks are made of: runs, extras, their kind and the wicket's letter.
    using BallKind = std::tuple<int, int, int, int>;

    const DrawingSurface& surface_;
    std::map<std::string, int> places_;
    std::vector<std::string> texts_;
    std::vector<std::array<float, MarkSize - SmallestMarkSize + 1>> widths_;
    std::map<BallKind, std::vector<int>> ofKind_;
};

// The letter a wicket's marks lead with: 0 for no wicket.
char WicketLetter(const BallRecord& ball)
{
    if (ball.WicketNo == 0) return 0;
    return ball.HowOut <= HowOutStumped ? 'W' : ball.HowOut == HowOutRunOut ? 'R' : 'X';
}

// The marks of one delivery: a dot, a wicket letter (alone, or leading the runs that follow),
// runs off the bat, and the extras in their own brackets.
void AddMarks(std::vector<std::string>& marks, const BallRecord& ball)
{
    const int runs = ball.RunsOffBat;
    const int extras = ball.ExtraRuns;
    if (runs == 0 && extras == 0 && ball.WicketNo == 0) marks.emplace_back(DotMark);
    const char wicket = WicketLetter(ball);
    const std::string letter = wicket != 0 ? std::string(1, wicket) : "";
    if (wicket != 0 && runs == 0 && extras == 0) marks.push_back(letter + " ");
    if (runs > 0 && extras == 0) marks.push_back(letter + Plain(runs));
    if (extras == 0) return;
    const std::string withRuns = runs > 0 ? Plain(extras) + "+" + Plain(runs) : Plain(extras);
    switch (ball.ExtraType) {
    case ExtraWide: marks.push_back(letter + "[" + withRuns + "]"); break;
    case ExtraNoBall: marks.push_back(letter + "(" + withRuns + ")"); break;
    case ExtraBye: marks.push_back(letter + "b" + Plain(extras)); break;
    case ExtraLegBye: marks.push_back(letter + "L" + Plain(extras)); break;
    default: break;  // extras of no known kind get no mark, and a waiting wicket letter is dropped
    }
}

const std::vector<int>& MarkTable::OfBall(const BallRecord& ball)
{
    const BallKind kind{ball.RunsOffBat, ball.ExtraRuns, ball.ExtraType, WicketLetter(ball)};
    const auto [at, added] = ofKind_.try_emplace(kind);
    if (added) {
        std::vector<std::string> marks;
        AddMarks(marks, ball);
        for (const std::string& mark : marks) at->second.push_back(Add(mark));
    }
    return at->second;
}

// Every over box of innings i that holds a delivery, in the order of the deliveries.
std::vector<OverBox> OverBoxes(PageCanvas& canvas, int i, MarkTable& table)
{
    const MatchData& m = canvas.Match;
    std::vector<OverBox> boxes;
    // Each box by its bowler and his over, so that a ball finds its box without a search.
    std::map<std::pair<int, int>, std::size_t> boxOf;
    const int balls = BallCount(canvas.Match, i);
    for (int k = 1; k <= balls; ++k) {
        const BallRecord& ball = m.BallEvent[i][k];
        // Bowler 0 marks a record that is not a delivery; a position past the table names nobody.
        if (ball.Bowler == 0 || ball.Bowler > MaxPositions) continue;
        const auto [at, added] = boxOf.try_emplace({ball.Bowler, ball.BowlerOver}, boxes.size());
        // A bowler taking over in the middle of an over starts his box with its number too.
        if (added) boxes.push_back({ball.Bowler, ball.BowlerOver, ball.Over, {}});
        const std::vector<int>& marks = table.OfBall(ball);
        std::vector<int>& box = boxes[at->second].marks;
        box.insert(box.end(), marks.begin(), marks.end());
    }
    return boxes;
}

// Lines of the box at a size: the height of the text, a clearance, and the dot mark's drop, so
// that no line's texts reach into the next.
struct BoxLines {
    int32_t size = MarkSize;
    float pitch = 0;
    float drop = 0;  // the dot mark stands this much lower, level with the figures
    float gap = 0;   // between two marks on a line
};

BoxLines LinesAt(int32_t size)
{
    const float scale = static_cast<float>(size) / MarkSize;
    BoxLines lines;
    lines.size = size;
    lines.drop = DotDrop * scale;
    lines.gap = MarkGap * scale;
    lines.pitch = CellHeightMm(size) + LineClearance + lines.drop;
    return lines;
}

struct MarkPlace {
    float x = 0;  // from the box's left edge
    float width = 0;
    int32_t line = 0;  // 1 is the first line under the over number
};

// The marks flowed into lines of the box's width at the size; a mark never breaks.
std::vector<MarkPlace> FlowMarks(const std::vector<int>& marks, const BoxLines& lines, MarkTable& table)
{
    std::vector<MarkPlace> places;
    float x = MarkInset;
    int32_t line = 1;
    for (int mark : marks) {
        const float width = table.Width(mark, lines.size);
        if (x > MarkInset && x + width > BoxWidth - MarkEndClearance) {
            x = MarkInset;
            ++line;
        }
        places.push_back({x, width, line});
        x += width + lines.gap;
    }
    return places;
}

// Every mark inside the box: on the lines under the number, and none wider than the box.
bool InsideTheBox(const std::vector<MarkPlace>& places, const BoxLines& lines)
{
    const int32_t lineCount = static_cast<int32_t>(RowPitch / lines.pitch + 0.001f);
    for (const MarkPlace& place : places)
        if (place.line >= lineCount || place.x + place.width > BoxWidth - MarkEndClearance) return false;
    return true;
}

// The marks at the largest size down to the smallest at which they keep inside the box; false
// when they do not even at the smallest (they are placed at it).
bool FitMarks(const std::vector<int>& marks, BoxLines& lines, std::vector<MarkPlace>& places, MarkTable& table)
{
    for (int32_t size = MarkSize; size >= SmallestMarkSize; --size) {
        lines = LinesAt(size);
        places = FlowMarks(marks, lines, table);
        if (InsideTheBox(places, lines)) return true;
    }
    return false;
}

// A mark repeated on following balls once, with its count: ten wides in a row as "[1]×10".
std::vector<int> CountedRepeats(const std::vector<int>& marks, MarkTable& table)
{
    std::vector<int> counted;
    for (std::size_t n = 0; n < marks.size();) {
        std::size_t end = n + 1;
        while (end < marks.size() && marks[end] == marks[n]) ++end;
        counted.push_back(end - n > 1 ? table.Add(table.Text(marks[n]) + "\u00d7" + std::to_string(end - n)) : marks[n]);
        n = end;
    }
    return counted;
}

void DrawOverBox(PageCanvas& canvas, const OverBox& box, const RowOffsets& offsets, MarkTable& table)
{
    // The row of his spell that holds this over: one less than the rows a spell this long needs.
    const int32_t row = offsets.before[box.bowler] + box.bowler + GridRowsOf(static_cast<float>(box.bowlerOver)) - 1;
    // A bowler's over 0 (not in a file the handheld writes) falls in the column before his first.
    const int32_t column = 1 + (box.bowlerOver - 1) % OverBoxesPerRow;
    const float left = GridLeft - BoxWidth + BoxWidth * static_cast<float>(column);
    const float top = RowPitch * static_cast<float>(canvas.BowlRowBase) + BoxTop + RowPitch * static_cast<float>(row);

    const std::vector<int>* marks = &box.marks;
    std::vector<int> counted;
    BoxLines lines;
    std::vector<MarkPlace> places;
    if (!FitMarks(*marks, lines, places, table)) {
        counted = CountedRepeats(box.marks, table);
        marks = &counted;
        FitMarks(*marks, lines, places, table);
    }
    // Each line's texts stand on the bottom of its band less the drop; the dot takes the drop.
    auto bottom = [&](int32_t line) { return top + lines.pitch * static_cast<float>(line + 1) - lines.drop; };
    PlaceText(canvas, left + OverNumberInset, bottom(0), FormatNumber(box.over, ""), lines.size);
    for (std::size_t n = 0; n < marks->size(); ++n) {
        const std::string& mark = table.Text((*marks)[n]);
        const bool dot = mark == DotMark;
        PlaceText(canvas, left + places[n].x, bottom(places[n].line) + (dot ? lines.drop : 0.0f), mark, lines.size);
    }
}

}  // namespace

void DrawBallGrid(PageCanvas& canvas, int i)
{
    const RowOffsets offsets = GridRowOffsets(WorkOutBowling(canvas.Match, i));
    SetAlignment(canvas, AlignBottom);
    MarkTable table(canvas);
    for (const OverBox& box : OverBoxes(canvas, i, table)) DrawOverBox(canvas, box, offsets, table);
}

}  // namespace stumpline
