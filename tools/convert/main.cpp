// cricsheet2pdb MATCH.json MATCH.pdb: writes a Cricsheet match as the handheld's match file.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "ConvertMatch.h"
#include "CricsheetReader.h"
#include "FileBytes.h"
#include "HandheldFile.h"
#include <stumpline/Notice.h>

using namespace stumpline;

namespace {

void PrintNotice(const Notice& notice)
{
    std::fprintf(stderr, "cricsheet2pdb: %s: %s\n", notice.Caption.c_str(), notice.Text.c_str());
}

}  // namespace

// Exit status is 0 once the match file is written, 1 when reading, loading or saving fails, and 2
// for a wrong argument count.
int main(int argc, char** argv)
{
    // argc counts the program name too, so two paths make 3.
    if (argc != 3) {
        std::fprintf(stderr, "usage: cricsheet2pdb MATCH.json MATCH.pdb\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(argv[1], bytes)) {
        std::fprintf(stderr, "cricsheet2pdb: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::unique_ptr<MatchData> m = NewMatch();
    std::string problem;
    std::vector<Notice> notices;
    const int32_t loaded = LoadCricsheetBytes(bytes, *m, problem, notices);
    // Printed before the result is tested, so notices from a failed load still appear, ahead of
    // its problem line.
    for (const Notice& notice : notices) PrintNotice(notice);
    if (loaded == 0) {
        std::fprintf(stderr, "cricsheet2pdb: %s: %s\n", argv[1], problem.c_str());
        return 1;
    }
    // Conversion and layout finish in memory before the save starts, so a match that ConvertMatch
    // rejects by throwing never touches the output path.
    if (!SaveHandheldFile(argv[2], WriteHandheldFile(ConvertMatch(*m)))) {
        std::fprintf(stderr, "cricsheet2pdb: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
