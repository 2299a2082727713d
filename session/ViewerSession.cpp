#include "ViewerSession.h"

#include <algorithm>
#include <utility>

namespace stumpline {

ViewerSession::ViewerSession(ZoomBounds bounds, float zoom) : bounds_(bounds), zoom_(zoom) {}

void ViewerSession::ResetScroll()
{
    scroll_ = ScrollPosition{};
    scrollResetPending_ = false;
}

bool ViewerSession::Open(OpenedMatch& opened)
{
    if (!opened.Opened()) return false;
    match_ = std::move(opened.Match);
    shown_ = true;
    Replan();
    return true;
}

void ViewerSession::Close()
{
    shown_ = false;
}

// A plan without pages (a match with no ball bowled) stays on page 1.
bool ViewerSession::TurnTo(int32_t page)
{
    const int32_t next = std::clamp(page, 1, std::max(plan_.PageCount, 1));
    if (next == page_) return false;
    page_ = next;
    return true;
}

bool ViewerSession::ScrollOrTurn(int32_t step, int32_t limit)
{
    int32_t& y = scroll_.Y;
    limit = std::max(limit, 0);
    if (step > 0 && y >= limit) return TurnDown();
    if (step < 0 && y <= 0) return TurnUp(limit);
    y = std::clamp(y + step, 0, limit);
    return false;
}

// A sheet that fits the window has a bottom above its top: every step down turns, and every step
// up from the top turns to the previous page shown from that bottom.
bool ViewerSession::ScrollPastEdgeOrTurn(int32_t step, int32_t pageHeight, int32_t windowHeight)
{
    int32_t& y = scroll_.Y;
    const int32_t bottom = pageHeight - windowHeight - 1;
    const int32_t next = y + step;
    if (step < 0) {
        if (next >= 0 || page_ <= 1) {
            y = std::max(next, 0);
            return false;
        }
        if (y > 0) {
            y = next;  // the desk above the sheet's top
            return false;
        }
        return TurnUp(bottom);
    }
    if (next > pageHeight || y >= bottom) return TurnDown();
    // Only the last page is held at its bottom: before it, the desk below shows first.
    y = next + windowHeight > pageHeight && page_ == plan_.PageCount ? bottom : next;
    return false;
}

bool ViewerSession::TurnDown()
{
    if (!NextPage()) return false;
    scroll_.Y = 0;
    return true;
}

bool ViewerSession::TurnUp(int32_t bottom)
{
    if (!PreviousPage()) return false;
    scroll_.Y = bottom;
    return true;
}

void ViewerSession::ZoomIn()
{
    if (!shown_) return;
    fitWidth_ = fitPage_ = false;
    if (bounds_ == ZoomBounds::HeldWithin)
        zoom_ = Held(zoom_ * ZoomStep);
    else if (zoom_ <= LargestZoom)
        zoom_ = zoom_ * ZoomStep;
}

void ViewerSession::ZoomOut()
{
    if (!shown_) return;
    fitWidth_ = fitPage_ = false;
    if (bounds_ == ZoomBounds::HeldWithin)
        zoom_ = Held(zoom_ / ZoomStep);
    else if (zoom_ >= SmallestZoom)
        zoom_ = zoom_ / ZoomStep;
}

void ViewerSession::SetZoom(float zoom)
{
    fitWidth_ = fitPage_ = false;
    zoom_ = Held(zoom);
}

void ViewerSession::FitTo(float roomPixels, float sheetPixels)
{
    if (fitWidth_ && sheetPixels > 0) zoom_ = Held(roomPixels / sheetPixels);
}

void ViewerSession::FitPage()
{
    fitPage_ = true;
    fitWidth_ = false;
}

void ViewerSession::FitTo(float roomWidth, float roomHeight, float sheetWidth, float sheetHeight)
{
    if (fitWidth_) FitTo(roomWidth, sheetWidth);
    if (fitPage_ && sheetWidth > 0 && sheetHeight > 0)
        zoom_ = Held(std::min(roomWidth / sheetWidth, roomHeight / sheetHeight));
}

void ViewerSession::SwitchSheet()
{
    if (charts_)
        charts_ = false;
    else
        sheet_ = sheet_ == ViewKind::Summary ? ViewKind::Detail : ViewKind::Summary;
    Replan();
}

void ViewerSession::ToggleCharts()
{
    charts_ = !charts_;
    Replan();
}

void ViewerSession::ShowView(ViewKind kind)
{
    charts_ = kind == ViewKind::Charts;
    if (!charts_) sheet_ = kind;
    Replan();
}

// Every new plan starts on its first page at the top-left corner.
void ViewerSession::Replan()
{
    plan_ = BuildPagePlan(*match_, Kind());
    page_ = 1;
    scrollResetPending_ = true;
}

float ViewerSession::Held(float zoom)
{
    return std::clamp(zoom, SmallestZoom, LargestZoom);
}

}  // namespace stumpline
