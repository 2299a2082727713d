// What a Windows user meets first: names in any script, Save dialogs for the exports, the scroll
// bars after a zoom or a maximise, the status bar, a dropped file, the recent files, the settings
// kept between runs, and a handheld file with nothing on its sheet.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>

#include "CommandIds.h"
#include "DisplayWindow_win.h"
#include "DropFiles.h"
#include "HandheldFile.h"
#include "Settings_win.h"
#include "ShellState_win.h"
#include "StartUp_win.h"
#include "TestMatches.h"
#include "ViewerFixture.h"
#include "WideText_win.h"

using namespace stumpline;

namespace {

constexpr int QuestionSeconds = 3;  // how long a question that should not come is waited for

bool Exists(const std::string& path)
{
    return GetFileAttributesW(Widened(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Remove(const std::string& path)
{
    DeleteFileW(Widened(path).c_str());
}

// A copy of a match under a name of any letters.
std::string CopyAs(const std::string& from, const std::string& name)
{
    const std::string to = TestFolder() + "\\" + name;
    EXPECT_TRUE(CopyFileW(Widened(from).c_str(), Widened(to).c_str(), FALSE)) << name;
    return to;
}

// The bar's page is the window's extent; the system holds it to the range when the sheet fits.
UINT PageFor(LONG extent, int32_t document)
{
    return static_cast<UINT>(std::min<LONG>(extent, document + 1));
}

// The bars span the sheet at the zoom shown and the window as it is now.
void ExpectBarsFollow(const std::string& when)
{
    PumpMessages();
    const SheetGeometry sheet =
        ComputeSheetGeometry(ShownDisplay().DisplayDpiX, ShownDisplay().DisplayDpiY, Shell().Session.Zoom());
    RECT client = {};
    GetClientRect(Shell().DisplayWindow, &client);
    EXPECT_EQ(DisplayScrollBar(SB_HORZ).nMax, sheet.DocWidth) << when;
    EXPECT_EQ(DisplayScrollBar(SB_HORZ).nPage, PageFor(client.right, sheet.DocWidth)) << when;
    EXPECT_EQ(DisplayScrollBar(SB_VERT).nMax, sheet.DocHeight) << when;
    EXPECT_EQ(DisplayScrollBar(SB_VERT).nPage, PageFor(client.bottom, sheet.DocHeight)) << when;
}

// The thumb dragged to the end of the bar and let go, as the mouse does it.
void DragToEnd(int bar)
{
    const SCROLLINFO info = DisplayScrollBar(bar);
    const int end = info.nMax - static_cast<int>(info.nPage) + 1;
    SendMessageW(Shell().DisplayWindow, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL,
                 MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(end)), 0);
    PumpMessages();
}

// The Save dialog of an export with the name typed; what the overwrite question showed, if it
// came (answered with `answer`), and what the dialog suggested.
struct ExportSeen {
    SeenDialog Dialog, Question;
    std::string Button;  // the dialog's OK button
};

ExportSeen ExportTo(const std::string& typed, int command, const char* title, int answer = IDOK)
{
    auto question = AnswerDialog(
        "Decision time.", [answer](HWND box) { PressButton(box, answer); }, QuestionSeconds);
    std::string button;
    auto dialog = AnswerDialog(title, [typed, &button](HWND box) {
        wchar_t text[64] = {};
        GetDlgItemTextW(box, IDOK, text, 64);
        button = Narrowed(text);
        ChooseFile(box, typed);
    });
    PostCommand(command);
    ExportSeen seen;
    seen.Dialog = dialog.get();
    seen.Question = question.get();
    seen.Button = button;
    return seen;
}

std::string ReadBytes(const std::string& path)
{
    HANDLE file = CreateFileW(Widened(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(1 << 20, '\0');
    DWORD got = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(file);
    bytes.resize(got);
    return bytes;
}

void DropFile(const std::string& path)
{
    DropFileOn(Shell().MainWindow, path);
    PumpMessages();
}

std::string TitleText()
{
    wchar_t title[512] = {};
    GetWindowTextW(Shell().MainWindow, title, 512);
    return Narrowed(title);
}

}  // namespace

// After each zoom step, a maximise and a restore the bars follow, and the thumb at the end of
// either bar shows the sheet's last column and row: the shadow's far edge is in the window.
TEST_F(OpenViewerTest, TheScrollBarsFollowEveryZoomAndWindowSize)
{
    for (int step = 0; step < 3; ++step) {
        PostCommand(CmdZoomIn);
        ExpectBarsFollow("zoom in " + std::to_string(step));
        DragToEnd(SB_HORZ);
        DragToEnd(SB_VERT);
        const SheetGeometry sheet = ComputeSheetGeometry(96, 96, Shell().Session.Zoom());
        EXPECT_LE(sheet.ShadowRight - Shell().Session.Scroll().X, ShownDisplay().ClientWidth) << step;
        EXPECT_LE(sheet.ShadowBottom - Shell().Session.Scroll().Y, ShownDisplay().ClientHeight) << step;
        EXPECT_GT(sheet.ShadowRight - Shell().Session.Scroll().X, ShownDisplay().ClientWidth - 10) << step;
    }
    ShowWindow(Shell().MainWindow, SW_MAXIMIZE);
    ExpectBarsFollow("maximised");
    ShowWindow(Shell().MainWindow, SW_RESTORE);
    ExpectBarsFollow("restored");
    for (int step = 0; step < 6; ++step) PostCommand(CmdZoomOut);
    ExpectBarsFollow("zoomed out");
    // A sheet that now fits across brings the view back to its left edge.
    EXPECT_EQ(Shell().Session.Scroll().X, 0);
}

// Fit width and fit page follow the window; the status bar tells the page, the view and the zoom.
TEST_F(OpenViewerTest, FitAndTheStatusBarTellWhereTheUserIs)
{
    EXPECT_EQ(StatusPartText(1), "Page 1 of 3");
    EXPECT_EQ(StatusPartText(2), "Detail");
    EXPECT_EQ(StatusPartText(3), "125%");
    PostCommand(CmdNextPage);
    PostCommand(CmdSwitchView);
    EXPECT_EQ(StatusPartText(1), "Page 1 of 1");
    EXPECT_EQ(StatusPartText(2), "Summary");
    PostCommand(CmdChartsView);
    EXPECT_EQ(StatusPartText(2), "Charts");
    PostCommand(CmdDetailView);
    EXPECT_EQ(StatusPartText(2), "Detail");
    EXPECT_EQ(GetMenuState(GetMenu(Shell().MainWindow), CmdDetailView, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(GetMenuState(GetMenu(Shell().MainWindow), CmdChartsView, MF_BYCOMMAND) & MF_CHECKED, 0u);

    PostCommand(CmdFitWidth);
    PumpMessages();
    EXPECT_LE(ShownDisplay().DocWidth, ShownDisplay().ClientWidth);
    EXPECT_GT(ShownDisplay().DocWidth, ShownDisplay().ClientWidth - 4);
    EXPECT_EQ(StatusPartText(3), std::to_string(static_cast<int>(Shell().Session.Zoom() * 100 + 0.5f)) + "%");
    PostCommand(CmdFitPage);
    PumpMessages();
    EXPECT_LE(ShownDisplay().DocWidth, ShownDisplay().ClientWidth);
    EXPECT_LE(ShownDisplay().DocHeight, ShownDisplay().ClientHeight);
    MoveWindow(Shell().MainWindow, 0, 0, 600, 500, TRUE);
    PumpMessages();
    EXPECT_LE(ShownDisplay().DocHeight, ShownDisplay().ClientHeight);
    EXPECT_EQ(DisplayScrollBar(SB_VERT).nMax, ShownDisplay().DocHeight);

    PostCommand(CmdClose);
    EXPECT_EQ(StatusPartText(1), "");
}

// Ctrl+Home and Ctrl+End reach the first and last page, Ctrl+PgDn and Ctrl+PgUp the next and
// previous; Ctrl+W closes, through the program's shortcuts.
TEST_F(OpenViewerTest, TheControlKeysTurnThePagesAndClose)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    const struct {
        WPARAM key;
        int page;
    } steps[] = {{VK_END, 3}, {VK_PRIOR, 2}, {VK_HOME, 1}, {VK_NEXT, 2}};
    for (const auto& step : steps) {
        SendMessageW(Shell().DisplayWindow, WM_KEYDOWN, step.key, 0);
        PumpMessages();
        EXPECT_EQ(Shell().Session.Page(), step.page) << step.key;
    }
    PostMessageW(Shell().DisplayWindow, WM_KEYDOWN, 'W', 0);
    PumpMessages();
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_FALSE(Shell().Session.Shown());
}

// Names in Polish, Turkish, Greek and Cyrillic letters open through the Open dialog and show in
// the title and the status bar; their workbooks are written under the names typed.
TEST_F(ViewerTest, NamesInAnyScriptOpenAndExportAsTyped)
{
    const std::string names[] = {"Łódź-mecz", "İmad-Waşim", "Αθήνα-αγώνας", "Москва-матч"};
    for (const std::string& name : names) {
        const std::string match = CopyAs(ThreePageMatchFile(), name + ".pdb");
        ASSERT_TRUE(OpenThroughDialog(match).Found) << name;
        ASSERT_TRUE(Shell().Session.Shown()) << name;
        EXPECT_EQ(StatusBarText(), match);
        EXPECT_NE(TitleText().find(name + ".pdb"), std::string::npos) << TitleText();
        const std::string xls = TestFolder() + "\\" + name + "-book.xls";
        const std::string xlsx = TestFolder() + "\\" + name + "-book.xlsx";
        Remove(xls);
        Remove(xlsx);
        ExportTo(xls, CmdExportExcel, "Export to Excel File");
        ExportTo(xlsx, CmdExportXlsx, "Export to Excel Workbook");
        EXPECT_GT(ReadBytes(xls).size(), 100u) << name;
        EXPECT_EQ(ReadBytes(xlsx).substr(0, 2), "PK") << name;
    }
}

// The Save dialog suggests the match's name in its folder; a name typed without its extension
// gets it; only the file that will be written is asked about, not one of the other format.
TEST_F(ViewerTest, TheExportsSaveUnderTheNameThatWillBeWritten)
{
    const std::string match = CopyAs(ThreePageMatchFile(), "final.pdb");
    ASSERT_TRUE(OpenThroughDialog(match).Found);
    const std::string book = TestFolder() + "\\book";
    Remove(book + ".xls");
    Remove(book + ".xlsx");

    ExportSeen first = ExportTo(book, CmdExportExcel, "Export to Excel File");
    EXPECT_EQ(first.Button, "&Save");
    EXPECT_FALSE(first.Question.Found);
    EXPECT_TRUE(Exists(book + ".xls"));
    EXPECT_FALSE(Exists(book));

    // The .xls of that name is not the .xlsx that will be written: no question.
    ExportSeen other = ExportTo(book, CmdExportXlsx, "Export to Excel Workbook");
    EXPECT_FALSE(other.Question.Found);
    EXPECT_EQ(ReadBytes(book + ".xlsx").substr(0, 2), "PK");

    // Typed with its extension, an existing workbook is asked about, and kept on Cancel.
    const std::string before = ReadBytes(book + ".xlsx");
    ExportSeen again = ExportTo(book + ".xlsx", CmdExportXlsx, "Export to Excel Workbook", IDCANCEL);
    ASSERT_TRUE(again.Question.Found);
    EXPECT_EQ(again.Question.Texts[0xFFFF], book + ".xlsx already exists. Overwrite?");
    EXPECT_EQ(ReadBytes(book + ".xlsx"), before);

    // The dialog's Cancel writes nothing.
    Remove(book + ".xls");
    auto cancel = AnswerDialog("Export to Excel File", [](HWND box) { PressButton(box, IDCANCEL); });
    PostCommand(CmdExportExcel);
    EXPECT_TRUE(cancel.get().Found);
    EXPECT_FALSE(Exists(book + ".xls"));
}

// The name suggested is the match's, in the match's folder until an export is written elsewhere.
TEST_F(ViewerTest, TheSaveDialogSuggestsTheMatchsName)
{
    const std::string match = CopyAs(ThreePageMatchFile(), "Łódź-final.pdb");
    ASSERT_TRUE(OpenThroughDialog(match).Found);
    std::string suggested;
    auto dialog = AnswerDialog("Export to Excel File", [&suggested](HWND box) {
        wchar_t name[MAX_PATH] = {};
        HWND field = GetDlgItem(box, cmb13);
        if (field == nullptr) field = GetDlgItem(box, edt1);
        GetWindowTextW(field, name, MAX_PATH);
        wchar_t folder[MAX_PATH] = {};
        SendMessageW(box, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
        suggested = Narrowed(folder) + "\\" + Narrowed(name);
        PressButton(box, IDCANCEL);
    });
    PostCommand(CmdExportExcel);
    ASSERT_TRUE(dialog.get().Found);
    EXPECT_EQ(suggested, TestFolder() + "\\Łódź-final");
}

// A dropped file opens as through the dialog, and goes first in the File menu's recent files,
// each once, with its access number; the list keeps the last eight.
TEST_F(ViewerTest, ADroppedFileOpensAndTheRecentFilesKeepTheLastEight)
{
    DropFile(ThreePageMatchFile());
    ASSERT_TRUE(Shell().Session.Shown());
    EXPECT_EQ(StatusBarText(), ThreePageMatchFile());
    for (int k = 0; k < 9; ++k) DropFile(CopyAs(ThreePageMatchFile(), "recent-" + std::to_string(k) + ".pdb"));
    DropFile(TestFolder() + "\\recent-3.pdb");
    const std::vector<std::string>& recent = Shell().Settings.RecentFiles;
    ASSERT_EQ(recent.size(), 8u);
    EXPECT_EQ(recent[0], TestFolder() + "\\recent-3.pdb");
    EXPECT_EQ(recent[1], TestFolder() + "\\recent-8.pdb");
    EXPECT_EQ(recent[7], TestFolder() + "\\recent-1.pdb");

    HMENU file = GetSubMenu(GetMenu(Shell().MainWindow), 0);
    wchar_t text[MAX_PATH + 8] = {};
    GetMenuStringW(file, CmdRecentFirst, text, MAX_PATH + 8, MF_BYCOMMAND);
    EXPECT_EQ(Narrowed(text), "&1 " + recent[0]);
    GetMenuStringW(file, CmdRecentLast, text, MAX_PATH + 8, MF_BYCOMMAND);
    EXPECT_EQ(Narrowed(text), "&8 " + recent[7]);
    EXPECT_EQ(GetMenuItemID(file, GetMenuItemCount(file) - 1), static_cast<UINT>(CmdExit));

    PostCommand(CmdRecentFirst + 2);
    EXPECT_EQ(StatusBarText(), TestFolder() + "\\recent-7.pdb");
    // The recent file opened goes first, and the others keep their order after it.
    const std::vector<std::string> after = {"recent-7", "recent-3", "recent-8", "recent-6",
                                            "recent-5", "recent-4", "recent-2", "recent-1"};
    ASSERT_EQ(recent.size(), after.size());
    for (std::size_t k = 0; k < after.size(); ++k) EXPECT_EQ(recent[k], TestFolder() + "\\" + after[k] + ".pdb") << k;
}

// A handheld file of its header alone has nothing on its sheet: it is refused as the command-line
// tool refuses it, and the match on screen stays.
TEST_F(ViewerTest, AHandheldFileWithoutRecordsIsRefused)
{
    ASSERT_TRUE(OpenThroughDialog(ThreePageMatchFile()).Found);
    const std::string empty = TestFolder() + "\\header-only.pdb";
    SaveHandheldFile(empty, WriteHandheldFile(HandheldMatch{}));
    SeenDialog refusal = RefusedOpen(empty, "Procedure Error");
    ASSERT_TRUE(refusal.Found);
    EXPECT_EQ(refusal.Texts[0xFFFF], "The score-sheet has no pages.");
    EXPECT_TRUE(Shell().Session.Shown());
    EXPECT_EQ(Shell().Session.PageCount(), 3);
    EXPECT_EQ(StatusBarText(), ThreePageMatchFile());
}

// The settings written at the end of a run come back at the start of the next; a place off every
// screen comes back on one.
TEST_F(ViewerTest, TheSettingsComeBackAndAPlaceOffEveryScreenComesOnScreen)
{
    RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
    ViewerSettings kept;
    kept.HasPlace = true;
    kept.Place = {40, 30, 840, 630};
    kept.Zoom = 1.5625f;
    kept.Sheet = ViewKind::Summary;
    kept.Charts = true;
    kept.OpenFolder = TestFolder() + "\\Łódź";
    kept.ExportFolder = TestFolder() + "\\Москва";
    kept.Landscape = true;
    kept.RecentFiles = {TestFolder() + "\\İmad.json", TestFolder() + "\\b.pdb"};
    SaveSettings(kept);
    const ViewerSettings read = LoadSettings();
    EXPECT_EQ(read.Place.left, 40);
    EXPECT_EQ(read.Place.bottom, 630);
    EXPECT_FLOAT_EQ(read.Zoom, 1.5625f);
    EXPECT_EQ(read.Sheet, ViewKind::Summary);
    EXPECT_TRUE(read.Charts);
    EXPECT_EQ(read.OpenFolder, kept.OpenFolder);
    EXPECT_EQ(read.ExportFolder, kept.ExportFolder);
    EXPECT_TRUE(read.Landscape);
    EXPECT_EQ(read.RecentFiles, kept.RecentFiles);

    TakeUserSettings(Shell());
    EXPECT_FLOAT_EQ(Shell().Session.Zoom(), 1.5625f);
    EXPECT_EQ(Shell().Session.Kind(), ViewKind::Charts);
    EXPECT_EQ(Shell().Session.Sheet(), ViewKind::Summary);

    const RECT off = {-9000, -7000, -8200, -6400};
    const RECT on = OnScreen(off);
    EXPECT_EQ(on.right - on.left, 800);
    EXPECT_EQ(on.bottom - on.top, 600);
    const POINT corner = {on.left, on.top};
    EXPECT_NE(MonitorFromPoint(corner, MONITOR_DEFAULTTONULL), nullptr);
    Shell().SettingsKept = false;  // the test's window writes nothing back
    RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
}
