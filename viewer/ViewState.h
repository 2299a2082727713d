#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <stumpline/MatchData.h>
#include <stumpline/PagePlan.h>

constexpr int32_t LastPaintedNone = -1000;

// The Windows program's view of the open match: the match and the file last chosen, which view,
// the plan of its pages, page navigation, zoom and the scroll memory of the last paint.
struct ViewState {
    std::unique_ptr<stumpline::MatchData> Match = stumpline::NewMatch();  // the match shown; a refused open leaves it
    std::string DatabasePath;  // the file last chosen to open, which Print reads again
    float ZoomFactor = 1.25f;
    float PrintScale = 1.0f;
    int32_t CurrentPage = 1;
    int32_t SummaryView = 0;  // 0 detail, -1 summary
    int32_t ChartsView = 0;   // not 0: the charts pages, whichever of detail and summary was shown
    int32_t DatabaseLoaded = 0;
    int32_t ViewResetPending = 0;
    int32_t LastPaintedScrollX = 0;
    int32_t LastPaintedWidth = 0;
    int32_t LastPaintedScrollY = 0;
    int32_t LastPaintedHeight = 0;
    stumpline::ViewPlan Plan;
};

ViewState& View();

// The values of a fresh start.
void ResetView();

// The view the toggles choose: the charts over either sheet.
stumpline::ViewKind ShownViewKind();

// Plans the pages of the shown view of `m`; then page 1, a pending view reset, and no last paint.
void PlanShownView(const stumpline::MatchData& m);
