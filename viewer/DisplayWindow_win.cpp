#include "DisplayWindow_win.h"

#include <algorithm>

#include <stumpline/ComposePage.h>
#include "GdiDevice_win.h"
#include "Numbers.h"
#include <stumpline/Paper.h>
#include "SelectedObject_win.h"
#include "ViewerSession.h"

using namespace stumpline;

namespace {

// What one display window keeps, from its creation to its end: the session it shows (the
// shell's) and its own state.
struct DisplayWindowData {
    ViewerSession* Session;
    DisplayState State;
};

DisplayWindowData* DataOf(HWND window)
{
    return reinterpret_cast<DisplayWindowData*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

DisplayState& Display(HWND window)
{
    return DataOf(window)->State;
}

constexpr COLORREF DeskColour = RGB(100, 180, 240);
constexpr COLORREF ShadowColour = RGB(90, 90, 90);
constexpr COLORREF SheetColour = RGB(255, 255, 255);
constexpr COLORREF OutlineColour = RGB(0, 0, 0);
constexpr COLORREF EmptyColour = RGB(128, 128, 128);
// The window's sums are in 32-bit floats.
constexpr float MillimetresPerInch = static_cast<float>(Paper::MillimetresPerInch);

// A rectangle with a one-pixel outline, in window coordinates.
void DrawBox(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, COLORREF outline, COLORREF fill)
{
    SelectedObject pen(dc, CreatePen(PS_SOLID, 1, outline));
    SelectedObject brush(dc, CreateSolidBrush(fill));
    Rectangle(dc, left, top, right, bottom);
}

void DrawFilled(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, COLORREF colour)
{
    DrawBox(dc, left, top, right, bottom, colour, colour);
}

void SetScrollBar(HWND window, int bar, UINT mask, int32_t maximum, int32_t page, int32_t position)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = mask;
    info.nMin = 0;
    info.nMax = maximum;
    info.nPage = static_cast<UINT>(page);
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
}

void ForgetLastPaint(DisplayState& display)
{
    display.LastPaintedScrollX = display.LastPaintedWidth = LastPaintedNone;
    display.LastPaintedScrollY = display.LastPaintedHeight = LastPaintedNone;
}

void PaintEmptyState(HWND window, HDC dc)
{
    const UINT mask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    SetScrollBar(window, SB_VERT, mask, 0, 0, 0);
    SetScrollBar(window, SB_HORZ, mask, 0, 0, 0);
    ForgetLastPaint(Display(window));
    Display(window).Bars = BarsShown{};
    DrawFilled(dc, 0, 0, Display(window).ClientWidth, Display(window).ClientHeight, EmptyColour);
}

// The first paint after a page plan starts at the top-left corner.
void ResetScrolling(ViewerSession& session, DisplayState& display)
{
    session.ResetScroll();
    ForgetLastPaint(display);
}

// An offset held to where the bar's thumb can go.
int32_t WithinBar(int32_t scroll, int32_t document, int32_t client)
{
    return std::clamp(scroll, 0, std::max(0, document - client - 1));
}

// A zoom or a new window size keeps the offsets where they still show some of the sheet, and
// brings them back within the bars where not.
void KeepWithinBars(ViewerSession& session, const DisplayState& d, int32_t oldWidth, int32_t oldHeight)
{
    if (oldWidth == d.DocWidth - d.ClientWidth && oldHeight == d.DocHeight - d.ClientHeight) return;
    ScrollPosition& scroll = session.Scroll();
    if (scroll.X > d.DocWidth - d.ClientWidth - 1) scroll.X = WithinBar(scroll.X, d.DocWidth, d.ClientWidth);
    if (scroll.Y > d.DocHeight - d.ClientHeight - 1) scroll.Y = WithinBar(scroll.Y, d.DocHeight, d.ClientHeight);
}

// Every paint sizes the bars from the sheet at the zoom shown and the window's size now; bars
// that would stay as they are are not set again, as each setting redraws them.
void SizeBars(HWND window, ScrollPosition scroll)
{
    const UINT mask = SIF_ALL | SIF_DISABLENOSCROLL;
    DisplayState& d = Display(window);
    const BarsShown bars{d.DocWidth, d.ClientWidth, WithinBar(scroll.X, d.DocWidth, d.ClientWidth),
                         d.DocHeight, d.ClientHeight, WithinBar(scroll.Y, d.DocHeight, d.ClientHeight)};
    if (bars == d.Bars) return;
    d.Bars = bars;
    SetScrollBar(window, SB_HORZ, mask, bars.Width, bars.ClientWidth, bars.X);
    SetScrollBar(window, SB_VERT, mask, bars.Height, bars.ClientHeight, bars.Y);
}

// While the session fits the sheet to the window, the room is the client area less the desk's
// margins and the shadow.
void FitZoom(ViewerSession& session, const DisplayState& display)
{
    const SheetGeometry actual = ComputeSheetGeometry(display.DisplayDpiX, display.DisplayDpiY, 1.0f);
    const auto margin = static_cast<float>(actual.DocWidth - (actual.SheetRight - actual.SheetLeft) + 1);
    session.FitTo(static_cast<float>(display.ClientWidth) - margin, static_cast<float>(display.ClientHeight) - margin,
                  static_cast<float>(actual.SheetRight - actual.SheetLeft),
                  static_cast<float>(actual.SheetBottom - actual.SheetTop));
}

// Desk around the sheet, the shadow and the white sheet; document pixels shifted by the scroll.
void PaintSheet(HDC dc, const SheetGeometry& g, ScrollPosition scroll, const DisplayState& display)
{
    const int32_t sx = scroll.X;
    const int32_t sy = scroll.Y;
    const int32_t width = display.ClientWidth;
    const int32_t height = display.ClientHeight;
    DrawFilled(dc, 0, 0, width, g.SheetTop - sy, DeskColour);
    DrawFilled(dc, 0, g.SheetTop - sy, g.SheetLeft - sx, height, DeskColour);
    DrawFilled(dc, g.SheetRight - sx, g.SheetTop - sy, width, height, DeskColour);
    DrawFilled(dc, g.SheetLeft - sx, g.SheetBottom - sy, width, height, DeskColour);
    DrawFilled(dc, g.SheetRight - sx, g.ShadowTop - sy, g.ShadowRight - sx, g.ShadowBottom - sy, ShadowColour);
    DrawFilled(dc, g.ShadowLeft - sx, g.SheetBottom - sy, g.ShadowRight - sx, g.ShadowBottom - sy, ShadowColour);
    DrawBox(dc, g.SheetLeft - sx, g.SheetTop - sy, g.SheetRight - sx, g.SheetBottom - sy, OutlineColour, SheetColour);
}

void PaintDisplay(HWND window, ViewerSession& session)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (dc == nullptr) {
        ValidateRect(window, nullptr);  // else the box's own message loop asks for this paint again
        MessageBoxW(nullptr, L"BeginPaint in DisplayProc", L"Windows 32 API error", MB_OK);
    }

