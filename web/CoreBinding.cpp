#include "CoreBinding.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <stumpline/stumpline.h>

#include "RecordingDevice.h"  // the parity test's record of a page

using namespace stumpline;

namespace {

// What the page reads back after a call; it lives until the next call of the same kind.
struct BindingState {
    std::string refusal;
    std::vector<Notice> notices;
    std::string openNote;
    std::unique_ptr<MatchData> match = NewMatch();  // the open match, kept while a refused file is told of
    std::time_t saved = 0;                          // when its file was last saved: the workbook's creation time
    ViewKind view = ViewKind::Detail;               // the view the page shows, and the plan of its pages
    ViewPlan plan;
    std::string title;
    std::string workbook;
    std::string workbookFailure;
    std::string record;
};

BindingState& Binding()
{
    static BindingState state;
    return state;
}

// A file name as the browser gives it, kept to its last part: what the user is told of the match
// names the file chosen.
std::string PlainName(const char* name)
{
    std::string plain = std::filesystem::path(name == nullptr ? "" : name).filename().string();
    return plain.empty() || plain == "." || plain == ".." ? "match" : plain;
}

}  // namespace

void ComposeOnDevice(PageDevice& device, int32_t page)
{
    ComposePaperPage(*Binding().match, Binding().plan, page, device);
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
    if (bytes == nullptr || length < 0) {
        b.refusal = NotAMatchText;
        return 0;
    }
    const std::vector<uint8_t> chosen(bytes, bytes + static_cast<std::size_t>(length));
    OpenedMatch opened = OpenMatchBytes(PlainName(name), chosen);
    if (!opened.Opened()) {
        b.refusal = RefusalMessage(opened.Result);
        return 0;
    }
    std::string note;
    for (const Notice& notice : opened.Notices) {
        if (notice.Caption == SuperOversLeftOutCaption)
            note = notice.Text;
        else
            b.notices.push_back(notice);
    }
    b.openNote = note;
    b.match = std::move(opened.Match);
    b.saved = static_cast<std::time_t>(savedSeconds);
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
    return notices[static_cast<std::size_t>(notice)].Caption.c_str();
}

const char* StumplineNoticeText(int32_t notice)
{
    const auto& notices = Binding().notices;
    if (notice < 0 || notice >= static_cast<int32_t>(notices.size())) return "";
    return notices[static_cast<std::size_t>(notice)].Text.c_str();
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
    XlsxBytes made = XlsxWorkbookBytes(*b.match, b.saved);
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
    ComposePaperPage(*Binding().match, Binding().plan, page, device);
    std::string lines;
    for (const DeviceCall& call : device.Calls()) lines += Describe(call) + "\n";
    Binding().record = lines;
    return Binding().record.c_str();
}
