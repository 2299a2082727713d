#include "PdfCommand.h"

#include <cairo.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <stumpline/CairoDevice.h>
#include <stumpline/CairoPages.h>
#include <stumpline/MatchData.h>
#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include <stumpline/PagePlan.h>
#include <stumpline/PdfDocument.h>
#include <stumpline/version.h>

using namespace stumpline;

namespace {

ViewKind RequestedView(const Request& request)
{
    if (request.Charts) return ViewKind::Charts;
    return request.Summary ? ViewKind::Summary : ViewKind::Detail;
}

// Opens the match and plans the chosen view; none after the message.
std::unique_ptr<MatchData> OpenPlan(const Task& task, const Request& request, ViewPlan& plan)
{
    OpenedMatch opened = OpenMatch(task);
    if (!opened.Opened()) return nullptr;
    plan = BuildPagePlan(*opened.Match, RequestedView(request));
    if (plan.PageCount > 0) return std::move(opened.Match);
    Say(task.Input, "The score-sheet has no pages.");
    return nullptr;
}

bool Drawn(const Task& task, cairo_status_t status)
{
    if (status == CAIRO_STATUS_SUCCESS) return true;
    Say(task.Input, std::string("Cannot draw the score-sheet: ") + cairo_status_to_string(status) + ".");
    return false;
}

// Every page of the planned view as a PDF in `bytes`.
cairo_status_t DrawPdf(const MatchData& m, const ViewPlan& plan, std::string& bytes)
{
    std::ostringstream out;
    const cairo_status_t status = WritePdfDocument(m, plan, "Stumpline Viewer " STUMPLINE_VERSION, out);
    bytes = std::move(out).str();
    return status;
}

// One page of the planned view as a PNG in `bytes`.
cairo_status_t DrawPng(const MatchData& m, const ViewPlan& plan, int page, int dpi, std::string& bytes)
{
    CairoSurface surface = CairoPages::DrawImage(m, plan, page, dpi);
    return CairoPages::EncodePng(surface.get(), bytes);
}

}  // namespace

int PdfCommand(const Task& task, const Request& request)
{
    ViewPlan plan;
    const std::unique_ptr<MatchData> m = OpenPlan(task, request, plan);
    if (!m) return 1;
    // After the open: a file that is no match is named for what it is, even where its output's name is its own.
    if (OutputIsInput(task.Input, task.Output)) return 1;
    std::string bytes;
    if (!Drawn(task, DrawPdf(*m, plan, bytes))) return 1;
    return Deliver(task.Input, task.Output, bytes) ? 0 : 1;
}

int PngCommand(const Task& task, const Request& request)
{
    ViewPlan plan;
    const std::unique_ptr<MatchData> m = OpenPlan(task, request, plan);
    if (!m) return 1;
    if (request.Page > plan.PageCount) {
        Say(task.Input, "There is no page " + std::to_string(request.Page) + ": the score-sheet has " +
                            std::to_string(plan.PageCount) + ".");
        return 1;
    }
    const bool every = request.Page == AllPages;
    const int first = every ? 1 : request.Page;
    const int last = every ? plan.PageCount : request.Page;
    // Every page's name is checked before the first one is written.
    std::vector<std::string> outputs;
    for (int page = first; page <= last; ++page) {
        outputs.push_back(every ? OutputBeside(task.Output, "-" + std::to_string(page) + ".png") : task.Output);
        if (OutputIsInput(task.Input, outputs.back())) return 1;
    }
    for (int page = first; page <= last; ++page) {
        std::string bytes;
        if (!Drawn(task, DrawPng(*m, plan, page, request.Dpi, bytes))) return 1;
        if (!Deliver(task.Input, outputs[page - first], bytes)) return 1;
    }
    return 0;
}

bool SheetFaceThere()
{
    if (SheetFaceLoads()) return true;
    Say(SheetFaceFile(),
        "Cannot draw the score-sheet without its face, Liberation Serif, installed with the program here.");
    return false;
}

void ReleaseFontCaches()
{
    ReleaseSheetFaces();
    cairo_debug_reset_static_data();
}
