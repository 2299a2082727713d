// Printing through the real print dialogs to the host's cups-pdf printer, read back from the PDF.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <vector>

#include "BallByBallFiles.h"
#include "CommandIds.h"
#include <stumpline/ComposePage.h>
#include "DisplayWindow_win.h"
#include "HostPrinter.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"
#include "PrintCommands_win.h"
#include "Printing_win.h"
#include "RecordingDevice.h"
#include "ShellState_win.h"
#include "TestMatches.h"
#include "ViewerFixture.h"
#include "WindowPicture.h"

using namespace stumpline;

namespace {

constexpr int PrintSeconds = 2 * ComingSeconds;  // a job passes through CUPS and cups-pdf
// An aborted or never started document reaches no queue; this long is waited for one all the same.
constexpr int NoDocumentSeconds = 8;

// Every page header shows the scorer: a printed page names the test run that printed it (wine's
// process ids repeat from one prefix to the next, so the start time is in it too).
std::string Tag()
{
    static const std::string tag =
        "Print test " + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount() % 100000);
    return tag;
}

// Pages 'from' to 'to', 'copies' copies, in the real Print dialog; answers what it first showed.
std::future<SeenDialog> AnswerPrintDialog(int from, int to, int copies)
{
    return AnswerDialog("Print", [from, to, copies](HWND box) {
        PressButton(box, rad3);
        SetDlgItemInt(box, edt1, static_cast<UINT>(from), FALSE);
        SetDlgItemInt(box, edt2, static_cast<UINT>(to), FALSE);
        SetDlgItemInt(box, edt3, static_cast<UINT>(copies), FALSE);
        PressButton(box, IDOK);
    });
}

// Picks a printer in a print dialog's printer list, as the user's choice in it does.
void ChoosePrinter(HWND box, int list, const std::string& printer)
{
    HWND combo = GetDlgItem(box, list);
    SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(printer.c_str()));
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// Measures every character a whole cell wide, wider than any of the printer's face: a text it
// shortens to its room keeps no more of its start than the printer keeps.
class WideRecordingDevice : public RecordingDevice {
public:
    using RecordingDevice::RecordingDevice;
    int32_t TextWidth(std::string_view text, int32_t cellHeight) override
    {
        return static_cast<int32_t>(text.size()) * cellHeight;
    }
};

// The texts the composer puts on a page of the current plan, without surrounding blanks; of a
// text shortened to its room, the start it keeps.
std::vector<std::string> PlanTexts(int page)
{
    WideRecordingDevice device(300, 300);
    ComposePaperPage(Shell().Session.Match(), Shell().Session.Plan(), page, device);
    std::vector<std::string> texts;
    for (const DeviceCall& call : device.Texts()) {
        std::string text = call.text;
        if (text.ends_with(Ellipsis)) text.erase(text.size() - Ellipsis.size());
        std::size_t first = text.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        texts.push_back(text.substr(first, text.find_last_not_of(' ') - first + 1));
    }
    return texts;
}

// Every text of that page of the plan is on the printed page, and it is that page: its number.
void ExpectPrintedPage(const std::string& printed, int page)
{
    SCOPED_TRACE("page " + std::to_string(page));
    std::vector<std::string> texts = PlanTexts(page);
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) EXPECT_NE(printed.find(text), std::string::npos) << text;
    EXPECT_NE(printed.find("Page " + std::to_string(page)), std::string::npos);
}

std::vector<int> PrintedPageNumbers(const PrintedDocument& document, int pageCount)
{
    std::vector<int> numbers;
    for (const std::string& text : document.PageTexts) {
        int number = 0;
        for (int page = 1; page <= pageCount; ++page)
            if (text.find("Page " + std::to_string(page) + "\n") != std::string::npos) number = page;
        numbers.push_back(number);
    }
    return numbers;
}

// A main-thread timer, dispatched by the job's message pump after each page: it can repaint the
// display (to prove a paint between pages leaves the job alone) and press Cancel once a page has
// been composed for the printer.
struct PumpSpy {
    bool RepaintDisplay = false;
    int CancelWith = 0;  // 0, or how the user cancels: 1 the button, VK_RETURN or VK_ESCAPE
    std::vector<int> PrintedPagesSeen;
    std::string CancelBoxTitle;
    HWND CancelBox = nullptr;  // the last job's, as seen while it printed
    HDC Printer = nullptr;
};
PumpSpy Spy;

