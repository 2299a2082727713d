// A ball-by-ball match through the real Open dialog: what the dialog offers, the title bar, and a
// super over the sheet has no room for said in the status bar.
#include <windows.h>
#include <dlgs.h>

#include <vector>

#include "BallByBallFiles.h"
#include "CommandIds.h"
#include <stumpline/MatchData.h>
#include "ShellState_win.h"
#include "TestMatches.h"
#include "ViewerFixture.h"

using namespace stumpline;

namespace {

constexpr const char* ProgramTitle = "Stumpline Viewer: Revision 2.01 of 01 August 2002";
constexpr int NoBoxSeconds = 3;  // how long a message box that should not come is waited for

std::string TitleBar()
{
    char title[300] = {};
    GetWindowTextA(Shell().MainWindow, title, sizeof(title));
    return title;
}

std::vector<std::string> FileTypes(HWND dialog)
{
    std::vector<std::string> types;
    const HWND box = GetDlgItem(dialog, cmb1);
    const LRESULT count = SendMessageA(box, CB_GETCOUNT, 0, 0);
    for (LRESULT k = 0; k < count; ++k) {
        char text[200] = {};
        if (SendMessageA(box, CB_GETLBTEXTLEN, k, 0) < static_cast<LRESULT>(sizeof(text)))
            SendMessageA(box, CB_GETLBTEXT, k, reinterpret_cast<LPARAM>(text));
        types.push_back(text);
    }
    return types;
}

}  // namespace

TEST_F(ViewerTest, TheOpenDialogOffersMatchFilesAndOpensABallByBallMatch)
{
    const std::string path = SampleFile("matches/superover-1144530.json");
    std::vector<std::string> offered;
    LRESULT chosen = -1;
    auto dialog = AnswerDialog("Open File", [&](HWND box) {
        offered = FileTypes(box);
        chosen = SendMessageA(GetDlgItem(box, cmb1), CB_GETCURSEL, 0, 0);
        ChooseFile(box, path);
    });
    PostCommand(CmdOpen);
    ASSERT_TRUE(dialog.get().Found);
    // Both kinds at first, so that a folder of ball-by-ball matches does not look empty.
    EXPECT_EQ(offered, (std::vector<std::string>{"All match files (*.pdb;*.json)", "Stumpline matches (*.pdb)",
                                                 "Ball-by-ball matches (*.json)", "All files (*.*)"}));
    EXPECT_EQ(chosen, 0);
    EXPECT_TRUE(Shell().Session.Shown());
    EXPECT_EQ(Shell().Session.Match().InningsCount, 4);  // two innings and the super over
    EXPECT_TRUE(Shell().Session.Match().InnSuperOver[3]);
    EXPECT_EQ(Shell().Session.PageCount(), 4);
    EXPECT_EQ(StatusBarText(), path);
    EXPECT_EQ(TitleBar(), std::string(ProgramTitle) + " - superover-1144530.json");

    PostCommand(CmdClose);
    EXPECT_EQ(TitleBar(), ProgramTitle);
}

// The reader's notice comes in the status bar, not in a box the user must answer.
TEST_F(ViewerTest, ASuperOverLeftOutIsSaidInTheStatusBar)
{
    const std::string path = FinalWithThreeSuperOvers();
    auto box = AnswerDialog(
        "Super overs left out", [](HWND shown) { PressButton(shown, IDOK); }, NoBoxSeconds);
    ASSERT_TRUE(OpenThroughDialog(path).Found);
    EXPECT_FALSE(box.get().Found);
    EXPECT_EQ(Shell().Session.Match().InningsCount, 4);
    // The reader words the notice; the count it gives is its own business.
    const std::string status = StatusBarText();
    EXPECT_EQ(status.rfind(path + " - The sheet has room for four innings: ", 0), 0u) << status;
    EXPECT_NE(status.find("super-over innings of England v New Zealand left out."), std::string::npos) << status;

    // The next open says only what it has to say.
    ASSERT_TRUE(OpenThroughDialog(SampleFile("matches/superover-1144530.json")).Found);
    EXPECT_EQ(StatusBarText(), SampleFile("matches/superover-1144530.json"));
}
