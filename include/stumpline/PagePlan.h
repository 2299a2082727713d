#pragma once
#include <cstdint>

#include <stumpline/MatchData.h>

namespace stumpline {

// Page codes of the detail view: i is innings i whole, i + 4 its batting part, i + 8 its bowling
// part. In the summary view 1 is the sheet of innings 1 and 2, 3 that of innings 3 and 4; in the
// charts view 1 and 3 are the charts of those two innings.
constexpr int BattingPageCode = 4;
constexpr int BowlingPageCode = 8;
// A match abandoned before a ball: one page of its details and result, in either view.
constexpr int MatchOnlyPageCode = 13;
constexpr int MaxPages = 8;
// The 10 mm rows of a detail page below its header, for the batting card and the bowling block
// together; an innings that needs more is split over a batting page and a bowling page.
constexpr int DetailPageRows = 21;

// The three ways of showing a match: a page or two per innings, a sheet per two innings, or
// the charts of each pair of innings.
enum class ViewKind { Detail, Summary, Charts };

// The pages of one view of a match, in order.
struct ViewPlan {
    ViewKind View = ViewKind::Detail;
    int32_t PageCount = 0;
    int32_t PagePlan[MaxPages + 1] = {};
    float SummaryRowHeight = 0.0f;  // millimetres; the summary view's only
};

// Plans the pages of `view` from the derived innings (DeriveMatch) of `m`.
ViewPlan BuildPagePlan(const MatchData& m, ViewKind view);

// The code of page `page` of the plan; 0 for a page it does not hold.
int32_t PageCodeOf(const ViewPlan& plan, int32_t page);

}  // namespace stumpline