    DisplayState& display = Display(window);
    const int32_t oldWidth = display.DocWidth - display.ClientWidth;
    const int32_t oldHeight = display.DocHeight - display.ClientHeight;
    RECT client = {};
    GetClientRect(window, &client);
    display.ClientWidth = client.right;
    display.ClientHeight = client.bottom;
    display.DisplayDpiX = GetDeviceCaps(dc, LOGPIXELSX);
    display.DisplayDpiY = GetDeviceCaps(dc, LOGPIXELSY);
    if (session.Shown()) FitZoom(session, display);
    SheetGeometry geometry = ComputeSheetGeometry(display.DisplayDpiX, display.DisplayDpiY, session.Zoom());
    display.DocWidth = geometry.DocWidth;
    display.DocHeight = geometry.DocHeight;

    if (!session.Shown()) {
        PaintEmptyState(window, dc);
        EndPaint(window, &paint);
        SendMessageW(GetParent(window), ViewShownMessage, 0, 0);
        return;
    }
    if (session.ScrollResetPending())
        ResetScrolling(session, display);
    else
        KeepWithinBars(session, display, oldWidth, oldHeight);
    const ScrollPosition scroll = session.Scroll();
    SizeBars(window, scroll);
    PaintSheet(dc, geometry, scroll, display);
    GdiDevice device(dc);
    ComposePage(session.Match(), session.Plan(), session.Page(), device, session.Zoom(), scroll.X - 5, scroll.Y - 5);
    EndPaint(window, &paint);
    SendMessageW(GetParent(window), ViewShownMessage, 0, 0);
}

// The keys scroll by sending the scroll bars' own codes to the window itself.
void ScrollBy(HWND window, UINT message, int code)
{
    SendMessageW(window, message, static_cast<WPARAM>(code), 0);
}

// The View menu's zoom steps, which the session takes only while a match is shown.
void Zoom(HWND window, ViewerSession& session, bool in)
{
    if (!session.Shown()) return;
    in ? session.ZoomIn() : session.ZoomOut();
    InvalidateRect(window, nullptr, TRUE);
}

// Ctrl and the plus or minus key, on the main keyboard or the number pad, zoom as the View menu.
bool ZoomKey(WPARAM key)
{
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0) return false;
    const WORD code = LOWORD(key);
    return code == VK_OEM_PLUS || code == VK_ADD || code == VK_OEM_MINUS || code == VK_SUBTRACT;
}

