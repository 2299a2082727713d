#include <algorithm>

#include "TestMatch.h"
#include "DetailSections.h"
#include "PageCanvas.h"
#include "SheetFixture.h"

using namespace stumpline;

namespace {

class DetailHeaderTest : public SheetTest {};

TEST_F(DetailHeaderTest, JoinsOnlyTheUmpiresThatAreNamed)
{
    struct Case {
        const char* one;
        const char* two;
        const char* three;
        const char* line;
    } cases[] = {
        {"A", "B", "C", "Umpire(s): A, B, C"}, {"A", "", "C", "Umpire(s): A, C"}, {"", "B", "C", "Umpire(s): B, C"},
        {"", "", "", "Umpire(s): "},           {"A", "", "", "Umpire(s): A"},     {"", "", "C", "Umpire(s): C"},
        {"A", "B", "", "Umpire(s): A, B"},
    };
    for (const Case& c : cases) {
        SetUp();
        TestMatch().MatchInfo[MatchUmpire1] = c.one;
        TestMatch().MatchInfo[MatchUmpire2] = c.two;
        TestMatch().MatchInfo[MatchUmpire3] = c.three;
        DrawDetailHeader(*canvas);
        ExpectTextAt(OnlyText(c.line), 15, 24, AlignBottom, 11);
    }
}

TEST_F(DetailHeaderTest, WritesTitleTossScorerAndPageInABox)
{
    MatchData& m = TestMatch();
    m.MatchInfo[MatchTitle] = "League";
    m.MatchInfo[MatchToss] = "Home won the toss";
    canvas->Page = 3;
    DrawDetailHeader(*canvas);
    // Empty venue and date keep both separators.
    ExpectTextAt(OnlyText("League, Home vs Away, , "), 15, 19, AlignBottom, 11);
    ExpectTextAt(OnlyText("Toss: Home won the toss"), 130, 19, AlignBottom, 11);
    ExpectTextAt(OnlyText("Scorer: "), 130, 24, AlignBottom, 11);
    ExpectTextAt(OnlyText("Page 3"), 177, 24, AlignBottom, 11);

    std::vector<std::string> lines;
    for (const DeviceCall& line : device->Lines()) lines.push_back(Describe(line));
    EXPECT_EQ(lines, (std::vector<std::string>{"line (100,100)-(1900,100) pen 2", "line (100,200)-(1900,200) pen 2",
                                               "line (100,100)-(100,200) pen 2", "line (1900,100)-(1900,200) pen 2"}));
}

TEST_F(DetailHeaderTest, AnEmptyTossWritesNoTossText)
{
    DrawDetailHeader(*canvas);
    for (const DeviceCall& text : device->Texts()) EXPECT_NE(text.text.rfind("Toss", 0), 0u) << Describe(text);
}

// Every text of a line ends before the next one starts, and the last one inside the box.
void ExpectNoTextRunsIntoTheNext(RecordingDevice& device)
{
    std::vector<DeviceCall> texts = device.Texts();
    std::sort(texts.begin(), texts.end(),
              [](const DeviceCall& a, const DeviceCall& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const bool lastOfLine = k + 1 == texts.size() || texts[k + 1].y != texts[k].y;
        const int32_t end = texts[k].x + device.TextWidth(texts[k].text, texts[k].size);
        EXPECT_LE(end, lastOfLine ? X(193) : texts[k + 1].x) << Describe(texts[k]);
    }
}

// Too long even at 8 points (the recording device makes a character 14 units wide there), and
// the umpires, a list of people, even at 5 points (9 units).
TEST_F(DetailHeaderTest, ALongTextIsShortenedBeforeItsNeighbour)
{
    const std::string longText(130, 'n');
    struct Case {
        MatchInfoField field;
        bool toss;
        const char* starts;  // the shortened text
    } cases[] = {
        {MatchTitle, true, "nnnn"},         {MatchTitle, false, "nnnn"},
        {MatchToss, true, "Toss: nnn"},     {MatchUmpire1, true, "Umpire(s): nnn"},
        {MatchScorer, true, "Scorer: nnn"},
    };
    for (const Case& c : cases) {
        SetUp();
        TestMatch().MatchInfo[MatchToss] = c.toss ? "Home, to bat" : "";
        TestMatch().MatchInfo[c.field] = longText;
        DrawDetailHeader(*canvas);
        ExpectNoTextRunsIntoTheNext(*device);
        bool shortened = false;
        for (const DeviceCall& text : device->Texts())
            shortened |= text.text.rfind(c.starts, 0) == 0 && text.text.ends_with(Ellipsis);
        EXPECT_TRUE(shortened) << "field " << c.field << (c.toss ? " with" : " without") << " the toss";
    }
    // A title that fits is written whole, and without a toss it may run on to the box's edge.
    SetUp();
    TestMatch().MatchInfo[MatchTitle] = std::string(70, 'n');
    DrawDetailHeader(*canvas);
    EXPECT_TRUE(HasText(std::string(70, 'n') + ", Home vs Away, , "));
}

// The details of a ball-by-ball match, which names no scorer.
class ImportedHeaderTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        MatchData& m = TestMatch();
        m.TimesKnown = false;
        m.MatchInfo[MatchTitle] = "ICC World Cup, Group B, match 40";
        m.EventName = "ICC World Cup";
        m.EventGroup = "B";
        m.EventMatchNumber = 40;
        m.MatchInfo[MatchTeam1] = "England";
        m.MatchInfo[MatchTeam2] = "New Zealand";
        m.MatchInfo[MatchDate] = "9-10 Jul 2019";
        m.City = "Chester-le-Street";
        m.MatchInfo[MatchToss] = "England, to bat";
    }
    // The text on the title line that is not the toss.
    std::string Title() const
    {
        for (const DeviceCall& text : device->Texts())
            if (text.y == Y(19) && text.text.rfind("Toss: ", 0) != 0) return text.text;
        return "";
    }
};

