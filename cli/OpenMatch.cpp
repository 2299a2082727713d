#include "OpenMatch.h"

#include <cstdio>

#include "Notice.h"
#include "OpenMatchFile.h"
#include "PagePlan.h"
#include "ViewState.h"

namespace {

void PrintNotice(const std::string& text, const std::string& caption)
{
    std::fprintf(stderr, "%s\n%s\n", caption.c_str(), text.c_str());
}

}  // namespace

bool OpenMatch(const std::string& path)
{
    SetNoticeHandler(PrintNotice);
    OpenResult result = OpenMatchFile(path);
    if (!result.Opened()) std::fprintf(stderr, "%s\n", RefusalMessage(result).c_str());
    return result.Opened();
}

void PlanView(bool summary)
{
    View.SummaryView = summary ? -1 : 0;
    BuildPagePlan();
}

std::string OutputBeside(const std::string& input, const std::string& ending)
{
    std::string stem = input;
    std::size_t dot = stem.rfind('.');
    if (dot != std::string::npos && stem.find_first_of("/\\", dot) == std::string::npos) stem.erase(dot);
    return stem + ending;
}
