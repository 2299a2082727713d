#include <string>
#include <vector>

#include "CommandIds.h"
#include "HandheldFile.h"
#include <stumpline/MatchData.h>
#include "OpenCommand_win.h"
#include "ShellState_win.h"
#include "TestMatches.h"
#include "ViewState.h"
#include "ViewerFixture.h"

using namespace stumpline;

TEST_F(ViewerTest, TheOpenDialogOpensASampleMatch)
{
    std::string path = SampleFile("test-1249875.pdb");
    SeenDialog dialog = OpenThroughDialog(path);
    ASSERT_TRUE(dialog.Found);
    EXPECT_EQ(View().DatabaseLoaded, 1);
    EXPECT_EQ(View().CurrentPage, 1);
    EXPECT_GE(View().Plan.PageCount, 4);  // a four-innings match
    EXPECT_EQ(View().Match->InningsCount, 4);
    EXPECT_EQ(StatusBarText(), path);
    EXPECT_EQ(View().DatabasePath, path);
}

TEST_F(ViewerTest, ANonStumplineFileIsRefusedAndTheOpenMatchStays)
{
    OpenThroughDialog(ThreePageMatchFile());
    PostCommand(CmdNextPage);
    SeenDialog message = RefusedOpen(ForeignDatabaseFile(), "Procedure Error");
    ASSERT_TRUE(message.Found);
    EXPECT_EQ(message.Texts[0xFFFF], "Not a valid Stumpline database.");
    EXPECT_EQ(View().DatabaseLoaded, 1);
    EXPECT_EQ(View().Plan.PageCount, 3);
    EXPECT_EQ(View().CurrentPage, 2);
    EXPECT_EQ(StatusBarText(), ThreePageMatchFile());
    EXPECT_EQ(View().DatabasePath, ForeignDatabaseFile());  // already taken when the refusal shows
}

// The reader's length warning comes as a message box, and the open completes.
TEST_F(ViewerTest, AFileLongerThanItsRecordsIsOpenedAfterAWarning)
{
    auto warning = AnswerDialog("File Status uncertain.", [](HWND box) { PressButton(box, IDOK); });
    OpenThroughDialog(PaddedMatchFile());
    SeenDialog seen = warning.get();
    ASSERT_TRUE(seen.Found);
    EXPECT_NE(seen.Texts[0xFFFF].find(PaddedMatchFile()), std::string::npos);
    EXPECT_EQ(View().DatabaseLoaded, 1);
    EXPECT_EQ(StatusBarText(), PaddedMatchFile());
}

TEST_F(ViewerTest, AFileGoneBeforeItIsReadGivesTheNotFoundMessage)
{
    View().DatabasePath = TestFolder() + "\\no-such-match.pdb";
    auto message = AnswerDialog("Procedure Error", [](HWND box) { PressButton(box, IDOK); });
    EXPECT_EQ(OpenDatabasePath(), 0);
    SeenDialog seen = message.get();
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Texts[0xFFFF], "Stumpline Database not specified or found.");
    EXPECT_EQ(View().DatabaseLoaded, 0);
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
        View().DatabasePath = TestFolder() + "\\" + c.name;
        SaveHandheldFile(View().DatabasePath, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
        auto message = AnswerDialog("Procedure Error", [](HWND box) { PressButton(box, IDOK); });
        EXPECT_EQ(OpenDatabasePath(), 0) << c.name;
        SeenDialog seen = message.get();
        ASSERT_TRUE(seen.Found) << c.name;
        EXPECT_EQ(seen.Texts[0xFFFF], c.text);
        EXPECT_EQ(View().Plan.PageCount, 3) << c.name;
        EXPECT_EQ(StatusBarText(), ThreePageMatchFile()) << c.name;
    }
}

TEST_F(ViewerTest, CancellingTheDialogChangesNothing)
{
    OpenThroughDialog(ThreePageMatchFile());
    auto dialog = AnswerDialog("Open File", [](HWND box) { PressButton(box, IDCANCEL); });
    PostCommand(CmdOpen);
    ASSERT_TRUE(dialog.get().Found);
    EXPECT_EQ(View().DatabasePath, ThreePageMatchFile());
    EXPECT_EQ(StatusBarText(), ThreePageMatchFile());
    EXPECT_EQ(View().DatabaseLoaded, 1);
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
    EXPECT_EQ(View().DatabasePath, ThreePageMatchFile());
    EXPECT_EQ(View().DatabaseLoaded, 1);
}
