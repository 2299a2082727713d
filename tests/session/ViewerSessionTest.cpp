/*
 * Drives a ViewerSession through paging, scrolling, zooming, view changes, opening and closing,
 * with page and window sizes given as plain numbers. Most tests start from SessionShowing, which
 * reads a sample and hands the result to Open, then call the session and read its state back. In
 * the tables of steps one session runs through all the rows, so each row starts where the one
 * before left it and their order matters. Expected page counts come from the session or from
 * BuildPagePlan, so they follow the sample's own plan.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "OpenMatchFile.h"
#include "ViewerSession.h"

using namespace stumpline;

namespace {

// FourInnings is built from this string, so the two must keep their order: globals in one source
// file are initialised from top to bottom.
const std::string Samples = STUMPLINE_SAMPLES_DIR;
const std::string FourInnings = Samples + "/test-1249875.pdb";

// A session of the Windows program's (zoom 1.25, bounds tested before the step) showing `path`.
ViewerSession SessionShowing(const std::string& path, ZoomBounds bounds = ZoomBounds::TestedBeforeStep)
{
    ViewerSession session(bounds, 1.25f);
    OpenedMatch opened = OpenMatchFile(path);
    // An EXPECT, since a function that returns a value cannot hold a fatal ASSERT. After a failed
    // open the caller still gets a session, but one that shows no match.
    EXPECT_TRUE(session.Open(opened)) << path;
    return session;
}

// The name promises JSON but the bytes are plain prose, so the open is refused for its content
// without needing a file on disk.
OpenedMatch RefusedOpen()
{
    const std::string text = "Not a score-book at all";
    return OpenMatchBytes("notes.json", std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<std::string> CorpusAndSamples()
{
    std::vector<std::string> paths;
    for (const std::string& folder : {Samples, std::string(STUMPLINE_CORPUS_DIR)}) {
        // An unset corpus folder is passed over, because the directory iterator throws on a path
        // that does not exist.
        if (folder.empty()) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            // The extension is matched by exact case, and the paths keep the order the file system
            // gives, which is not fixed.
            if (extension == ".pdb" || extension == ".json") paths.push_back(entry.path().string());
        }
    }
    return paths;
}

}  // namespace

TEST(ViewerSession, PagingStopsAtBothEnds)
{
    ViewerSession session = SessionShowing(FourInnings);
    const int32_t last = session.PageCount();
    // With at least 4 pages, page 2, the last page and the one before it are all different, so no
    // row can pass by landing on the wrong one.
    ASSERT_GE(last, 4);
    const struct {
        const char* what;
        bool (ViewerSession::*turn)();
        bool turned;
        int32_t page;
    } steps[] = {
        {"previous on the first", &ViewerSession::PreviousPage, false, 1},
        {"next", &ViewerSession::NextPage, true, 2},
        {"last", &ViewerSession::LastPage, true, last},
        {"next on the last", &ViewerSession::NextPage, false, last},
        {"last on the last", &ViewerSession::LastPage, false, last},
        {"previous", &ViewerSession::PreviousPage, true, last - 1},
        {"first", &ViewerSession::FirstPage, true, 1},
        {"first on the first", &ViewerSession::FirstPage, false, 1},
    };
    for (const auto& step : steps) {
        // The result tells whether the page changed, not whether the request made sense: asking
        // for the last page while on it gives false.
        EXPECT_EQ((session.*step.turn)(), step.turned) << step.what;
        EXPECT_EQ(session.Page(), step.page) << step.what;
    }
    // A page out of range is brought to the nearest end. Page 0 becomes 1, already shown, so
    // nothing turned; last + 5 becomes the last page, which is a turn.
    EXPECT_FALSE(session.TurnTo(0));
    EXPECT_EQ(session.Page(), 1);
    EXPECT_TRUE(session.TurnTo(last + 5));
    EXPECT_EQ(session.Page(), last);
}

TEST(ViewerSession, ScrollingPastAnEdgeTurnsThePage)
{
    ViewerSession session = SessionShowing(FourInnings);
    const int32_t last = session.PageCount();
    // The greatest scroll offset, with the page's bottom at the window's bottom.
    constexpr int32_t Limit = 500;
    // A step that reaches an edge stops there, and only a further step turns. From 40, a step of
    // 600 would give 640 and is held at 500; the next 40 turns to page 2 at offset 0. Going up
    // from there lands on page 1 at 500, so reading continues from the edge just left.
    const struct {
        const char* what;
        int32_t step;
        bool turned;
        int32_t page;
        int32_t y;
    } steps[] = {
        {"up at the first page's top", -40, false, 1, 0},
        {"down", 40, false, 1, 40},
        {"down, held to the bottom", 600, false, 1, Limit},
        {"down from the bottom", 40, true, 2, 0},
        {"up from the top", -40, true, 1, Limit},
        {"up", -100, false, 1, Limit - 100},
        {"up, held to the top", -1000, false, 1, 0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(session.ScrollOrTurn(step.step, Limit), step.turned) << step.what;
        EXPECT_EQ(session.Page(), step.page) << step.what;
        EXPECT_EQ(session.Scroll().Y, step.y) << step.what;
    }
    session.LastPage();
    // Scroll() gives access to the session's own offset, so the test can place the page at its
    // bottom directly.
    session.Scroll().Y = Limit;
    EXPECT_FALSE(session.ScrollOrTurn(40, Limit));
    EXPECT_EQ(session.Page(), last);
    EXPECT_EQ(session.Scroll().Y, Limit);
}

// The Windows display's page of 1418 pixels in a window 1000 high: its bottom is at 417.
TEST(ViewerSession, ScrollingPastAnEdgeShowsTheDeskBeforeTheTurn)
{
    ViewerSession session = SessionShowing(FourInnings);
    const int32_t last = session.PageCount();
    constexpr int32_t Page = 1418, Window = 1000, Bottom = Page - Window - 1;
    // The turn depends on the offset before the step. From 300, a step of 300 goes past 417 to 600
    // without turning, and the next step down turns because 600 is already beyond the bottom.
    // Upwards, 17 - 47 gives -30, above the sheet, and the step after that turns back. The first
    // page has nothing before it, so 417 - 1000 is held at 0.
    const struct {
        const char* what;
        int32_t step;
        bool turned;
        int32_t page;
        int32_t y;
    } steps[] = {
        {"up at the first page's top", -47, false, 1, 0},
        {"down", 300, false, 1, 300},
        {"down to the desk below the sheet", 300, false, 1, 600},
        {"down from the desk", 47, true, 2, 0},
        {"down a window", Window, false, 2, Window},
        {"down past the page", 500, true, 3, 0},
        {"up from the top", -47, true, 2, Bottom},
        {"up", -400, false, 2, Bottom - 400},
        {"up to the desk above the sheet", -47, false, 2, Bottom - 447},
        {"up from the desk", -47, true, 1, Bottom},
        {"up near the top, held on the first page", -Window, false, 1, 0},
        {"no step at the top", 0, false, 1, 0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(session.ScrollPastEdgeOrTurn(step.step, Page, Window), step.turned) << step.what;
        EXPECT_EQ(session.Page(), step.page) << step.what;
        EXPECT_EQ(session.Scroll().Y, step.y) << step.what;
    }
    session.LastPage();
    // On the last page there is nothing to turn to, so the desk below is not shown either: 407 +
    // 47 would be 454 and is held at 417.
    session.Scroll().Y = Bottom - 10;
    EXPECT_FALSE(session.ScrollPastEdgeOrTurn(47, Page, Window));
    EXPECT_EQ(session.Scroll().Y, Bottom) << "the last page is held at its bottom";
    EXPECT_FALSE(session.ScrollPastEdgeOrTurn(47, Page, Window));
    EXPECT_EQ(session.Page(), last);
    EXPECT_EQ(session.Scroll().Y, Bottom);
}

// A sheet that fits the window turns on every step, and comes back from above its top.
TEST(ViewerSession, ASheetThatFitsTheWindowTurnsOnEveryStep)
{
    ViewerSession session = SessionShowing(FourInnings);
    // Bottom is 600 - 1000 - 1 = -401, below zero because the sheet is shorter than the window.
    // Offset 0 is thus already past the bottom for a step down and at the top for a step up, so
    // both turn at once.
    constexpr int32_t Page = 600, Window = 1000, Bottom = Page - Window - 1;
    EXPECT_TRUE(session.ScrollPastEdgeOrTurn(47, Page, Window));
    EXPECT_EQ(session.Page(), 2);
    EXPECT_EQ(session.Scroll().Y, 0);
    EXPECT_TRUE(session.ScrollPastEdgeOrTurn(-47, Page, Window));
    EXPECT_EQ(session.Page(), 1);
    EXPECT_EQ(session.Scroll().Y, Bottom);
}
// Over every match: each view's plan is the planner's, and next page walks it to its last page.
TEST(ViewerSession, EveryViewOfEveryMatchTurnsThroughItsPlan)
{
    const std::vector<std::string> paths = CorpusAndSamples();
    // Guards against a wrong folder: with few or no files found, the loop below would pass without
    // testing much.
    ASSERT_GT(paths.size(), 19u);
    for (const std::string& path : paths) {
        ViewerSession session(ZoomBounds::HeldWithin, 1.0f);
        OpenedMatch opened = OpenMatchFile(path);
        if (!opened.Opened()) continue;  // refusals are the open's to test
        ASSERT_TRUE(session.Open(opened));
        for (ViewKind kind : {ViewKind::Detail, ViewKind::Summary, ViewKind::Charts}) {
            // The three views share one session, so the page left at the end of one view must go
            // back to 1 when the next is shown.
            session.ShowView(kind);
            SCOPED_TRACE(path + " view " + std::to_string(static_cast<int>(kind)));
            EXPECT_EQ(session.PageCount(), BuildPagePlan(session.Match(), kind).PageCount);
            EXPECT_EQ(session.Page(), 1);
            int32_t turns = 0;
            while (session.NextPage()) ++turns;
            // NextPage gives false on the last page, which ends the loop; a view of one page makes
            // no turns.
            EXPECT_EQ(turns, session.PageCount() - 1);
            EXPECT_EQ(session.Page(), session.PageCount());
        }
    }
}

// The Windows program tests the bound before each step; the page holds the zoom within 25-400 %.
TEST(ViewerSession, ZoomStepsAndBounds)
{
    // A step in multiplies by 1.25 and a step out by 0.8. Tested before the step, 3.8146973 is
    // still under 4, so it goes on to 4.7683716, where the next step is refused. Held within, the
    // same step is cut to 4.0. Outwards, 0.262144 goes to 0.2097152 in the first case and to 0.25
    // in the second. The last value is repeated to show that one more step changes nothing.
    const struct {
        const char* what;
        ZoomBounds bounds;
        float start;
        bool in;
        std::vector<float> zooms;
    } cases[] = {
        {"tested, in", ZoomBounds::TestedBeforeStep, 1.25f, true,
         {1.5625f, 1.953125f, 2.44140625f, 3.0517578f, 3.8146973f, 4.7683716f, 4.7683716f}},
        {"tested, out", ZoomBounds::TestedBeforeStep, 1.0f, false,
         {0.8f, 0.64f, 0.512f, 0.4096f, 0.32768f, 0.262144f, 0.2097152f, 0.2097152f}},
        {"held, in", ZoomBounds::HeldWithin, 1.0f, true,
         {1.25f, 1.5625f, 1.953125f, 2.44140625f, 3.0517578f, 3.8146973f, 4.0f, 4.0f}},
        {"held, out", ZoomBounds::HeldWithin, 1.0f, false,
         {0.8f, 0.64f, 0.512f, 0.4096f, 0.32768f, 0.262144f, 0.25f, 0.25f}},
    };
    for (const auto& c : cases) {
        ViewerSession session = SessionShowing(FourInnings, c.bounds);
        session.SetZoom(c.start);
        for (float zoom : c.zooms) {
            c.in ? session.ZoomIn() : session.ZoomOut();
            // Compared within a few units of float rounding, since each step multiplies an already
            // rounded value.
            EXPECT_FLOAT_EQ(session.Zoom(), zoom) << c.what;
        }
    }
}

TEST(ViewerSession, ZoomIsHeldWhileNoMatchIsShown)
{
    ViewerSession session(ZoomBounds::TestedBeforeStep, 1.25f);
    // No match has been opened yet, so the step is ignored; after Close the same holds for a step
    // out, and the zoom reached before is kept.
    session.ZoomIn();
    EXPECT_EQ(session.Zoom(), 1.25f);
    OpenedMatch opened = OpenMatchFile(FourInnings);
    ASSERT_TRUE(session.Open(opened));
    session.ZoomIn();
    EXPECT_EQ(session.Zoom(), 1.5625f);
    session.Close();
    session.ZoomOut();
    EXPECT_EQ(session.Zoom(), 1.5625f);
}

TEST(ViewerSession, SetZoomIsHeldWithinTheBounds)
{
    // Even in a session that lets steps overshoot to about 4.77, a zoom set outright is cut to
    // 0.25 to 4. It also takes effect with no match open, unlike a step.
    ViewerSession session(ZoomBounds::TestedBeforeStep, 1.25f);
    for (auto [asked, held] : {std::pair{1.5f, 1.5f}, {9.0f, 4.0f}, {0.1f, 0.25f}, {1.0f, 1.0f}}) {
        session.SetZoom(asked);
        EXPECT_EQ(session.Zoom(), held) << asked;
    }
}

// Fit width follows the room until the next zoom: a step goes on from the fitted zoom.
TEST(ViewerSession, FitWidthFollowsTheRoomUntilTheNextZoom)
{
    ViewerSession session = SessionShowing(FourInnings, ZoomBounds::HeldWithin);
    // The room's width comes first, then the sheet's width at zoom 1. Until FitWidth is chosen the
    // call leaves the zoom alone.
    session.FitTo(1588, 794);
    EXPECT_EQ(session.Zoom(), 1.25f);  // not fitting yet
    session.FitWidth();
    // The zoom is room over sheet, held within the bounds: 1588 / 794 = 2 and 397 / 794 = 0.5,
    // while 99999 would give about 126 and is cut to 4, and 10 would give about 0.013 and is
    // raised to 0.25.
    for (auto [room, zoom] : {std::pair{1588.0f, 2.0f}, {397.0f, 0.5f}, {99999.0f, 4.0f}, {10.0f, 0.25f}}) {
        session.FitTo(room, 794);
        EXPECT_FLOAT_EQ(session.Zoom(), zoom) << room;
        EXPECT_TRUE(session.FitsWidth());
    }
    session.FitTo(1588, 794);
    // The step starts from the fitted 2.0, giving 2.5, and ends the fitting. A later room of 397
    // would otherwise bring the zoom to 0.5.
    session.ZoomIn();
    EXPECT_FALSE(session.FitsWidth());
    EXPECT_FLOAT_EQ(session.Zoom(), 2.5f);
    session.FitTo(397, 794);
    EXPECT_FLOAT_EQ(session.Zoom(), 2.5f);
    session.FitWidth();
    session.FitTo(397, 794);
    // Setting a zoom outright ends the fitting as a step does: the room of 1588 that follows would
    // otherwise give 2.0.
    session.SetZoom(1.0f);
    EXPECT_FALSE(session.FitsWidth());
    session.FitTo(1588, 794);
    EXPECT_EQ(session.Zoom(), 1.0f);
}

// Fit page takes the smaller of the two fits, so the whole sheet shows; choosing it ends fitting
// to the width, and a zoom step ends it.
TEST(ViewerSession, FitPageShowsTheWholeSheetUntilTheNextZoom)
{
    ViewerSession session = SessionShowing(FourInnings, ZoomBounds::TestedBeforeStep);
    session.FitTo(1000, 1000, 794, 1123);
    EXPECT_EQ(session.Zoom(), 1.25f);  // not fitting yet
    // The two fits exclude each other, and the one chosen last holds.
    session.FitWidth();
    session.FitPage();
    EXPECT_FALSE(session.FitsWidth());
    const struct {
        float width, height, zoom;
    } cases[] = {{794, 1123, 1.0f}, {1588, 1123, 1.0f}, {794, 2246, 1.0f}, {397, 2246, 0.5f}, {99999, 99999, 4.0f},
                 {10, 10, 0.25f}};
    for (const auto& c : cases) {
        session.FitTo(c.width, c.height, 794, 1123);
        EXPECT_FLOAT_EQ(session.Zoom(), c.zoom) << c.width << " x " << c.height;
        EXPECT_TRUE(session.FitsPage());
    }
    session.FitWidth();
    EXPECT_FALSE(session.FitsPage());
    session.FitTo(397, 2246, 794, 1123);
    EXPECT_FLOAT_EQ(session.Zoom(), 0.5f);
    // Fitting the page to a height of 100 would give about 0.09, raised to 0.25. The expected 2.0
    // shows that the height no longer counts.
    session.FitTo(1588, 100, 794, 1123);
    EXPECT_FLOAT_EQ(session.Zoom(), 2.0f);  // the width alone
    session.FitPage();
    session.ZoomOut();
    EXPECT_FALSE(session.FitsPage());
    const float stepped = session.Zoom();
    // This room would give 2.0 if the session were still fitting the page.
    session.FitTo(1588, 2246, 794, 1123);
    EXPECT_EQ(session.Zoom(), stepped);
}

// Each toggle plans its view afresh from page 1 at the top-left corner; the charts go back to
// the sheet they were opened from.
TEST(ViewerSession, TheViewTogglesPlanTheirViewFromPageOne)
{
    ViewerSession session = SessionShowing(FourInnings);
    // From the charts, SwitchSheet goes back to the sheet they were opened from, Summary here, and
    // does not flip it; only the next switch moves on to Detail.
    const struct {
        const char* what;
        void (ViewerSession::*toggle)();
        ViewKind shown;
        ViewKind sheet;
    } steps[] = {
        {"switch", &ViewerSession::SwitchSheet, ViewKind::Summary, ViewKind::Summary},
        {"charts", &ViewerSession::ToggleCharts, ViewKind::Charts, ViewKind::Summary},
        {"switch from the charts", &ViewerSession::SwitchSheet, ViewKind::Summary, ViewKind::Summary},
        {"switch back", &ViewerSession::SwitchSheet, ViewKind::Detail, ViewKind::Detail},
        {"charts", &ViewerSession::ToggleCharts, ViewKind::Charts, ViewKind::Detail},
        {"charts off", &ViewerSession::ToggleCharts, ViewKind::Detail, ViewKind::Detail},
    };
    for (const auto& step : steps) {
        // Moves off page 1 where the view has more pages, so that the page 1 checked below is the
        // toggle's doing.
        session.LastPage();
        session.Scroll() = {30, 40};
        // ResetScroll clears the pending mark left by the open or by the row before. Without it
        // the check for a pending reset could pass even if the toggle asked for none.
        session.ResetScroll();
        session.Scroll() = {30, 40};
        (session.*step.toggle)();
        EXPECT_EQ(session.Kind(), step.shown) << step.what;
        EXPECT_EQ(session.Sheet(), step.sheet) << step.what;
        EXPECT_EQ(session.Plan().View, step.shown) << step.what;
        EXPECT_EQ(session.PageCount(), BuildPagePlan(session.Match(), step.shown).PageCount) << step.what;
        EXPECT_EQ(session.Page(), 1) << step.what;
        EXPECT_TRUE(session.ScrollResetPending()) << step.what;
    }
    // A change of view leaves the reset pending; this call carries it out and clears the mark.
    session.ResetScroll();
    EXPECT_EQ(session.Scroll().X, 0);
    EXPECT_EQ(session.Scroll().Y, 0);
    EXPECT_FALSE(session.ScrollResetPending());
}

TEST(ViewerSession, ChoosingAViewOutrightKeepsTheSheetForTheCharts)
{
    ViewerSession session = SessionShowing(FourInnings, ZoomBounds::HeldWithin);
    // Summary is chosen by ShowView, not by a switch, and still has to be remembered as the sheet:
    // leaving the charts must lead to it and not to Detail.
    session.ShowView(ViewKind::Summary);
    session.ShowView(ViewKind::Charts);
    EXPECT_EQ(session.Kind(), ViewKind::Charts);
    session.ToggleCharts();
    EXPECT_EQ(session.Kind(), ViewKind::Summary);
}

// A refused file leaves the match, its view, plan, page and zoom, and the file Print reads.
TEST(ViewerSession, ARefusedOpenKeepsTheShownMatch)
{
    ViewerSession session = SessionShowing(FourInnings);
    // View, page and zoom are all moved away from what a fresh open gives, so a refused open that
    // reset one of them would show.
    session.SwitchSheet();
    session.ToggleCharts();
    session.NextPage();
    session.ZoomIn();
    // The address is kept to show that the session still holds the same match object, not an equal
    // one read again.
    const MatchData* shown = &session.Match();
    const auto team = session.Match().MatchInfo[MatchTeam1];
    OpenedMatch refused = RefusedOpen();
    ASSERT_FALSE(refused.Opened());
    EXPECT_FALSE(session.Open(refused));
    EXPECT_TRUE(session.Shown());
    EXPECT_EQ(&session.Match(), shown);
    EXPECT_EQ(session.Match().MatchInfo[MatchTeam1], team);
    EXPECT_EQ(session.Kind(), ViewKind::Charts);
    EXPECT_EQ(session.Page(), 2);
    EXPECT_EQ(session.Zoom(), 1.5625f);
    EXPECT_EQ(session.ShownFile(), FourInnings);

    // A second kind of refusal, a file that is not there. Its path must not replace the one
    // ShownFile gives.
    OpenedMatch gone = OpenMatchFile(Samples + "/no-such-match.pdb");
    EXPECT_FALSE(session.Open(gone));
    EXPECT_EQ(session.ShownFile(), FourInnings);
}

// Print reads the shown match's file again, whatever was refused since: it gives the match on
// screen, its plan of the shown view.
TEST(ViewerSession, PrintAfterARefusedOpenReadsTheShownMatch)
{
    ViewerSession session = SessionShowing(Samples + "/t20-1239540.pdb");
    session.SwitchSheet();
    const int32_t pages = session.PageCount();
    OpenedMatch refused = RefusedOpen();
    session.Open(refused);
    // The path comes from the session, not from the last open tried, so the refused notes.json
    // plays no part.
    OpenedMatch reread = OpenMatchFile(session.ShownFile());
    ASSERT_TRUE(reread.Opened());
    EXPECT_EQ(reread.Match->MatchInfo[MatchTeam1], session.Match().MatchInfo[MatchTeam1]);
    EXPECT_EQ(reread.Match->InningsCount, session.Match().InningsCount);
    // Opening a match keeps the chosen view: the plan is again the Summary's, with as many pages
    // as before.
    ASSERT_TRUE(session.Open(reread));
    EXPECT_EQ(session.Kind(), ViewKind::Summary);
    EXPECT_EQ(session.PageCount(), pages);
}

TEST(ViewerSession, CloseKeepsZoomViewAndPageForTheNextOpen)
{
    ViewerSession session = SessionShowing(FourInnings);
    session.ZoomIn();
    session.NextPage();
    session.Close();
    EXPECT_FALSE(session.Shown());
    // Close leaves the page number as it was; it is the next Open that goes back to page 1 and
    // asks for a scroll reset, while the zoom lasts through both.
    EXPECT_EQ(session.Page(), 2);
    EXPECT_EQ(session.Zoom(), 1.5625f);
    OpenedMatch again = OpenMatchFile(FourInnings);
    ASSERT_TRUE(session.Open(again));
    EXPECT_TRUE(session.Shown());
    EXPECT_EQ(session.Page(), 1);
    EXPECT_EQ(session.Zoom(), 1.5625f);
    EXPECT_TRUE(session.ScrollResetPending());
}
