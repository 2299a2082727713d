#include "ViewState.h"

using namespace stumpline;

ViewState& View()
{
    static ViewState view;
    return view;
}

void ResetView()
{
    View() = ViewState{};
}

ViewKind ShownViewKind()
{
    if (View().ChartsView != 0) return ViewKind::Charts;
    return View().SummaryView != 0 ? ViewKind::Summary : ViewKind::Detail;
}

void PlanShownView(const MatchData& m)
{
    ViewState& view = View();
    view.Plan = BuildPagePlan(m, ShownViewKind());
    view.DatabaseLoaded = 1;
    view.ViewResetPending = 1;
    view.CurrentPage = 1;
    view.LastPaintedScrollX = view.LastPaintedWidth = LastPaintedNone;
    view.LastPaintedScrollY = view.LastPaintedHeight = LastPaintedNone;
}
