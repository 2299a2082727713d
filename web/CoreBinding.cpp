#include "CoreBinding.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <stumpline/stumpline.h>

#include "MatchMembers.h"
#include "PageFigures.h"
#include "RecordingDevice.h"  // the parity test's record of a page
#include "ViewerSession.h"
#include "ZipArchive.h"

using namespace stumpline;

namespace {

// What the page reads back after a call; it lives until the next call of the same kind.
struct BindingState {
    std::string refusal;
    std::vector<Notice> notices;
    std::string openNote;
    ViewerSession session = FittingSession();  // the shown match, its view, plan, page and zoom
    std::time_t saved = 0;                      // when its file was last saved: the workbook's creation time
    std::string title;
    std::string workbook;
    std::string workbookFailure;
    std::string record;
    std::string figures;
    std::string archivePath;  // the archive listed last, and its matches
    std::vector<ArchiveMember> archiveMatches;

    // The page starts at 100 % fitting the sheet to the window's width, its zoom within the bounds.
    static ViewerSession FittingSession()
    {
        ViewerSession session(ZoomBounds::HeldWithin, ViewerSession::ActualSize);
        session.FitWidth();
        return session;
    }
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

ViewerSession& Session()
{
    return Binding().session;
}

int32_t ViewNumber(ViewKind kind)
{
    return kind == ViewKind::Summary ? 1 : kind == ViewKind::Charts ? 2 : 0;
}

// Opens the bytes of a file or an archive's member; a refusal leaves the shown match as it was.
int32_t OpenBytes(const std::string& name, const std::vector<uint8_t>& bytes, double savedSeconds)
{
    BindingState& b = Binding();
    OpenedMatch opened = OpenMatchBytes(name, bytes);
    std::vector<Notice> notices = std::move(opened.Notices);
    if (!b.session.Open(opened)) {
        b.refusal = RefusalMessage(opened.Result);
        return 0;
    }
    std::string note;
    for (const Notice& notice : notices) {
        if (notice.Kind == NoticeKind::SuperOversLeftOut)
            note = notice.Text;
        else
            b.notices.push_back(notice);
    }
    b.openNote = note;
    b.saved = static_cast<std::time_t>(savedSeconds);
    return 1;
}

void ClearMessages()
{
    Binding().refusal.clear();
    Binding().notices.clear();
}

// A problem as a sentence, with one full stop.
std::string Sentence(const std::string& problem)
{
    return problem.empty() || problem.back() == '.' ? problem : problem + ".";
}

}  // namespace

ViewerSession& ShownSession()
{
    return Session();
}

void ComposeOnDevice(PageDevice& device, int32_t page)
{
    ComposePaperPage(Session().Match(), Session().Plan(), page, device);
}

int32_t StumplineOpen(const char* name, const uint8_t* bytes, double length, double savedSeconds)
{
    BindingState& b = Binding();
    ClearMessages();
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
    return OpenBytes(PlainName(name), chosen, savedSeconds);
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
    Session().ShowView(view == 1 ? ViewKind::Summary : view == 2 ? ViewKind::Charts : ViewKind::Detail);
    return Session().PageCount();
}

int32_t StumplineView()
{
    return ViewNumber(Session().Kind());
}

int32_t StumplineShown()
{
    return Session().Shown() ? 1 : 0;
}

int32_t StumplinePage()
{
    return Session().Page();
}

int32_t StumplinePageCount()
{
    return Session().PageCount();
}

int32_t StumplineTurnTo(int32_t page)
{
    return Session().TurnTo(page) ? 1 : 0;
}

double StumplineZoom()
{
    return Session().Zoom();
}

void StumplineZoomBy(int32_t steps)
{
    steps > 0 ? Session().ZoomIn() : Session().ZoomOut();
}

void StumplineSetZoom(double zoom)
{
    Session().SetZoom(static_cast<float>(zoom));
}

void StumplineFitWidth()
{
    Session().FitWidth();
}

int32_t StumplineFitsWidth()
{
    return Session().FitsWidth() ? 1 : 0;
}

void StumplineFitTo(double roomPixels, int32_t dpi)
{
    Session().FitTo(static_cast<float>(roomPixels), static_cast<float>(StumplineSheetWidth(dpi)));
}

const char* StumplineTitle()
{
    Binding().title = SheetTitle(Session().Match());
    return Binding().title.c_str();
}

int32_t StumplineWriteWorkbook(int32_t kind)
{
    BindingState& b = Binding();
    b.workbook.clear();
    b.workbookFailure.clear();
    if (kind != 1) {
        b.workbook = WorkbookBytes(b.session.Match());
        return static_cast<int32_t>(b.workbook.size());
    }
    XlsxBytes made = XlsxWorkbookBytes(b.session.Match(), b.saved);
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
    ComposePaperPage(Session().Match(), Session().Plan(), page, device);
    std::string lines;
    for (const DeviceCall& call : device.Calls()) lines += Describe(call) + "\n";
    Binding().record = lines;
    return Binding().record.c_str();
}

const char* StumplinePageFigures(int32_t page)
{
    Binding().figures = FigureLines(FiguresOfPage(Session().Match(), Session().Plan(), page));
    return Binding().figures.c_str();
}

int32_t StumplineScrollOrTurn(int32_t y, int32_t step, int32_t limit)
{
    Session().Scroll().Y = y;
    return Session().ScrollOrTurn(step, limit) ? 1 : 0;
}

int32_t StumplineScrollY()
{
    return Session().Scroll().Y;
}

int32_t StumplineListArchive(const char* path)
{
    BindingState& b = Binding();
    ClearMessages();
    b.archivePath = path == nullptr ? "" : path;
    b.archiveMatches.clear();
    ZipArchive zip;
    std::vector<ArchiveMember> members;
    std::string problem;
    const bool listed = zip.Open(b.archivePath, problem) && zip.List(members, problem);
    for (const ArchiveMember& member : members)
        if (IsMatchMemberName(member.Name)) b.archiveMatches.push_back(member);
    // Matches listed before a damaged part of the directory can still be opened.
    if (!listed && b.archiveMatches.empty()) {
        b.refusal = "Cannot read the archive: " + Sentence(problem);
        return -1;
    }
    return static_cast<int32_t>(b.archiveMatches.size());
}

const char* StumplineArchiveMatchName(int32_t match)
{
    const auto& matches = Binding().archiveMatches;
    if (match < 0 || match >= static_cast<int32_t>(matches.size())) return "";
    return matches[static_cast<std::size_t>(match)].Name.c_str();
}

int32_t StumplineOpenArchiveMatch(int32_t match, double savedSeconds)
{
    BindingState& b = Binding();
    ClearMessages();
    if (match < 0 || match >= static_cast<int32_t>(b.archiveMatches.size())) {
        b.refusal = NotAMatchText;
        return 0;
    }
    const ArchiveMember& member = b.archiveMatches[static_cast<std::size_t>(match)];
    if (!member.SharesDataWith.empty()) {
        b.refusal = "Not read: its data in the archive is also that of " + member.SharesDataWith + ", which is read once.";
        return 0;
    }
    ZipArchive zip;
    std::vector<uint8_t> bytes;
    std::string problem;
    if (!zip.Open(b.archivePath, problem) || !zip.Read(member, MaxMatchFileBytes, bytes, problem)) {
        b.refusal = "Cannot take the match from the archive: " + Sentence(problem);
        return 0;
    }
    return OpenBytes(MemberFileName(member.Name), bytes, savedSeconds);
}