// Ctrl with Home and End goes to the start of the first page and the foot of the last, as in any
// document; with Page Up and Page Down to the page before and after, at the same offsets.
bool TurnKey(HWND window, ViewerSession& session, WPARAM key)
{
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0 || !session.Shown()) return false;
    switch (LOWORD(key)) {
    case VK_HOME:
        session.FirstPage();
        session.Scroll() = ScrollPosition{};
        break;
    case VK_END:
        session.LastPage();
        session.Scroll() = ScrollPosition{0, std::max(0, Display(window).DocHeight - Display(window).ClientHeight - 1)};
        break;
    case VK_PRIOR: session.PreviousPage(); break;
    case VK_NEXT: session.NextPage(); break;
    default: return false;
    }
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

void HandleKey(HWND window, ViewerSession& session, WPARAM key)
{
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (ZoomKey(key)) {
        Zoom(window, session, LOWORD(key) == VK_OEM_PLUS || LOWORD(key) == VK_ADD);
        return;
    }
    if (TurnKey(window, session, key)) return;
    switch (LOWORD(key)) {
    case VK_HOME:
        ScrollBy(window, WM_VSCROLL, SB_TOP);
        ScrollBy(window, WM_HSCROLL, SB_LEFT);
        break;
    case VK_END:
        ScrollBy(window, WM_VSCROLL, SB_BOTTOM);
        ScrollBy(window, WM_HSCROLL, SB_RIGHT);
        break;
    case VK_RIGHT: ScrollBy(window, WM_HSCROLL, control ? SB_PAGERIGHT : SB_LINERIGHT); break;
    case VK_LEFT: ScrollBy(window, WM_HSCROLL, control ? SB_PAGELEFT : SB_LINELEFT); break;
    case VK_DOWN: ScrollBy(window, WM_VSCROLL, SB_LINEDOWN); break;
    case VK_UP: ScrollBy(window, WM_VSCROLL, SB_LINEUP); break;
    case VK_NEXT: ScrollBy(window, WM_VSCROLL, SB_PAGEDOWN); break;
    case VK_PRIOR: ScrollBy(window, WM_VSCROLL, SB_PAGEUP); break;
    default: break;
    }
}

struct ScrollStep {
    bool moves;
    int32_t step;
};

// Ten millimetres at the zoom.
int32_t LineStep(int32_t dpi, float zoom)
{
    return RoundHalfEven(static_cast<float>(dpi * 10) / MillimetresPerInch * zoom);
}

// Thumb tracking and end-scroll move nothing and repaint nothing.
ScrollStep StepFor(WPARAM wParam, int32_t current, int32_t extent, int32_t dpi, float zoom, int32_t limit)
{
    switch (LOWORD(wParam)) {
    case SB_LINEUP: return {true, -LineStep(dpi, zoom)};
    case SB_LINEDOWN: return {true, LineStep(dpi, zoom)};
    case SB_PAGEUP: return {true, -extent};
    case SB_PAGEDOWN: return {true, extent};
    case SB_THUMBPOSITION: return {true, static_cast<int32_t>(HIWORD(wParam)) - current};
    case SB_TOP: return {true, -current};
    case SB_BOTTOM: return {true, limit - current};
    default: return {false, 0};
    }
}

// Repaints only when the view moved, the window changed size, or the page turned.
void RepaintIfChanged(HWND window, int32_t scroll, int32_t extent, int32_t& lastScroll, int32_t& lastExtent,
                      bool turned)
{
    if (scroll == lastScroll && extent == lastExtent && !turned) return;
    InvalidateRect(window, nullptr, TRUE);
    lastScroll = scroll;
    lastExtent = extent;
}

void SetScrollPosition(HWND window, int bar, int32_t position)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
}

// No page turning sideways; when the window is wider than the document the last test wins and
// the sheet sits at the window's right edge.
void ScrollHorizontally(HWND window, ViewerSession& session, WPARAM wParam)
{
    DisplayState& display = Display(window);
    const int32_t limit = display.DocWidth - display.ClientWidth - 1;
    int32_t& x = session.Scroll().X;
    ScrollStep s = StepFor(wParam, x, display.ClientWidth, display.DisplayDpiX, session.Zoom(), limit);
    if (!s.moves) return;
    x += s.step;
    if (x < 0) x = 0;
    if (x > limit) x = limit;
    SetScrollPosition(window, SB_HORZ, x);
    RepaintIfChanged(window, x, display.ClientWidth, display.LastPaintedScrollX, display.LastPaintedWidth, false);
}

void ScrollVertically(HWND window, ViewerSession& session, WPARAM wParam)
{
    DisplayState& display = Display(window);
    const int32_t limit = display.DocHeight - display.ClientHeight - 1;
    ScrollStep s =
        StepFor(wParam, session.Scroll().Y, display.ClientHeight, display.DisplayDpiY, session.Zoom(), limit);
    if (!s.moves) return;
    const bool turned = session.ScrollPastEdgeOrTurn(s.step, display.DocHeight, display.ClientHeight);
    SetScrollPosition(window, SB_VERT, session.Scroll().Y);
    RepaintIfChanged(window, session.Scroll().Y, display.ClientHeight, display.LastPaintedScrollY,
                     display.LastPaintedHeight, turned);
}

