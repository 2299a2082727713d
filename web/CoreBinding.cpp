#include "CoreBinding.h"

#include <utime.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ComposePage.h"
#include "FileBytes.h"
#include "MatchData.h"
#include "MatchFileKind.h"
#include "Notice.h"
#include "OpenMatchFile.h"
#include "PagePlan.h"
#include "Paper.h"
#include "PrivateFolder.h"
#include "RecordingDevice.h"
#include "WorkbookBytes.h"
#include "XlsxWorkbook.h"

namespace {

namespace fs = std::filesystem;

struct NoticeShown {
    std::string caption;
    std::string text;
};

// What the page reads back after a call; it lives until the next call of the same kind.
struct BindingState {
    fs::path root;        // the page's own folder: the chosen files and the workbooks
    fs::path openFolder;  // the folder of the open match's file
    int32_t nextFolder = 0;
    std::string refusal;
    std::vector<NoticeShown> notices;
    std::string openNote;
    std::unique_ptr<MatchData> match = NewMatch();  // the open match, kept while a refused file is told of
    ViewKind view = ViewKind::Detail;               // the view the page shows, and the plan of its pages
    ViewPlan plan;
    std::string title;
    std::string workbook;
    std::string workbookFailure;
    std::string record;

    // The folder goes with the program (natively; the browser's memory file system goes anyway).
    ~BindingState()
    {
        std::error_code error;
        if (!root.empty()) fs::remove_all(root, error);
    }
};

BindingState& Binding()
{
    static BindingState state;
    return state;
}

fs::path Root()
{
    BindingState& b = Binding();
    if (b.root.empty()) {
        std::string reason;
        b.root = MakePrivateFolder(reason);
    }
    return b.root;
}

// The chosen file is written where the core opens match files from, with its saved time, so that
// a workbook made from it carries the same creation time as the command line's.
bool SaveChosenFile(const fs::path& path, const uint8_t* bytes, int32_t size, double savedSeconds)
{
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), size);
        if (!out) return false;
    }
    utimbuf times{};
    times.actime = static_cast<time_t>(savedSeconds);
    times.modtime = static_cast<time_t>(savedSeconds);
    return utime(path.c_str(), &times) == 0;
}

// A file name as the browser gives it, kept to its last part.
std::string PlainName(const char* name)
{
    std::string plain = fs::path(name == nullptr ? "" : name).filename().string();
    return plain.empty() || plain == "." || plain == ".." ? "match" : plain;
}

}  // namespace

void ComposeOnDevice(PageDevice& device, int32_t page)
{
    ComposePaperPage(*Binding().match, Binding().plan, device, page);
}

int32_t StumplineOpen(const char* name, const uint8_t* bytes, double length, double savedSeconds)
{
    BindingState& b = Binding();
    b.refusal.clear();
    b.notices.clear();
    // A file past the largest the core reads is refused by its length, unread, as the open does.
    OpenResult tooLarge;
    tooLarge.Outcome = OpenOutcome::NotAMatch;
    tooLarge.FileProblem = TooLargeProblem(static_cast<int64_t>(length));
    if (!tooLarge.FileProblem.empty()) {
        b.refusal = RefusalMessage(tooLarge);
        return 0;
    }
    const fs::path root = Root();
    if (root.empty() || bytes == nullptr || length < 0) {
        b.refusal = NotAMatchText;
        return 0;
    }
    const auto size = static_cast<int32_t>(length);
    // Each open gets a folder of its own, so a refused file never replaces the open match's.
    const fs::path folder = root / std::to_string(++b.nextFolder);
    std::error_code error;
    fs::create_directory(folder, error);
    const fs::path path = folder / PlainName(name);
    if (error || !SaveChosenFile(path, bytes, size, savedSeconds)) {
        fs::remove_all(folder, error);
        b.refusal = NotAMatchText;
        return 0;
    }

    // The match is opened by its own name inside its folder, so that what the user is told of it
    // names the file chosen, not the page's folder.
    fs::current_path(folder, error);
    OpenedMatch opened = OpenMatchFile(path.filename().string());
    if (!opened.Opened()) {
        if (!b.openFolder.empty()) fs::current_path(b.openFolder, error);
        b.refusal = RefusalMessage(opened.Result);
        fs::remove_all(folder, error);
        return 0;
    }
    std::string note;
    for (const Notice& notice : opened.Notices) {
        if (notice.Caption == SuperOversLeftOutCaption)
            note = notice.Text;
        else
            b.notices.push_back({notice.Caption, notice.Text});
    }
    if (!b.openFolder.empty()) fs::remove_all(b.openFolder, error);
    b.openFolder = folder;
    b.openNote = note;
    b.match = std::move(opened.Match);
    b.plan = BuildPagePlan(*b.match, b.view);
    return 1;
}

