// Any bytes at all as a ball-by-ball match through the table of every ball and the season's
// figures: worked out from the sheet's values, saved as a worker saves them, loaded and merged.
#include <memory>
#include <vector>

#include "BallsCsv.h"
#include "CricsheetData.h"
#include "CricsheetReader.h"
#include "DeriveMatch.h"
#include "SeasonFigures.h"
#include "SeasonParts.h"

using namespace stumpline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CsMatch read;
    try {
        read = ReadCricsheet(reinterpret_cast<const char*>(data), size);
    } catch (const CricsheetRefusal&) {
        return 0;
    }
    std::string rows;
    AppendBallsCsv(read, "fuzz", rows);
    const std::unique_ptr<MatchData> m = NewMatch();
    std::string problem;
    std::vector<Notice> notices;
    if (LoadCricsheetBytes(std::vector<uint8_t>(data, data + size), *m, problem, notices) != 1) return 0;
    DeriveMatch(*m);
    SeasonFigures one;
    AddMatchFigures(one, *m, "fuzz", &read, read.Teams[0], MatchKeys("fuzz", std::vector<uint8_t>(data, data + size)));
    SeasonFigures loaded, merged;
    if (!LoadFigures(SaveFigures(one), loaded)) __builtin_trap();
    MergeFigures(merged, loaded);
    MergeFigures(merged, loaded);
    if (SaveFigures(loaded) != SaveFigures(one)) __builtin_trap();
    return 0;
}
