#include "OpenMatchFile.h"

#include <cstdint>
#include <vector>

#include "DeriveMatch.h"
#include "FileBytes.h"
#include "MatchData.h"
#include "Notice.h"
#include "PagePlan.h"

namespace {

// The one place that decides what kind of match file the bytes hold; the handheld's is the only
// kind read today, and its reader refuses anything else.
int32_t LoadMatchBytes(const std::vector<uint8_t>& bytes)
{
    return LoadDatabaseBytes(bytes);
}

void ShowLengthWarning(const LengthCheck& length)
{
    const std::string lineBreak = "\n\r";
    std::string text = "The file: " + lineBreak + Match().DatabasePath + lineBreak + lineBreak + "Bytes read (" +
                       std::to_string(length.BytesRead) + ") <> Length of file (" +
                       std::to_string(length.FileLength) + ")" + lineBreak + lineBreak +
                       "Print-out not guaranteed, but give it a try anyway." + lineBreak;
    ShowNotice(text, "File Status uncertain.");
}

}  // namespace

OpenResult OpenMatchFile(std::string path)
{
    Match().DatabasePath = path;
    OpenResult result;
    if (!NormalFileExists(path)) return result;
    result.Outcome = OpenOutcome::NotAMatch;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes) || LoadMatchBytes(bytes) == 0) return result;

    result.Outcome = OpenOutcome::Opened;
    result.Length = LastLengthCheck();
    if (result.LengthWarned()) ShowLengthWarning(result.Length);
    DeriveMatch();
    BuildPagePlan();
    return result;
}

const char* RefusalText(OpenOutcome outcome)
{
    switch (outcome) {
    case OpenOutcome::NotFound: return NotFoundText;
    case OpenOutcome::NotAMatch: return NotAMatchText;
    case OpenOutcome::Opened: break;
    }
    return "";
}