double StumplineMaxFileBytes()
{
    return static_cast<double>(MaxMatchFileBytes);
}

const char* StumplineOpenNote()
{
    return Binding().openNote.c_str();
}

const char* StumplineRefusal()
{
    return Binding().refusal.c_str();
}

int32_t StumplineNoticeCount()
{
    return static_cast<int32_t>(Binding().notices.size());
}

const char* StumplineNoticeCaption(int32_t notice)
{
    const auto& notices = Binding().notices;
    if (notice < 0 || notice >= static_cast<int32_t>(notices.size())) return "";
    return notices[static_cast<std::size_t>(notice)].caption.c_str();
}

const char* StumplineNoticeText(int32_t notice)
{
    const auto& notices = Binding().notices;
    if (notice < 0 || notice >= static_cast<int32_t>(notices.size())) return "";
    return notices[static_cast<std::size_t>(notice)].text.c_str();
}

int32_t StumplineSetView(int32_t view)
{
    BindingState& b = Binding();
    b.view = view == 1 ? ViewKind::Summary : view == 2 ? ViewKind::Charts : ViewKind::Detail;
    b.plan = BuildPagePlan(*b.match, b.view);
    return b.plan.PageCount;
}

const char* StumplineTitle()
{
    Binding().title = SheetTitle(*Binding().match);
    return Binding().title.c_str();
}

int32_t StumplineWriteWorkbook(int32_t kind)
{
    BindingState& b = Binding();
    b.workbook.clear();
    b.workbookFailure.clear();
    if (kind != 1) {
        b.workbook = WorkbookBytes(*b.match);
        return static_cast<int32_t>(b.workbook.size());
    }
    XlsxBytes made = XlsxWorkbookBytes(*b.match, MatchSavedTime(*b.match));
    if (!made.Failure.empty()) {
        b.workbookFailure = "Cannot write the workbook: " + made.Failure + ".";
        return -1;
    }
    b.workbook = std::move(made.Bytes);
    return static_cast<int32_t>(b.workbook.size());
}

const uint8_t* StumplineWorkbookBytes()
{
    return reinterpret_cast<const uint8_t*>(Binding().workbook.data());
}

const char* StumplineWorkbookFailure()
{
    return Binding().workbookFailure.c_str();
}

int32_t StumplineSheetWidth(int32_t dpi)
{
    return static_cast<int32_t>(Paper::WidthMm * dpi / Paper::MillimetresPerInch + 0.5);
}

int32_t StumplineSheetHeight(int32_t dpi)
{
    return static_cast<int32_t>(Paper::HeightMm * dpi / Paper::MillimetresPerInch + 0.5);
}

double StumplineOriginX(int32_t dpi)
{
    return Paper::PrintableLeftMm * dpi / Paper::MillimetresPerInch;
}

double StumplineOriginY(int32_t dpi)
{
    return Paper::PrintableTopMm * dpi / Paper::MillimetresPerInch;
}

const char* StumplineRecordPage(int32_t page, int32_t dpi)
{
    RecordingDevice device(dpi, dpi);
    ComposePaperPage(*Binding().match, Binding().plan, device, page);
    std::string lines;
    for (const DeviceCall& call : device.Calls()) lines += Describe(call) + "\n";
    Binding().record = lines;
    return Binding().record.c_str();
}