// The cancel box of the job printing now; null while none prints.
HWND CancelBoxShown()
{
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM into) {
            if (JobOfCancelBox(window) == nullptr) return TRUE;
            *reinterpret_cast<HWND*>(into) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

void CALLBACK OnPumpTick(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = CancelBoxShown();
    const PrintJob* job = JobOfCancelBox(box);
    if (job != nullptr && Spy.CancelBoxTitle.empty()) {
        char title[64] = {};
        GetWindowTextA(box, title, sizeof(title));
        Spy.CancelBoxTitle = title;
        Spy.CancelBox = box;
        Spy.Printer = job->Choice.Printer;
    }
    // The job has composed a page and waits for its cancel check and its end.
    const bool pageJustPrinted = job != nullptr && job->PageOnPaper != 0;
    if (pageJustPrinted && (Spy.PrintedPagesSeen.empty() || Spy.PrintedPagesSeen.back() != job->PageOnPaper))
        Spy.PrintedPagesSeen.push_back(job->PageOnPaper);
    if (Spy.RepaintDisplay) InvalidateRect(Shell().DisplayWindow, nullptr, TRUE);
    if (Spy.CancelWith != 0 && pageJustPrinted) {
        if (Spy.CancelWith == 1)
            PressButton(box, IDCANCEL);
        else
            PostMessageA(GetDlgItem(box, IDCANCEL), WM_KEYDOWN, Spy.CancelWith, 0);
    }
}

// The job has ended as every job ends: its cancel box gone, its printer's device context deleted
// and the main window back in reach.
void ExpectTheJobEnded()
{
    EXPECT_NE(Spy.CancelBox, nullptr) << "no cancel box was seen";
    EXPECT_FALSE(IsWindow(Spy.CancelBox));
    EXPECT_NE(Spy.Printer, nullptr);
    EXPECT_EQ(GetObjectType(Spy.Printer), 0u) << "the printer's device context is still there";
    EXPECT_TRUE(IsWindowEnabled(Shell().MainWindow));
}

}  // namespace

class PrintTest : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Spy = PumpSpy{};
        ASSERT_TRUE(OpenThroughDialog(FivePageMatchFile(Tag())).Found);
        ASSERT_EQ(Shell().Session.PageCount(), 5);
        PumpMessages();
        timer_ = SetTimer(nullptr, 0, 1, OnPumpTick);
    }
    void TearDown() override
    {
        KillTimer(nullptr, timer_);
        ViewerTest::TearDown();  // the window's end frees the print settings
        RemoveHostScratch();
    }

private:
    UINT_PTR timer_ = 0;
};

// Pages 2 to 3 of five, twice: 2, 3, 2, 3 on A4, while the display repaints between pages.
TEST_F(PrintTest, PrintsTheChosenRangeCollatedFromTheDetailView)
{
    PostCommand(CmdNextPage);
    SendMessageA(Shell().DisplayWindow, WM_VSCROLL, SB_PAGEDOWN, 0);
    SendMessageA(Shell().DisplayWindow, WM_HSCROLL, SB_PAGEDOWN, 0);
    PumpMessages();
    ASSERT_GT(Shell().Session.Scroll().Y, 0);
    PrintQueueWatch queue;
    Spy.RepaintDisplay = true;
    auto dialog = AnswerPrintDialog(2, 3, 2);
    PostCommand(CmdPrint);
    SeenDialog offered = dialog.get();
    ASSERT_TRUE(offered.Found);
    EXPECT_EQ(offered.Texts[edt1], "1");
    EXPECT_EQ(offered.Texts[edt2], "5");
    EXPECT_EQ(offered.Texts[edt3], "1");

    PrintedDocument printed = queue.WaitForDocument(Tag(), PrintSeconds);
    ASSERT_NE(printed.Job, 0) << "no document came out of the PDF printer";
    EXPECT_EQ(printed.PageSize, "595 x 842 pts (A4)");
    EXPECT_EQ(PrintedPageNumbers(printed, 5), (std::vector<int>{2, 3, 2, 3}));
    for (std::size_t k = 0; k < printed.PageTexts.size(); ++k)
        ExpectPrintedPage(printed.PageTexts[k], k % 2 == 0 ? 2 : 3);
    EXPECT_NE(printed.PageTexts[0].find("Zo\xC3\xAB Meadow"), std::string::npos);  // bowling, page 2
    EXPECT_NE(printed.PageTexts[1].find("Extras"), std::string::npos);             // a batting card, page 3

    ExpectTheJobEnded();
    // The job rebuilt the plan: the display is back on page 1, scrolled to its corner.
    PumpMessages();
    EXPECT_EQ(Shell().Session.Page(), 1);
    EXPECT_EQ(Shell().Session.Scroll().X, 0);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
    EXPECT_EQ(Spy.CancelBoxTitle, Shell().Session.ShownFile().substr(0, 29));

    ASSERT_TRUE(RenderPrintedPage(printed, 2, ScreenshotFolder() + "/printed-detail-page3.png"));
}