// What has no room is left out part by part, least needed first: the city, the match number,
// the event's group, the venue, a knockout's stage, the event; the teams and the dates with the
// reserve day are always there, and no part is cut. The recording device is wide: 8 points hold about 100 characters beside the toss.
// A knockout's stage and the series' title outlast the venue.
TEST_F(ImportedHeaderTest, KeepsAKnockoutsStageBeforeTheVenue)
{
    TestMatch().EventGroup.clear();
    TestMatch().EventStage = "Semi Final";
    TestMatch().MatchInfo[MatchVenue] = std::string(60, 'v');
    DrawDetailHeader(*canvas);
    EXPECT_EQ(Title(), "ICC World Cup, Semi Final, England vs New Zealand, 9-10 Jul 2019");
}

TEST_F(ImportedHeaderTest, LeavesOutWholePartsLeastNeededFirst)
{
    struct Case {
        std::size_t venue;  // characters
        const char* parts;  // the title with the venue as "V"
    } cases[] = {
        {6, "ICC World Cup, Group B, match 40, England vs New Zealand, V, Chester-le-Street, 9-10 Jul 2019"},
        {16, "ICC World Cup, Group B, match 40, England vs New Zealand, V, 9-10 Jul 2019"},
        {38, "ICC World Cup, Group B, England vs New Zealand, V, 9-10 Jul 2019"},
        {45, "ICC World Cup, England vs New Zealand, V, 9-10 Jul 2019"},
        {50, "ICC World Cup, England vs New Zealand, 9-10 Jul 2019"},
        {80, "ICC World Cup, England vs New Zealand, 9-10 Jul 2019"},
    };
    for (const Case& c : cases) {
        SetUp();
        const std::string venue(c.venue, 'v');
        TestMatch().MatchInfo[MatchVenue] = venue;
        DrawDetailHeader(*canvas);
        std::string expected = c.parts;
        if (expected.find(", V,") != std::string::npos) expected.replace(expected.find(", V,") + 2, 1, venue);
        EXPECT_EQ(Title(), expected) << c.venue;
        ExpectNoTextRunsIntoTheNext(*device);
        for (const DeviceCall& text : device->Texts()) {
            EXPECT_EQ(text.text.find(Ellipsis), std::string::npos) << Describe(text);
            EXPECT_GE(text.size, 28) << Describe(text);  // 8 points at the least
        }
    }
}

// Without a scorer the umpires have the line up to the page number, and every one is named; the
// players of the match are all named, further left where the result leaves the room.
TEST_F(ImportedHeaderTest, NoPersonOfAListIsLost)
{
    MatchData& m = TestMatch();
    m.MatchInfo[MatchUmpire1] = "Kumar Dharmasena";
    m.MatchInfo[MatchUmpire2] = "Marais Erasmus";
    m.MatchInfo[MatchUmpire3] = "Richard Illingworth";
    m.MatchResult = "South Africa won by 5 wickets";
    m.PlayerOfMatch = "CK Langeveldt, SL Malinga";
    DrawDetailHeader(*canvas);
    DrawMatchOutcome(*canvas, 284);
    EXPECT_TRUE(HasText("Umpire(s): Kumar Dharmasena, Marais Erasmus, third umpire Richard Illingworth"));
    EXPECT_TRUE(HasText("Result: South Africa won by 5 wickets"));
    EXPECT_TRUE(HasText("Player of the match: CK Langeveldt, SL Malinga"));
    EXPECT_FALSE(HasText("Scorer: "));
    ExpectNoTextRunsIntoTheNext(*device);
}

}  // namespace
