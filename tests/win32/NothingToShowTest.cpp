// A ball-by-ball match abandoned before a ball opens through the real Open dialog, and the
// program says in its notice box that there is nothing to show.
#include <fstream>

#include <stumpline/MatchData.h>
#include "ShellState_win.h"
#include "ViewerFixture.h"
#include "Win32Harness.h"

using namespace stumpline;

TEST_F(ViewerTest, AMatchWithNoBallBowledOpensWithANotice)
{
    const std::string path = TestFolder() + "\\no-ball-bowled.json";
    std::ofstream(path, std::ios::binary)
        << R"({"info":{"teams":["Home XI","Away XI"],"venue":"Lord's","players":{"Home XI":["H1"],"Away XI":["A1"]},)"
        << R"("outcome":{"result":"no result"}},)"
        << R"("innings":[]})";
    auto notice = AnswerDialog("Nothing to show", [](HWND box) { PressButton(box, IDOK); });
    OpenThroughDialog(path);
    SeenDialog seen = notice.get();
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Texts[0xFFFF], "No ball was bowled in this match: there is nothing to show.");
    EXPECT_TRUE(Shell().Session.Shown());
    EXPECT_EQ(StatusBarText(), path);
    EXPECT_EQ(Shell().Session.Match().MatchInfo[MatchTeam1], "Home XI");
}