// The summary plan has two pages; All prints both, once, beside what the display shows of page 1.
TEST_F(PrintTest, PrintsTheSummaryViewsPages)
{
    PostCommand(CmdSwitchView);
    ASSERT_EQ(Shell().Session.PageCount(), 2);
    PrintQueueWatch queue;
    auto dialog = AnswerDialog("Print", [](HWND box) { PressButton(box, IDOK); });
    PostCommand(CmdPrint);
    SeenDialog offered = dialog.get();
    ASSERT_TRUE(offered.Found);
    EXPECT_EQ(offered.Texts[edt2], "2");

    PrintedDocument printed = queue.WaitForDocument(Tag(), PrintSeconds);
    ASSERT_NE(printed.Job, 0) << "no document came out of the PDF printer";
    ASSERT_EQ(PrintedPageNumbers(printed, 2), (std::vector<int>{1, 2}));
    ExpectPrintedPage(printed.PageTexts[0], 1);
    ExpectPrintedPage(printed.PageTexts[1], 2);
    EXPECT_TRUE(RenderPrintedPage(printed, 1, ScreenshotFolder() + "/printed-summary-page1.png"));
    EXPECT_TRUE(SaveScreenshot(CaptureClientArea(Shell().DisplayWindow), "screen-summary-page1.png"));
}

// The charts of the four innings come out on two pages, as the display shows them.
TEST_F(PrintTest, PrintsTheChartsPages)
{
    PostCommand(CmdChartsView);
    ASSERT_EQ(Shell().Session.PageCount(), 2);
    PrintQueueWatch queue;
    auto dialog = AnswerDialog("Print", [](HWND box) { PressButton(box, IDOK); });
    PostCommand(CmdPrint);
    ASSERT_TRUE(dialog.get().Found);

    PrintedDocument printed = queue.WaitForDocument(Tag(), PrintSeconds);
    ASSERT_NE(printed.Job, 0) << "no document came out of the PDF printer";
    ASSERT_EQ(PrintedPageNumbers(printed, 2), (std::vector<int>{1, 2}));
    ExpectPrintedPage(printed.PageTexts[0], 1);
    ExpectPrintedPage(printed.PageTexts[1], 2);
    EXPECT_NE(printed.PageTexts[0].find("Runs per over"), std::string::npos);
    EXPECT_TRUE(RenderPrintedPage(printed, 1, ScreenshotFolder() + "/printed-charts-page1.png"));
    EXPECT_TRUE(SaveScreenshot(CaptureClientArea(Shell().DisplayWindow), "screen-charts-page1.png"));
    PostCommand(CmdChartsView);
    EXPECT_FALSE(Shell().Session.ChartsShown());
    EXPECT_EQ(Shell().Session.PageCount(), 5);
}

// Printing reads a ball-by-ball file again as it reads a handheld one.
TEST_F(PrintTest, PrintsABallByBallMatch)
{
    ASSERT_TRUE(OpenThroughDialog(FinalNamed(Tag())).Found);
    ASSERT_EQ(Shell().Session.PageCount(), 4);
    PrintQueueWatch queue;
    auto dialog = AnswerDialog("Print", [](HWND box) { PressButton(box, IDOK); });
    PostCommand(CmdPrint);
    ASSERT_TRUE(dialog.get().Found);

    PrintedDocument printed = queue.WaitForDocument(Tag(), PrintSeconds);
    ASSERT_NE(printed.Job, 0) << "no document came out of the PDF printer";
    ASSERT_EQ(PrintedPageNumbers(printed, 4), (std::vector<int>{1, 2, 3, 4}));
    for (std::size_t k = 0; k < printed.PageTexts.size(); ++k) {
        const bool last = k + 1 == printed.PageTexts.size();
        EXPECT_EQ(printed.PageTexts[k].find("Result: Match tied; super over tied; England won on boundary count") !=
                      std::string::npos,
                  last)
            << "page " << k + 1;
    }
    EXPECT_NE(printed.PageTexts[3].find("Super over"), std::string::npos);
    EXPECT_NE(printed.PageTexts[3].find("Player of the match: BA Stokes"), std::string::npos);
    EXPECT_TRUE(RenderPrintedPage(printed, 4, ScreenshotFolder() + "/printed-ball-by-ball-page4.png"));
}

