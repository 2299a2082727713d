// Every real match turned into the events a scorer would have entered, replayed to the same
// innings, and read back by the program's own open.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include <stumpline/OpenMatchBytes.h>
#include <stumpline/Scoring.h>

using namespace stumpline;
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> RealMatches()
{
    std::vector<fs::path> paths;
    for (const char* dir : {STUMPLINE_MATCHES_DIR, STUMPLINE_CORPUS_DIR}) {
        if (std::string(dir).empty()) continue;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".json") paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// One form for what Cricsheet writes two ways: a miscounted over's balls as a text or a count,
// the no-boundary flag as false or not at all (1.0.0 files), a target's overs as 20 or 20.0.
void SameForms(Json& innings)
{
    if (innings.contains("miscounted_overs"))
        for (auto& [over, miscount] : innings["miscounted_overs"].items())
            if (miscount["balls"].is_string()) miscount["balls"] = std::stoi(miscount["balls"].get<std::string>());
    for (Json& over : innings["overs"])
        for (Json& d : over["deliveries"])
            if (d["runs"].contains("non_boundary") && !d["runs"]["non_boundary"].get<bool>())
                d["runs"].erase("non_boundary");
    if (innings.contains("target") && innings["target"].contains("overs"))
        innings["target"]["overs"] = innings["target"]["overs"].get<double>();
}

struct Tally {
    int Matches = 0, Equal = 0, Warnings = 0, Balls = 0, StrikeByHand = 0, Catches = 0, CatchEndsAsked = 0;
};

}  // namespace

TEST(ScoringReplay, RealMatchesReplayToTheirInnings)
{
    const std::vector<fs::path> matches = RealMatches();
    ASSERT_FALSE(matches.empty());
    Tally tally;
    for (const fs::path& path : matches) {
        SCOPED_TRACE(path.filename().string());
        const std::string original = Bytes(path);
        const DerivedScoring derived = DeriveScoring(original);
        ASSERT_TRUE(derived.Derived) << derived.Problem;
        // Through the file form, as the command line takes it.
        const ScoringFileRead read = ReadScoringFile(ScoringFileText(derived.File));
        ASSERT_TRUE(read.Read) << read.Problem;
        const ScoredMatch scored = ReplayScoring(read.File.Setup, read.File.Events);
        // The Laws' warnings stand for what the data holds (a batter replaced with no word of how);
        // no event of a real match may be left out.
        for (const ScoringWarning& w : scored.Warnings) {
            ++tally.Warnings;
            if (w.Text.ends_with("left out")) ADD_FAILURE() << "event " << w.Event << ": " << w.Text;
        }

        const OpenedMatch opened = OpenMatchBytes("scored.json", {scored.Json.begin(), scored.Json.end()});
        EXPECT_TRUE(opened.Opened()) << RefusalMessage(opened.Result);

        const Json originalMatch = Json::parse(original), scoredMatch = Json::parse(scored.Json);
        EXPECT_EQ(originalMatch["info"].value("overs", 0), scoredMatch["info"].value("overs", 0));
        Json want = originalMatch["innings"];
        Json got = scoredMatch["innings"];
        ASSERT_EQ(want.size(), got.size());
        bool equal = true;
        for (std::size_t k = 0; k < want.size(); ++k) {
            SameForms(want[k]);
            SameForms(got[k]);
            if (want[k] == got[k]) continue;
            equal = false;
            ADD_FAILURE() << "innings " << k + 1 << " differs: " << Json::diff(want[k], got[k]).dump().substr(0, 600);
        }
        ++tally.Matches;
        tally.Equal += equal;
        tally.Balls += derived.Balls;
        tally.StrikeByHand += derived.StrikeSetByHand;
        tally.Catches += derived.CatchesSince2022;
        tally.CatchEndsAsked += derived.CatchEndsAsked;
    }
    const double byHand = 100.0 * tally.StrikeByHand / tally.Balls;
    const double catchesRight = tally.Catches ? 100.0 * (tally.Catches - tally.CatchEndsAsked) / tally.Catches : 100.0;
    std::printf(
        "matches equal: %d of %d; balls: %d; strike set by hand: %d (%.3f %%); catches since 2022-10-01: "
        "%d, the incoming batter's end right unasked on %.2f %%; warnings: %d\n",
        tally.Equal, tally.Matches, tally.Balls, tally.StrikeByHand, byHand, tally.Catches, catchesRight,
        tally.Warnings);
    EXPECT_EQ(tally.Equal, tally.Matches);
    EXPECT_LE(byHand, 0.05);
    EXPECT_GE(catchesRight, 99.5);
}

// Reviews, powerplays and a miscounted over's umpire are not drawn on the sheets: one of another
// form is left out of the derived events, and the match opens as it did before.
TEST(ScoringReplay, NotesOfAnotherFormAreLeftOutAndTheMatchStillOpens)
{
    Json match = Json::parse(Bytes(fs::path(STUMPLINE_MATCHES_DIR) / "t20-1239540.json"));
    Json& innings = match["innings"][0];
    Json* reviewed = nullptr;
    for (Json& over : innings["overs"])
        for (Json& d : over["deliveries"])
            if (d.contains("review") && !reviewed) reviewed = &d;
    ASSERT_NE(reviewed, nullptr);
    (*reviewed)["review"]["by"] = 7;
    innings["powerplays"].push_back({{"from", "six"}, {"to", 9.6}, {"type", "mandatory"}});
    innings["miscounted_overs"] = {{"3", {{"balls", 7}, {"umpire", 5}}}};
    const std::string bytes = match.dump();

    const OpenedMatch opened = OpenMatchBytes("noted.json", {bytes.begin(), bytes.end()});
    EXPECT_TRUE(opened.Opened()) << RefusalMessage(opened.Result);
    const DerivedScoring derived = DeriveScoring(bytes);
    ASSERT_TRUE(derived.Derived) << derived.Problem;
    const ScoredMatch scored = ReplayScoring(derived.File.Setup, derived.File.Events);
    const Json got = Json::parse(scored.Json)["innings"][0];
    EXPECT_EQ(got["powerplays"].size(), innings["powerplays"].size() - 1);
    bool reviewKept = false;
    for (const Json& over : got["overs"])
        for (const Json& d : over["deliveries"])
            if (d.contains("review") && d["review"]["batter"] == (*reviewed)["review"]["batter"] &&
                d["batter"] == (*reviewed)["batter"] && d["bowler"] == (*reviewed)["bowler"])
                reviewKept = reviewKept || !d["review"].contains("by");
    EXPECT_TRUE(reviewKept);
}
