// The charts page of real matches drawn on the recording device: bars and lines read back against
// the numbers their own axes carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ChartFigures.h"
#include <stumpline/ComposePage.h>
#include <stumpline/MatchData.h>
#include "TestMatch.h"
#include <stumpline/PagePlan.h>
#include "RecordingDevice.h"

using namespace stumpline;

namespace {

// Ten device units per millimetre: page point (x, y) lands on ((x - 3) x 10, (y - 5) x 10).
constexpr int32_t TestDpi = 254;
int32_t X(double mm)
{
    return static_cast<int32_t>((mm - 3) * 10);
}
int32_t Y(double mm)
{
    return static_cast<int32_t>((mm - 5) * 10);
}

constexpr int32_t ManhattanGrey = 150;
constexpr int32_t FirstInGrey = 70;

// A band of the page in device units.
struct Band {
    int32_t left, top, right, bottom;
    bool Holds(int32_t x, int32_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
const Band WormBand = {X(13), Y(30), X(193), Y(94)};
const Band UpperManhattan = {X(13), Y(95), X(107), Y(150)};
const Band UpperPartnerships = {X(107), Y(95), X(193), Y(146)};  // the rows, not the key below them

class ChartsPageTest : public testing::Test {
protected:
    void Open(const char* sample) { OpenFile(std::string(sample) + ".pdb"); }

    // A sample by its path under samples/.
    void OpenFile(const std::string& sample)
    {
        FreshTestMatch();
        ASSERT_TRUE(OpenTestMatch(std::string(STUMPLINE_SAMPLES_DIR) + "/" + sample).Opened());
        plan = BuildPagePlan(TestMatch(), ViewKind::Charts);
    }
    ViewPlan plan;

    // The texts written on one line of the page, left to right, from the first that reads `first`
    // to `right` millimetres.
    std::vector<std::string> RowFrom(const std::string& first, double right = 210) const
    {
        const std::vector<DeviceCall> texts = device->Texts();
        const auto start =
            std::find_if(texts.begin(), texts.end(), [&](const DeviceCall& t) { return t.text == first; });
        if (start == texts.end()) return {};
        std::vector<std::pair<int32_t, std::string>> row;
        for (const DeviceCall& text : texts)
            if (text.y == start->y && text.x >= start->x && text.x <= X(right)) row.push_back({text.x, text.text});
        std::sort(row.begin(), row.end());
        std::vector<std::string> words;
        for (const auto& [x, text] : row) words.push_back(text);
        return words;
    }

    bool Shows(const std::string& text) const
    {
        for (const DeviceCall& call : device->Texts())
            if (call.text == text) return true;
        return false;
    }

    void Compose(int page)
    {
        device = std::make_unique<RecordingDevice>(TestDpi, TestDpi);
        ComposePaperPage(TestMatch(), plan, page, *device);
    }

    // The numbers written along an axis inside `band`, by value: their x for a centred (overs)
    // axis, their y for a right-aligned (runs) one.
    std::map<int, int32_t> AxisNumbers(const Band& band, int alignment) const
    {
        std::map<int, int32_t> at;
        for (const DeviceCall& text : device->Texts()) {
            if (text.alignment != alignment || !band.Holds(text.x, text.y)) continue;
            if (text.text.empty() || text.text.find_first_not_of("0123456789") != std::string::npos) continue;
            at[std::stoi(text.text)] = alignment == AlignBottomCentre ? text.x : text.y;
        }
        return at;
    }

    // Device units per run (or over) from the lowest and highest numbers of an axis.
    static double Scale(const std::map<int, int32_t>& numbers)
    {
        const auto low = numbers.begin();
        const auto high = numbers.rbegin();
        return std::abs(high->second - low->second) / static_cast<double>(high->first - low->first);
    }

    std::vector<DeviceCall> FillsIn(const Band& band, int32_t grey) const
    {
        std::vector<DeviceCall> fills;
        for (const DeviceCall& fill : device->OfKind(DeviceCall::Fill))
            if (fill.grey == grey && band.Holds(fill.fromX, fill.fromY)) fills.push_back(fill);
        return fills;
    }

    std::unique_ptr<RecordingDevice> device;
};

TEST_F(ChartsPageTest, PlanHoldsAPageForEachTwoInnings)
{
    struct Case {
        const char* sample;
        std::vector<int> codes;
    };
    const Case cases[] = {{"t20-1239540", {1}}, {"test-1249875", {1, 3}}};
    for (const Case& c : cases) {
        Open(c.sample);
        std::vector<int> codes;
        for (int page = 1; page <= plan.PageCount; ++page) codes.push_back(plan.PagePlan[page]);
        EXPECT_EQ(codes, c.codes) << c.sample;
    }
}

TEST_F(ChartsPageTest, ThePagesNameTheirInningsUnderTheSheetsHeader)
{
    Open("test-1249875");
    const std::vector<std::vector<std::string>> titles = {
        {"India, 1st Innings: 217/10 (92.1 overs)", "New Zealand, 1st Innings: 249/10 (99.2 overs)", "Page 1"},
        {"India, 2nd Innings: 170/10 (73.0 overs)", "New Zealand, 2nd Innings: 140/2 (45.5 overs)", "Page 2"},
    };
    for (int page = 1; page <= 2; ++page) {
        Compose(page);
        std::vector<std::string> texts;
        for (const DeviceCall& text : device->Texts()) texts.push_back(text.text);
        for (const std::string& title : titles[page - 1])
            EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << "page " << page << ": " << title;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Toss: New Zealand, to field"), texts.end());
    }
}

TEST_F(ChartsPageTest, ManhattanBarsStandOnTheAxisAsTallAsTheirRuns)
{
    Open("t20-1239540");
    Compose(1);
    const InningsChart chart = ChartInnings(TestMatch(), 1);
    const std::map<int, int32_t> runs = AxisNumbers(UpperManhattan, AlignBottomRight);
    ASSERT_GE(runs.size(), 3u);
    const double perRun = Scale(runs);

    const std::vector<DeviceCall> bars = FillsIn(UpperManhattan, ManhattanGrey);
    std::size_t scoring = 0;
    for (const OverFigure& over : chart.Overs) scoring += over.Runs > 0 ? 1 : 0;
    ASSERT_EQ(bars.size(), scoring);
    std::size_t k = 0;
    int32_t previousLeft = -1;
    for (const OverFigure& over : chart.Overs) {
        if (over.Runs == 0) continue;
        const DeviceCall& bar = bars[k++];
        SCOPED_TRACE("over " + std::to_string(over.Over));
        EXPECT_EQ(bar.y, bars[0].y);  // one baseline
        EXPECT_NEAR(bar.y - bar.fromY, over.Runs * perRun, 1.5);
        EXPECT_GT(bar.fromX, previousLeft);
        previousLeft = bar.fromX;
    }
}

TEST_F(ChartsPageTest, TheWormPassesThroughEachOversScore)
{
    Open("t20-1239540");
    Compose(1);
    const InningsChart chart = ChartInnings(TestMatch(), 1);
    const std::map<int, int32_t> overs = AxisNumbers(WormBand, AlignBottomCentre);
    const std::map<int, int32_t> runs = AxisNumbers(WormBand, AlignBottomRight);
    ASSERT_GE(overs.size(), 3u);
    ASSERT_GE(runs.size(), 3u);
    const double perOver = Scale(overs);
    const double perRun = Scale(runs);

    // The first innings is the one solid line: from the axes' origin, a point per over.
    const DeviceCall* line = nullptr;
    for (const DeviceCall& call : device->Calls())
        if (call.kind == DeviceCall::Polyline && call.points.size() == chart.Overs.size() + 1 &&
            call.points[0].x == overs.at(0))
            line = &call;
    ASSERT_NE(line, nullptr);
    const DevicePoint start = line->points[0];
    for (std::size_t o = 0; o < chart.Overs.size(); ++o) {
        SCOPED_TRACE("over " + std::to_string(o + 1));
        const DevicePoint at = line->points[o + 1];
        EXPECT_NEAR(at.x - start.x, (o + 1) * perOver, 2.0);
        EXPECT_NEAR(start.y - at.y, chart.Overs[o].Score * perRun, 2.0);
    }
}

TEST_F(ChartsPageTest, PartnershipBarsGiveEachBatterHisShare)
{
    Open("t20-1239540");
    Compose(1);
    const InningsChart chart = ChartInnings(TestMatch(), 1);
    const std::vector<DeviceCall> firsts = FillsIn(UpperPartnerships, FirstInGrey);
    std::vector<const Partnership*> scoring;
    int32_t most = 0;
    for (const Partnership& p : chart.Partnerships) {
        if (p.FirstRuns > 0) scoring.push_back(&p);
        most = std::max(most, p.Runs);
    }
    ASSERT_EQ(firsts.size(), scoring.size());
    // The longest partnership fills the bar's 26 mm.
    const double perRun = 260.0 / most;
    for (std::size_t k = 0; k < firsts.size(); ++k) {
        EXPECT_NEAR(firsts[k].x - firsts[k].fromX, scoring[k]->FirstRuns * perRun, 1.0) << "partnership " << k + 1;
        if (k > 0) {
            EXPECT_GT(firsts[k].fromY, firsts[k - 1].fromY);
        }
    }
    for (const Partnership& p : chart.Partnerships) {
        const std::string figures = std::to_string(p.Runs) + (p.End == PartnershipEnd::Unbroken ? "*" : "") + " (" +
                                    std::to_string(p.Balls) + ")";
        bool found = false;
        for (const DeviceCall& text : device->Texts()) found = found || text.text == figures;
        EXPECT_TRUE(found) << figures;
    }
}

// What the charts say of real matches, as their sheets say it.
TEST_F(ChartsPageTest, TheChartsNameWhatTheMatchHeld)
{
    struct Case {
        const char* sample;
        int page;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"matches/hundred-1252666.json",
         1,
         {"Oval Invincibles, 1st Innings: 145/8 (100 balls)", "The worm: runs after each 5 balls", "Runs per 5 balls",
          "Balls"}},
        {"matches/womens-test-1086066.json", 1, {"Australia, 1st Innings: 448/9 dec (165.5 overs)"}},
        {"matches/superover-1144530.json",
         1,
         {"Super overs: runs after each ball", "England, Super over: 15/0 (1.0 overs)"}},
        // Malta's five penalty runs after the innings, on the worm and beside the Manhattan; two Mehtas.
        {"matches/penalty-innings-1268191.json", 1, {"+5 pen.", "S Mehta & NSK Mehta", "7 (5)"}},
        {"penalty-innings-1268191.pdb", 1, {"+5 pen.", "S Mehta & NSK Mehta", "7 (5)"}},
    };
    for (const Case& c : cases) {
        OpenFile(c.sample);
        Compose(c.page);
        for (const std::string& text : c.texts) EXPECT_TRUE(Shows(text)) << c.sample << ": " << text;
    }
    OpenFile("matches/penalty-innings-1268191.json");
    Compose(1);
    int penalties = 0;
    for (const DeviceCall& text : device->Texts()) penalties += text.text == "+5 pen." ? 1 : 0;
    EXPECT_EQ(penalties, 2);
}

// The bowlers' table has the wickets, the batters' marks who was not out.
TEST_F(ChartsPageTest, TheRatesTablesGiveWicketsAndNotOuts)
{
    OpenFile("matches/superover-1144530.json");
    Compose(1);
    const std::vector<std::string> heads = {"Bowler", "O", "M", "R", "W", "Econ"};
    EXPECT_EQ(RowFrom("Bowler"), heads);
    const std::vector<std::string> woakes = {"CR Woakes", "9.0", "0", "37", "3", "4.11"};
    EXPECT_EQ(RowFrom("CR Woakes"), woakes);
    // New Zealand's 241/8: Santner and Boult not out, Henry out.
    const std::vector<std::vector<std::string>> batters = {
        {"MJ Santner", "5*", "9", "55.6"}, {"TA Boult", "1*", "2", "50.0"}, {"MJ Henry", "4", "2", "200.0"}};
    for (const std::vector<std::string>& row : batters) EXPECT_EQ(RowFrom(row[0], 100), row);
}

// On a screen a text paints its cell, which reaches up from the first row to the rule under the
// headings: the rules are drawn after the rows.
TEST_F(ChartsPageTest, TheRulesUnderTheRatesHeadingsComeAfterTheirRows)
{
    OpenFile("matches/superover-1144530.json");
    Compose(1);
    const std::vector<DeviceCall>& calls = device->Calls();
    const auto heading =
        std::find_if(calls.begin(), calls.end(), [](const DeviceCall& c) { return c.text == "Batter"; });
    ASSERT_NE(heading, calls.end());
    const int32_t headingY = heading->y;
    std::vector<std::size_t> rules;
    std::size_t lastRow = 0;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        const DeviceCall& c = calls[k];
        if (c.kind == DeviceCall::Line && c.fromY == c.y && std::abs(c.y - (headingY + 5)) <= 1) rules.push_back(k);
        if (c.kind == DeviceCall::Text && c.y > headingY && c.y < headingY + 340) lastRow = k;
    }
    ASSERT_EQ(rules.size(), 2u);  // under the batters' headings and under the bowlers'
    for (std::size_t rule : rules) EXPECT_GT(rule, lastRow);
}

// The final's super overs, 15 runs each, ball by ball on axes of their own; on the worm's own
// axes nothing reaches 10 runs in the first over, where a super over's line would end at 15.
TEST_F(ChartsPageTest, SuperOversHaveAxesOfTheirOwnBesideTheWorm)
{
    OpenFile("matches/superover-1144530.json");
    Compose(1);
    const Band worm = {X(13), Y(30), X(144), Y(94)};
    const Band beside = {X(145), Y(30), X(193), Y(94)};
    const std::map<int, int32_t> overs = AxisNumbers(worm, AlignBottomCentre);
    const std::map<int, int32_t> runs = AxisNumbers(worm, AlignBottomRight);
    const std::map<int, int32_t> balls = AxisNumbers(beside, AlignBottomCentre);
    const std::map<int, int32_t> superRuns = AxisNumbers(beside, AlignBottomRight);
    ASSERT_GE(overs.size(), 3u);
    ASSERT_GE(runs.size(), 3u);
    ASSERT_GE(superRuns.size(), 3u);
    EXPECT_EQ(overs.rbegin()->first, 50);
    ASSERT_EQ(balls.size(), 7u);
    EXPECT_EQ(balls.rbegin()->first, 6);

    const int32_t firstOverEnd = overs.at(0) + static_cast<int32_t>(Scale(overs));
    const int32_t tenRuns = runs.at(0) - static_cast<int32_t>(10 * Scale(runs));
    // The runs axis beside the worm, from its top number down to 0.
    const std::vector<DeviceCall> lines = device->Lines();
    const DeviceCall* axis = nullptr;
    for (const DeviceCall& line : lines)
        if (line.fromX == balls.at(0) && line.x == balls.at(0) &&
            (!axis || line.y - line.fromY > axis->y - axis->fromY))
            axis = &line;
    ASSERT_NE(axis, nullptr);
    const double top = superRuns.rbegin()->first;
    const int32_t fifteenBeside = axis->y - static_cast<int32_t>((axis->y - axis->fromY) * 15 / top);
    int32_t highestBeside = axis->y;
    for (const DeviceCall& line : device->OfKind(DeviceCall::Polyline)) {
        for (const DevicePoint& at : line.points) {
            if (worm.Holds(at.x, at.y) && at.x < firstOverEnd && at.x > overs.at(0)) {
                EXPECT_GT(at.y, tenRuns) << Describe(line);
            }
            if (beside.Holds(at.x, at.y) && line.points.front().x > balls.at(0))
                highestBeside = std::min(highestBeside, at.y);
        }
    }
    EXPECT_NEAR(highestBeside, fifteenBeside, 2);
}

}  // namespace