// The button, Enter and Escape all cancel: the page in progress is finished, the document is
// aborted, nothing reaches the printer and no message shows.
TEST_F(PrintTest, CancellingDuringPageOneAbortsTheDocument)
{
    for (int how : {1, int(VK_RETURN), int(VK_ESCAPE)}) {
        SCOPED_TRACE("cancelled with " + std::to_string(how));
        Spy = PumpSpy{};
        Spy.CancelWith = how;
        PrintQueueWatch queue;
        auto message = AnswerDialog(
            "Windows 32 API error", [](HWND box) { PressButton(box, IDOK); }, NoDocumentSeconds);
        auto dialog = AnswerPrintDialog(1, 3, 1);
        PostCommand(CmdPrint);
        ASSERT_TRUE(dialog.get().Found);
        EXPECT_EQ(Spy.PrintedPagesSeen, std::vector<int>{1});
        ExpectTheJobEnded();
        EXPECT_FALSE(message.get().Found);
        EXPECT_EQ(queue.WaitForDocument(Tag(), 1).Job, 0);
    }
}

// The re-read before printing fails silently when the file has gone since it was opened; the
// job still deletes the printer's device context it was given.
TEST_F(PrintTest, AMatchFileGoneSinceOpeningPrintsNothing)
{
    ASSERT_TRUE(DeleteFileA(Shell().Session.ShownFile().c_str()));
    HDC printer = CreateDCA("WINSPOOL", "PDF", nullptr, nullptr);
    ASSERT_NE(printer, nullptr);
    PrintQueueWatch queue;
    auto message = AnswerDialog(
        "Windows 32 API error", [](HWND box) { PressButton(box, IDOK); }, NoDocumentSeconds);
    RunPrintJob(Shell().MainWindow, Shell().Session, PrintChoice{printer, 1, 1, 1});
    EXPECT_TRUE(Spy.PrintedPagesSeen.empty());
    EXPECT_EQ(GetObjectType(printer), 0u) << "the printer's device context is still there";
    EXPECT_TRUE(IsWindowEnabled(Shell().MainWindow));
    EXPECT_FALSE(message.get().Found);
    EXPECT_EQ(queue.WaitForDocument(Tag(), 1).Job, 0);
}

// A file refused since the match was opened leaves the match on screen, and Print prints that
// match, read again from its own file.
TEST_F(PrintTest, AfterARefusedOpenPrintPrintsTheMatchOnScreen)
{
    const std::string shown = Shell().Session.ShownFile();
    ASSERT_TRUE(RefusedOpen(ForeignDatabaseFile(), "Procedure Error").Found);
    ASSERT_EQ(Shell().Session.ShownFile(), shown);
    PrintQueueWatch queue;
    auto dialog = AnswerPrintDialog(4, 5, 1);
    PostCommand(CmdPrint);
    ASSERT_TRUE(dialog.get().Found);

    PrintedDocument printed = queue.WaitForDocument(Tag(), PrintSeconds);
    ASSERT_NE(printed.Job, 0) << "no document came out of the PDF printer";
    ASSERT_EQ(PrintedPageNumbers(printed, 5), (std::vector<int>{4, 5}));
    ExpectPrintedPage(printed.PageTexts[0], 4);
    ExpectPrintedPage(printed.PageTexts[1], 5);
    EXPECT_EQ(Spy.CancelBoxTitle, shown.substr(0, 29));
}

// The re-read warns again about a file longer than its records: meanwhile the main window is out
// of reach, so no second Print or Close gets in under the job.
TEST_F(PrintTest, TheMainWindowIsOutOfReachWhileTheReReadWarns)
{
    auto openWarning = AnswerDialog("File Status uncertain.", [](HWND box) { PressButton(box, IDOK); });
    ASSERT_TRUE(OpenThroughDialog(PaddedMatchFile()).Found);
    ASSERT_TRUE(openWarning.get().Found);
    bool enabledDuringWarning = true;
    auto printWarning = AnswerDialog("File Status uncertain.", [&enabledDuringWarning](HWND box) {
        enabledDuringWarning = IsWindowEnabled(Shell().MainWindow) != FALSE;
        PressButton(box, IDOK);
    });
    Spy.CancelWith = 1;  // and nothing reaches the printer
    auto dialog = AnswerPrintDialog(1, 1, 1);
    PostCommand(CmdPrint);
    ASSERT_TRUE(dialog.get().Found);
    ASSERT_TRUE(printWarning.get().Found);
    EXPECT_FALSE(enabledDuringWarning);
    ExpectTheJobEnded();
}

