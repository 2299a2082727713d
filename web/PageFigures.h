#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <stumpline/MatchData.h>
#include <stumpline/PagePlan.h>

// The figures a page of the sheet shows, as tables a screen reader can read in place of the
// drawing: each innings' batting card, fall of wickets and bowling, and the result on the last page.
struct FigureTable {
    std::string Caption;
    std::vector<std::string> Heads;
    std::vector<std::vector<std::string>> Rows;
};

struct PageFigures {
    std::vector<FigureTable> Tables;
    std::string Result;  // empty but on the view's last page
};

PageFigures FiguresOfPage(const stumpline::MatchData& m, const stumpline::ViewPlan& plan, int32_t page);

// The figures as lines of tab-separated cells, each led by its kind: "table" and its caption,
// "heads", "row", "result" (names and texts hold no tabs or line breaks; any are made spaces).
std::string FigureLines(const PageFigures& figures);
