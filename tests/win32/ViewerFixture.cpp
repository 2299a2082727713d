#include "ViewerFixture.h"

#include "CommandIds.h"
#include "ShellState_win.h"
#include "TestMatches.h"

using namespace stumpline;

SeenDialog OpenThroughDialog(const std::string& path)
{
    auto dialog = AnswerDialog("Open File", [path](HWND box) { ChooseFile(box, path); });
    PostCommand(CmdOpen);
    return dialog.get();
}

SeenDialog RefusedOpen(const std::string& path, const std::string& caption)
{
    auto dialog = AnswerDialog("Open File", [path](HWND box) { ChooseFile(box, path); });
    auto message = AnswerDialog(caption, [](HWND box) { PressButton(box, IDOK); });
    PostCommand(CmdOpen);
    EXPECT_TRUE(dialog.get().Found);
    return message.get();
}

void OpenViewerTest::SetUp()
{
    ViewerTest::SetUp();
    ASSERT_TRUE(OpenThroughDialog(ThreePageMatchFile()).Found);
    ASSERT_EQ(Shell().Session.PageCount(), 3);
}

const DisplayState& ShownDisplay()
{
    return DisplayOf(Shell().DisplayWindow);
}
