#include <algorithm>

#include "Canvas.h"
#include "DetailSections.h"
#include "SheetFixture.h"
#include "ViewState.h"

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
        Match().MatchInfo[MatchUmpire1] = c.one;
        Match().MatchInfo[MatchUmpire2] = c.two;
        Match().MatchInfo[MatchUmpire3] = c.three;
        DrawDetailHeader();
        ExpectTextAt(OnlyText(c.line), 15, 24, AlignBottom, 11);
    }
}

TEST_F(DetailHeaderTest, WritesTitleTossScorerAndPageInABox)
{
    MatchData& m = Match();
    m.MatchInfo[MatchTitle] = "League";
    m.MatchInfo[MatchToss] = "Home won the toss";
    View().DrawPage = 3;
    DrawDetailHeader();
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
    DrawDetailHeader();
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

TEST_F(DetailHeaderTest, ALongTextIsShortenedBeforeItsNeighbour)
{
    const std::string longText(80, 'n');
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
        Match().MatchInfo[MatchToss] = c.toss ? "Home, to bat" : "";
        Match().MatchInfo[c.field] = longText;
        DrawDetailHeader();
        ExpectNoTextRunsIntoTheNext(*device);
        bool shortened = false;
        for (const DeviceCall& text : device->Texts())
            shortened |= text.text.rfind(c.starts, 0) == 0 && text.text.back() == Ellipsis;
        EXPECT_TRUE(shortened) << "field " << c.field << (c.toss ? " with" : " without") << " the toss";
    }
    // A title that fits is written whole, and without a toss it may run on to the box's edge.
    SetUp();
    Match().MatchInfo[MatchTitle] = std::string(70, 'n');
    DrawDetailHeader();
    EXPECT_TRUE(HasText(std::string(70, 'n') + ", Home vs Away, , "));
}

}  // namespace
