#include "OpenMatch.h"

#include <cstdio>
#include <cstdint>
#include <vector>

#include "CricsheetReader.h"
#include "FileBytes.h"
#include "LoadDatabase.h"
#include "MatchData.h"
#include "MatchFileKind.h"
#include "Notice.h"
#include "PagePlan.h"
#include "ViewState.h"

namespace {

void PrintNotice(const std::string& text, const std::string& caption)
{
    std::fprintf(stderr, "%s\n%s\n", caption.c_str(), text.c_str());
}

// Ball-by-ball data is told from a handheld file by its content; a refusal names the problem.
bool LoadBallByBallOrHandheld(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(path, bytes) && HoldsJsonObject(bytes)) {
        std::string problem;
        if (LoadCricsheetBytes(bytes, problem) == 1) return true;
        std::fprintf(stderr, "%s: %s\n", NotABallByBallMatchText, problem.c_str());
        return false;
    }
    if (LoadDatabase() == 1) return true;
    std::fprintf(stderr, "%s\n", NotAMatchText);
    return false;
}

}  // namespace

bool OpenMatch(const std::string& path)
{
    SetNoticeHandler(PrintNotice);
    Match().DatabasePath = path;
    if (!NormalFileExists(path)) {
        std::fprintf(stderr, "%s\n", NotFoundText);
        return false;
    }
    return LoadBallByBallOrHandheld(path);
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