TEST_F(PrintTest, WithoutAPrinterDeviceTheJobSaysSo)
{
    auto message = AnswerDialog("Windows 32 API error", [](HWND box) { PressButton(box, IDOK); });
    RunPrintJob(Shell().MainWindow, Shell().Session, PrintChoice{nullptr, 1, 1, 1});
    SeenDialog seen = message.get();
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Texts[0xFFFF], "Unable to create printer DC!");
    EXPECT_TRUE(IsWindowEnabled(Shell().MainWindow));
}

// One settings record for both dialogs: the printer chosen in one is preselected in the other,
// and the Print dialog starts with one copy and every page each time.
TEST_F(PrintTest, PageSetupAndPrintShareThePrinterChoice)
{
    auto setup = AnswerDialog("Print Setup", [](HWND box) {
        ChoosePrinter(box, cmb1, "Proof");
        PressButton(box, IDOK);
    });
    PostCommand(CmdPageSetup);
    ASSERT_TRUE(setup.get().Found);

    PrintQueueWatch queue;
    auto print = AnswerDialog("Print", [](HWND box) {
        ChoosePrinter(box, cmb4, "PDF");
        PressButton(box, rad3);
        SetDlgItemInt(box, edt1, 4, FALSE);
        SetDlgItemInt(box, edt2, 4, FALSE);
        SetDlgItemInt(box, edt3, 2, FALSE);
        PressButton(box, IDOK);
    });
    PostCommand(CmdPrint);
    SeenDialog first = print.get();
    ASSERT_TRUE(first.Found);
    EXPECT_EQ(first.Texts[cmb4], "Proof");
    PrintedDocument printed = queue.WaitForDocument(Tag(), PrintSeconds);
    EXPECT_EQ(PrintedPageNumbers(printed, 5), (std::vector<int>{4, 4}));

    auto setupAgain = AnswerDialog("Print Setup", [](HWND box) { PressButton(box, IDCANCEL); });
    PostCommand(CmdPageSetup);
    EXPECT_EQ(setupAgain.get().Texts[cmb1], "PDF");

    auto printAgain = AnswerDialog("Print", [](HWND box) { PressButton(box, IDCANCEL); });
    PostCommand(CmdPrint);
    SeenDialog again = printAgain.get();
    EXPECT_EQ(again.Texts[cmb4], "PDF");
    EXPECT_EQ(again.Texts[edt1], "1");
    EXPECT_EQ(again.Texts[edt2], "5");
    EXPECT_EQ(again.Texts[edt3], "1");
}

// Landscape chosen in Page Setup prints the whole portrait sheet shrunk to the paper: every text
// of the page is on the landscape page (cups-pdf keeps only what falls on the paper), and the
// choice is kept for the user's settings.
TEST_F(PrintTest, LandscapePrintsTheWholeSheetOnThePaper)
{
    auto setup = AnswerDialog("Print Setup", [](HWND box) {
        PressButton(box, rad2);
        PressButton(box, IDOK);
    });
    PostCommand(CmdPageSetup);
    ASSERT_TRUE(setup.get().Found);
    EXPECT_TRUE(Shell().Settings.Landscape);

    PrintQueueWatch queue;
    auto print = AnswerPrintDialog(2, 2, 1);  // the bowling and the over boxes reach the sheet's foot
    PostCommand(CmdPrint);
    ASSERT_TRUE(print.get().Found);
    PrintedDocument printed = queue.WaitForDocument(Tag(), PrintSeconds);
    ASSERT_NE(printed.Job, 0);
    ASSERT_EQ(printed.PageTexts.size(), 1u);
    ExpectPrintedPage(printed.PageTexts[0], 2);
    // The driver turns the A4 page a quarter: rendered as the user holds it, it is wider than high.
    const std::string png = ScreenshotFolder() + "/printed-landscape.png";  // for the eye too
    ASSERT_TRUE(RenderPrintedPage(printed, 1, png));
    const std::string header = ReadHostFile(png).substr(0, 24);
    ASSERT_EQ(header.size(), 24u);
    auto number = [&header](int at) {
        return (static_cast<uint8_t>(header[at]) << 24) | (static_cast<uint8_t>(header[at + 1]) << 16) |
               (static_cast<uint8_t>(header[at + 2]) << 8) | static_cast<uint8_t>(header[at + 3]);
    };
    EXPECT_NEAR(number(16), 1169, 1);  // A4 across at 100 dpi
    EXPECT_NEAR(number(20), 827, 1);
}
