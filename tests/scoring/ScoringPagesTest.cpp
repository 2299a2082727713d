// A scored match as its pages show it: before its first ball, the header and both team sheets.
#include <gtest/gtest.h>

#include <algorithm>

#include <stumpline/ComposePage.h>
#include <stumpline/OpenMatchBytes.h>
#include <stumpline/PagePlan.h>
#include <stumpline/Scoring.h>
#include "RecordingDevice.h"

using namespace stumpline;

namespace {

// Ten device units a millimetre; the page's device origin is at (3, 5) mm.
constexpr int32_t Dpi = 254;

int32_t DeviceX(float mm)
{
    return static_cast<int32_t>((mm - 3) * 10);
}

}  // namespace

TEST(ScoringPages, BeforeTheFirstBallTheHeaderAndBothTeamSheets)
{
    const ScoringFileRead read = ReadScoringFile(
        "{\"setup\":{\"teams\":[{\"name\":\"Reds\",\"players\":[\"R1\",\"R2\",\"R3\"]},{\"name\":\"Blues\",\"players\":"
        "[\"B1\",\"B2\"]}],\"venue\":\"Lord's\",\"dates\":[\"2023-05-01\"]}}\n{\"event\":\"innings\"}\n"
        "{\"event\":\"new_batter\",\"player\":\"R1\"}\n{\"event\":\"new_batter\",\"player\":\"R2\"}\n");
    ASSERT_TRUE(read.Read) << read.Problem;
    const ScoredMatch scored = ReplayScoring(read.File.Setup, read.File.Events);
    const OpenedMatch opened = OpenMatchBytes("before.json", {scored.Json.begin(), scored.Json.end()});
    ASSERT_TRUE(opened.Opened()) << RefusalMessage(opened.Result);
    EXPECT_TRUE(opened.Notices.empty()) << opened.Notices.front().Text;  // no "Nothing to show"
    for (ViewKind view : {ViewKind::Detail, ViewKind::Summary}) {
        const ViewPlan plan = BuildPagePlan(*opened.Match, view);
        ASSERT_EQ(plan.PageCount, 1);
        RecordingDevice device(Dpi, Dpi);
        ComposePaperPage(*opened.Match, plan, 1, device, 1);
        std::vector<std::pair<std::string, int32_t>> texts;  // each text and where it starts across
        for (const DeviceCall& text : device.Texts()) texts.emplace_back(text.text, text.x);
        const auto has = [&texts](const std::string& text, float mm) {
            return std::find(texts.begin(), texts.end(), std::pair(text, DeviceX(mm))) != texts.end();
        };
        EXPECT_TRUE(has("Reds", 15) && has("Blues", 105));
        EXPECT_TRUE(has("R1", 22) && has("R2", 22) && has("R3", 22));
        EXPECT_TRUE(has("B1", 112) && has("B2", 112) && has("2", 105));
    }
}
