#include <string>
#include <vector>

#include "CommandIds.h"
#include "HandheldFile.h"
#include <stumpline/MatchData.h>
#include "OpenCommand_win.h"
#include "ShellState_win.h"
#include "TestMatches.h"
#include "ViewerFixture.h"

using namespace stumpline;

TEST_F(ViewerTest, TheOpenDialogOpensASampleMatch)
{
    std::string path = SampleFile("test-1249875.pdb");
    SeenDialog dialog = OpenThroughDialog(path);
    ASSERT_TRUE(dialog.Found);
    EXPECT_TRUE(Shell().Session.Shown());
    EXPECT_EQ(Shell().Session.Page(), 1);
    EXPECT_GE(Shell().Session.PageCount(), 4);  // a four-innings match
    EXPECT_EQ(Shell().Session.Match().InningsCount, 4);
    EXPECT_EQ(StatusBarText(), path);
    EXPECT_EQ(Shell().ChosenPath, path);
}

TEST_F(ViewerTest, ANonStumplineFileIsRefusedAndTheOpenMatchStays)
{
    OpenThroughDialog(ThreePageMatchFile());
    PostCommand(CmdNextPage);
    SeenDialog message = RefusedOpen(ForeignDatabaseFile(), "Procedure Error");
    ASSERT_TRUE(message.Found);
    EXPECT_EQ(message.Texts[0xFFFF], "Not a valid Stumpline database.");
    EXPECT_TRUE(Shell().Session.Shown());
    EXPECT_EQ(Shell().Session.PageCount(), 3);
    EXPECT_EQ(Shell().Session.Page(), 2);
    EXPECT_EQ(StatusBarText(), ThreePageMatchFile());
    EXPECT_EQ(Shell().ChosenPath, ForeignDatabaseFile());  // already taken when the refusal shows
}

// The reader's length warning comes as a message box, and the open completes.
TEST_F(ViewerTest, AFileLongerThanItsRecordsIsOpenedAfterAWarning)
{
    auto warning = AnswerDialog("File Status uncertain.", [](HWND box) { PressButton(box, IDOK); });
    OpenThroughDialog(PaddedMatchFile());
    SeenDialog seen = warning.get();
    ASSERT_TRUE(seen.Found);
    EXPECT_NE(seen.Texts[0xFFFF].find(PaddedMatchFile()), std::string::npos);
    EXPECT_TRUE(Shell().Session.Shown());
    EXPECT_EQ(StatusBarText(), PaddedMatchFile());
}

TEST_F(ViewerTest, AFileGoneBeforeItIsReadGivesTheNotFoundMessage)
{
    auto message = AnswerDialog("Procedure Error", [](HWND box) { PressButton(box, IDOK); });
    EXPECT_EQ(OpenDatabasePath(Shell(), TestFolder() + "\\no-such-match.pdb"), 0);
    SeenDialog seen = message.get();
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Texts[0xFFFF], "Stumpline Database not specified or found.");
    EXPECT_FALSE(Shell().Session.Shown());
    EXPECT_EQ(StatusBarText(), "Stumpline database not opened");
}

// What is plainly no match file is named for what it is; the open match stays.
TEST_F(ViewerTest, AFileThatIsNoMatchIsNamedForWhatItIs)
{
    OpenThroughDialog(ThreePageMatchFile());
    struct Case {
        const char* name;
        std::string bytes;
        const char* text;
    } cases[] = {
        {"matches.zip", std::string("PK\x03\x04\x14\0\0\0", 8), "Not a match file: a zip archive"},
        {"empty.json", "", "Not a match file: an empty file"},
        {"unicode.json", std::string("\xFF\xFE{\0}\0", 6), "Not a match file: UTF-16 text: save it as UTF-8"},
        {"list.json", "[{}]", "Not a valid ball-by-ball match: a JSON array, not a match"},
        {"huge.json", "{\"a\":1e400}", "Not a valid ball-by-ball match: a number out of range at line 1, column 6"},
    };
    for (const Case& c : cases) {
        const std::string path = TestFolder() + "\\" + c.name;
        SaveHandheldFile(path, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        auto message = AnswerDialog("Procedure Error", [](HWND box) { PressButton(box, IDOK); });
        EXPECT_EQ(OpenDatabasePath(Shell(), path), 0) << c.name;
        SeenDialog seen = message.get();
        ASSERT_TRUE(seen.Found) << c.name;
        EXPECT_EQ(seen.Texts[0xFFFF], c.text);
        EXPECT_EQ(Shell().Session.PageCount(), 3) << c.name;
        EXPECT_EQ(StatusBarText(), ThreePageMatchFile()) << c.name;
    }
}

TEST_F(ViewerTest, CancellingTheDialogChangesNothing)
{
    OpenThroughDialog(ThreePageMatchFile());
    auto dialog = AnswerDialog("Open File", [](HWND box) { PressButton(box, IDCANCEL); });
    PostCommand(CmdOpen);
    ASSERT_TRUE(dialog.get().Found);
    EXPECT_EQ(Shell().ChosenPath, ThreePageMatchFile());
    EXPECT_EQ(StatusBarText(), ThreePageMatchFile());
    EXPECT_TRUE(Shell().Session.Shown());
}
// The dialog itself insists on an existing file and says so in a box of its own.
TEST_F(ViewerTest, AMissingNameIsTurnedAwayByTheDialog)
{
    OpenThroughDialog(ThreePageMatchFile());
    std::string missing = TestFolder() + "\\no-such-match.pdb";
    SeenDialog warning;
    auto dialog = AnswerDialog("Open File", [missing, &warning](HWND box) {
        auto answer = AnswerDialog("", [](HWND message) { PressButton(message, IDOK); });
        ChooseFile(box, missing);
        warning = answer.get();
        PressButton(box, IDCANCEL);
    });
    PostCommand(CmdOpen);
    ASSERT_TRUE(dialog.get().Found);
    ASSERT_TRUE(warning.Found);
    EXPECT_EQ(warning.Texts[0xFFFF], "File does not exist");
    EXPECT_EQ(Shell().ChosenPath, ThreePageMatchFile());
    EXPECT_TRUE(Shell().Session.Shown());
}