// Whole notches of the wheel in `delta`, the rest kept for the next turn.
int Notches(int delta, int32_t& rest)
{
    rest += delta;
    const int notches = rest / WHEEL_DELTA;
    rest -= notches * WHEEL_DELTA;
    return notches;
}

// Each notch scrolls the lines the user set in Windows, as the arrow keys scroll a line; a
// setting of a page at a time scrolls a page.
void ScrollNotches(HWND window, UINT message, int notches, int lineUp, int lineDown, int pageUp, int pageDown)
{
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const bool pages = lines == WHEEL_PAGESCROLL;
    const int code = notches > 0 ? (pages ? pageUp : lineUp) : (pages ? pageDown : lineDown);
    const int steps = (notches > 0 ? notches : -notches) * (pages ? 1 : static_cast<int>(lines));
    for (int k = 0; k < steps; ++k) ScrollBy(window, message, code);
}

// The wheel scrolls the page down and up, with Shift across; with Ctrl it zooms a View menu
// step a notch. A turn away from the user (a positive delta) goes up, or zooms in.
void HandleWheel(HWND window, ViewerSession& session, WPARAM wParam)
{
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    const WORD keys = GET_KEYSTATE_WPARAM(wParam);
    if ((keys & MK_CONTROL) != 0) {
        const int notches = Notches(delta, Display(window).WheelRest);
        for (int k = 0; k < (notches > 0 ? notches : -notches); ++k) Zoom(window, session, notches > 0);
        return;
    }
    if ((keys & MK_SHIFT) != 0) {
        ScrollNotches(window, WM_HSCROLL, Notches(delta, Display(window).TiltRest), SB_LINELEFT, SB_LINERIGHT,
                      SB_PAGELEFT, SB_PAGERIGHT);
        return;
    }
    ScrollNotches(window, WM_VSCROLL, Notches(delta, Display(window).WheelRest), SB_LINEUP, SB_LINEDOWN, SB_PAGEUP,
                  SB_PAGEDOWN);
}

// A tilt to the right (a positive delta) scrolls right.
void HandleTilt(HWND window, WPARAM wParam)
{
    ScrollNotches(window, WM_HSCROLL, -Notches(GET_WHEEL_DELTA_WPARAM(wParam), Display(window).TiltRest), SB_LINELEFT,
                  SB_LINERIGHT, SB_PAGELEFT, SB_PAGERIGHT);
}

}  // namespace

SheetGeometry ComputeSheetGeometry(int32_t dpiX, int32_t dpiY, float zoom)
{
    SheetGeometry g;
    g.SheetLeft = 5;
    g.SheetTop = 5;
    g.SheetRight = RoundHalfEven(static_cast<float>(dpiX * Paper::WidthMm) / MillimetresPerInch * zoom + 5);
    g.SheetBottom = RoundHalfEven(static_cast<float>(dpiY * Paper::HeightMm) / MillimetresPerInch * zoom + 5);
    g.ShadowLeft = g.SheetLeft + 5;
    g.ShadowTop = g.SheetTop + 5;
    g.ShadowRight = g.SheetRight + 5;
    g.ShadowBottom = g.SheetBottom + 5;
    g.DocWidth = g.ShadowRight + 5;
    g.DocHeight = g.ShadowBottom + 5;
    return g;
}

extern "C" __declspec(dllexport) LRESULT CALLBACK DISPLAYPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* data = new DisplayWindowData{static_cast<ViewerSession*>(creation->lpCreateParams), {}};
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
    }
    DisplayWindowData* data = DataOf(window);
    if (data == nullptr || data->Session == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    ViewerSession* session = data->Session;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete data;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT: PaintDisplay(window, *session); return 0;
    case WM_ERASEBKGND: return 0;
    case WM_SETFOCUS: SetFocus(window); return 0;
    case WM_KEYDOWN: HandleKey(window, *session, wParam); return 0;
    case WM_HSCROLL: ScrollHorizontally(window, *session, wParam); return 0;
    case WM_VSCROLL: ScrollVertically(window, *session, wParam); return 0;
    case WM_MOUSEWHEEL: HandleWheel(window, *session, wParam); return 0;
    case WM_MOUSEHWHEEL: HandleTilt(window, wParam); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

const DisplayState& DisplayOf(HWND window)
{
    static const DisplayState none;
    const DisplayWindowData* data = DataOf(window);
    return data != nullptr ? data->State : none;
}
