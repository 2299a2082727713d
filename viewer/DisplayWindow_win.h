#pragma once
#include <windows.h>

#include <cstdint>

constexpr int32_t LastPaintedNone = -1000;

// Sent to the parent after every paint, so that it can tell the user the page, view and zoom shown.
constexpr UINT ViewShownMessage = WM_APP + 1;

// What the scroll bars were last set to: the document's extent, the window's and the position,
// across and down.
struct BarsShown {
    int32_t Width = -1, ClientWidth = -1, X = -1;
    int32_t Height = -1, ClientHeight = -1, Y = -1;
    bool operator==(const BarsShown&) const = default;
};

// The display window's own state; pixels are device pixels of the display. Where the view is
// scrolled to is the session's.
struct DisplayState {
    int32_t ClientWidth = 0;  // client size at the last paint, also the page step of scrolling
    int32_t ClientHeight = 0;
    int32_t DisplayDpiX = 0;
    int32_t DisplayDpiY = 0;
    int32_t DocWidth = 0;  // the sheet, its shadow and a margin, at the last paint
    int32_t DocHeight = 0;
    BarsShown Bars;
    // Wheel turns not yet a whole notch (fine-grained wheels send less than 120 at a time),
    // down and across.
    int32_t WheelRest = 0;
    int32_t TiltRest = 0;
    // The scroll and the client size the last scroll step repainted at, so a step that moves
    // nothing paints nothing.
    int32_t LastPaintedScrollX = LastPaintedNone;
    int32_t LastPaintedWidth = LastPaintedNone;
    int32_t LastPaintedScrollY = LastPaintedNone;
    int32_t LastPaintedHeight = LastPaintedNone;
};

// The state of a display window as its last paint and scroll left it (a window that is none, or
// not yet created, answers a fresh state).
const DisplayState& DisplayOf(HWND window);

// The white A4 sheet and its shadow in document pixels, for a display resolution and zoom.
struct SheetGeometry {
    int32_t SheetLeft, SheetTop, SheetRight, SheetBottom;
    int32_t ShadowLeft, ShadowTop, ShadowRight, ShadowBottom;
    int32_t DocWidth, DocHeight;
};

SheetGeometry ComputeSheetGeometry(int32_t dpiX, int32_t dpiY, float zoom);

// The window procedure of the class STUMPSHEET; the window is created with the session it shows
// (a stumpline::ViewerSession*) as its creation parameter.
extern "C" __declspec(dllexport) LRESULT CALLBACK DISPLAYPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
