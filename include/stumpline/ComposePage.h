#pragma once
#include <cstdint>
#include <string>

#include <stumpline/MatchData.h>
#include <stumpline/PagePlan.h>

namespace stumpline {

class PageDevice;

// Draws page `page` of `plan` of the match on `device` at `scale`, with `originX`, `originY` device units taken
// off every position (the scroll position). A page the plan does not hold, or whose innings the
// file lacks, stays empty.
void ComposePage(const MatchData& match, const ViewPlan& plan, int32_t page, PageDevice& device, float scale,
                 int32_t originX, int32_t originY);

// Draws that page on the device as on paper: at `scale`, from the printable area's corner.
void ComposePaperPage(const MatchData& match, const ViewPlan& plan, int32_t page, PageDevice& device,
                      float scale = 1.0f);

// The match's title as every page header shows it: the match, the sides, the venue and the date.
std::string SheetTitle(const MatchData& match);

}  // namespace stumpline
