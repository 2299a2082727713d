#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <stumpline/MatchData.h>
#include <stumpline/OpenMatchBytes.h>
#include <stumpline/PagePlan.h>

namespace stumpline {

// How a zoom step meets the bounds. The Windows program tests the bound before it steps, so its
// zoom ends one step past the bound (just above 400 %, just below 25 %); the web page keeps the
// zoom within the bounds.
enum class ZoomBounds { TestedBeforeStep, HeldWithin };

// Where the shown page sits in the window: the offsets of the view into the page, in pixels.
struct ScrollPosition {
    int32_t X = 0;
    int32_t Y = 0;
};

// One viewer's session, whatever draws it: the shown match, its view, the plan of its pages, the
// page on screen, the zoom and the scroll position, and the rules that change them. A refused
// open leaves all of it as it was; only a Close takes the match off the screen.
class ViewerSession {
public:
    static constexpr float ZoomStep = 1.25f;
    static constexpr float SmallestZoom = 0.25f;
    static constexpr float LargestZoom = 4.0f;
    static constexpr float ActualSize = 1.0f;

    ViewerSession(ZoomBounds bounds, float zoom);

    const MatchData& Match() const { return *match_; }
    // The file the shown match was read from, which Print reads again.
    const std::string& ShownFile() const { return match_->DatabasePath; }
    // A match is on screen: from an open until a Close.
    bool Shown() const { return shown_; }
    // The view the toggles choose: the charts over either sheet.
    ViewKind Kind() const { return charts_ ? ViewKind::Charts : sheet_; }
    // The detail or summary sheet, which the charts go back to.
    ViewKind Sheet() const { return sheet_; }
    bool ChartsShown() const { return charts_; }
    const ViewPlan& Plan() const { return plan_; }
    int32_t Page() const { return page_; }
    int32_t PageCount() const { return plan_.PageCount; }
    float Zoom() const { return zoom_; }
    bool FitsWidth() const { return fitWidth_; }
    ScrollPosition& Scroll() { return scroll_; }
    const ScrollPosition& Scroll() const { return scroll_; }
    // A new plan starts at the top-left corner: the next paint scrolls there.
    bool ScrollResetPending() const { return scrollResetPending_; }
    void ResetScroll();

    // Shows the opened match from its first page, in the view shown; a refused open changes
    // nothing. True when the match is shown.
    bool Open(OpenedMatch& opened);
    // Takes the match off the screen; its view, plan, page and zoom stay for the next open.
    void Close();

    // Turns to `page`, held to the plan's pages; true when the page on screen changed.
    bool TurnTo(int32_t page);
    bool FirstPage() { return TurnTo(1); }
    bool NextPage() { return TurnTo(page_ + 1); }
    bool PreviousPage() { return TurnTo(page_ - 1); }
    bool LastPage() { return TurnTo(plan_.PageCount); }
    // Scrolls the page shown `step` pixels down (up below 0), held to 0..`limit`; a step down from
    // its bottom edge turns to the next page, shown from its top, one up from its top edge to the
    // previous page, shown from its bottom. True when the page turned.
    bool ScrollOrTurn(int32_t step, int32_t limit);
    // The Windows display's edges: a step that would pass the page's top or bottom edge first
    // shows the desk beyond it, and the next step turns the page. The page is `pageHeight` pixels
    // (the sheet with its shadow and margins) in a window `windowHeight` high, the bottom reached
    // at pageHeight - windowHeight - 1; the last page holds at its bottom, the first at its top.
    // True when the page turned.
    bool ScrollPastEdgeOrTurn(int32_t step, int32_t pageHeight, int32_t windowHeight);

    // A step of 1.25 times either way, bounded as the session's bounds say; nothing while no
    // match is shown. Each ends fitting to the width.
    void ZoomIn();
    void ZoomOut();
    // A zoom held within the bounds, no longer fitting to the width.
    void SetZoom(float zoom);
    // From now on the zoom fits the sheet to the room beside it, until the next zoom.
    void FitWidth()
    {
        fitWidth_ = true;
        fitPage_ = false;
    }
    // While fitting to the width: the zoom that shows `sheetPixels` (the sheet's width at zoom 1)
    // in `roomPixels`, held within the bounds.
    void FitTo(float roomPixels, float sheetPixels);
    // From now on the zoom fits the whole sheet, width and height, to the room, until the next zoom.
    void FitPage();
    bool FitsPage() const { return fitPage_; }
    // The zoom of the fit chosen (width, or the whole page) for a room and a sheet at zoom 1,
    // held within the bounds; nothing while neither is chosen.
    void FitTo(float roomWidth, float roomHeight, float sheetWidth, float sheetHeight);

    // Detail to summary and back; from the charts, back to the sheet they were opened from.
    void SwitchSheet();
    // The charts, or off again to the sheet they were opened from.
    void ToggleCharts();
    // One view chosen outright: the charts keep the sheet they will go back to.
    void ShowView(ViewKind kind);

private:
    // The page turned by a scroll: the next shown from its top, the previous from `bottom`.
    bool TurnDown();
    bool TurnUp(int32_t bottom);
    void Replan();
    static float Held(float zoom);

    ZoomBounds bounds_;
    std::unique_ptr<MatchData> match_ = NewMatch();
    bool shown_ = false;
    ViewKind sheet_ = ViewKind::Detail;
    bool charts_ = false;
    ViewPlan plan_;
    int32_t page_ = 1;
    float zoom_;
    bool fitWidth_ = false;
    bool fitPage_ = false;
    ScrollPosition scroll_;
    bool scrollResetPending_ = false;
};

}  // namespace stumpline
