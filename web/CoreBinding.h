#pragma once
#include <cstdint>

namespace stumpline {
class PageDevice;
class ViewerSession;
}

// The page's one way into the core: every call the page makes into the match, the plan, the
// composer and the workbook writers goes through the functions below (and their C exports in
// CoreBinding.cpp), so that the core can change shape behind them.

// Draws page `page` of the planned view on the device as on paper.
void ComposeOnDevice(stumpline::PageDevice& device, int32_t page);

// The session of the match shown, for the scoring page's figures of the players at the crease.
stumpline::ViewerSession& ShownSession();

extern "C" {

// Opens a match from the `length` bytes of a file the user chose, named `name` and last saved at
// `savedSeconds` (seconds since 1970). 1 when opened; 0 when refused, with the open match, its
// view and its plan left as they were and StumplineRefusal() saying why. A file larger than
// StumplineMaxFileBytes() comes with no bytes, never read, and is refused by its length as the
// core refuses such a file.
int32_t StumplineOpen(const char* name, const uint8_t* bytes, double length, double savedSeconds);

// The largest match file the core reads.
double StumplineMaxFileBytes();

// What the user is told about the last refused open, in the Windows program's words (UTF-8).
const char* StumplineRefusal();

// What the status bar says of the last open match beside its name (the super overs the sheet has
// no room for), as the Windows program's does; empty when nothing.
const char* StumplineOpenNote();

// The notices of the last open that the user is shown in a box (the length warning, nothing to show).
int32_t StumplineNoticeCount();
const char* StumplineNoticeCaption(int32_t notice);
const char* StumplineNoticeText(int32_t notice);

// The viewer's session of the page (ViewerSession): its rules turn the pages, zoom and switch the
// views; the page only draws what it says.

// Plans view 0 (detail), 1 (summary) or 2 (charts) of the open match from its first page; gives
// its page count. The charts keep the sheet they were chosen from.
int32_t StumplineSetView(int32_t view);
// The view shown, numbered as above; 1 when a match is shown.
int32_t StumplineView();
int32_t StumplineShown();
// The page shown and the pages of the view.
int32_t StumplinePage();
int32_t StumplinePageCount();
// Turns to `page`, held to the view's pages: 1 when the page shown changed.
int32_t StumplineTurnTo(int32_t page);
// The zoom (1 is the sheet at the screen's size), held to 25-400 %: a step of 1.25 times in
// (steps > 0) or out, or one zoom outright; either ends fitting to the width.
double StumplineZoom();
void StumplineZoomBy(int32_t steps);
void StumplineSetZoom(double zoom);
// From now on the zoom fits the sheet to the width beside it, until the next zoom; 1 while so.
void StumplineFitWidth();
int32_t StumplineFitsWidth();
// While fitting: the zoom that shows the sheet, at `dpi` for zoom 1, in `roomPixels`.
void StumplineFitTo(double roomPixels, int32_t dpi);

// The match's title as the page headers show it (UTF-8).
const char* StumplineTitle();

// Writes the open match as an XLSX (kind 1) or Excel 2.x (kind 0) workbook, with the creation time
// the command line gives it; the size of the workbook, or -1 with StumplineWorkbookFailure().
int32_t StumplineWriteWorkbook(int32_t kind);
const uint8_t* StumplineWorkbookBytes();
const char* StumplineWorkbookFailure();

// The A4 sheet in device pixels at `dpi`, as the PNG's; and where the device origin lies on it (the
// printable area's corner), in pixels from its top-left corner.
int32_t StumplineSheetWidth(int32_t dpi);
int32_t StumplineSheetHeight(int32_t dpi);
double StumplineOriginX(int32_t dpi);
double StumplineOriginY(int32_t dpi);

// The figures page `page` of the view shows, for the text in place of the drawing: lines of
// tab-separated cells as FigureLines (PageFigures.h) gives them (UTF-8).
const char* StumplinePageFigures(int32_t page);

// A scroll of the page shown from `y` by `step` pixels, held to 0..`limit`; a step past the page's
// bottom or top edge turns the page as the session's ScrollOrTurn does. 1 when the page turned;
// StumplineScrollY() is where the page is now scrolled to.
int32_t StumplineScrollOrTurn(int32_t y, int32_t step, int32_t limit);
int32_t StumplineScrollY();

// The matches of the zip archive the page wrote at `path` in the module's files, as the command line
// lists them (members named .json or .pdb, in the directory's order): their count, or -1 with
// StumplineRefusal() saying why. The archive stays there, to open its matches from.
int32_t StumplineListArchive(const char* path);
// The member's name as the archive stores it, folders and all.
const char* StumplineArchiveMatchName(int32_t match);
// Opens match `match` of the archive listed last as StumplineOpen opens a file, read within the
// bounds the command line reads a member in (the size it declares, at most the largest match file;
// its data no other member's).
int32_t StumplineOpenArchiveMatch(int32_t match, double savedSeconds);

// Every call page `page` makes on a recording device at `dpi`, one described call a line (UTF-8).
const char* StumplineRecordPage(int32_t page, int32_t dpi);
}
