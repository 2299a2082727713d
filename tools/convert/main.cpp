// cricsheet2pdb MATCH.json MATCH.pdb: writes a Cricsheet match as the handheld's match file.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "ConvertMatch.h"
#include "CricsheetReader.h"
#include "FileBytes.h"
#include "HandheldFile.h"
#include "Notice.h"

namespace {

void PrintNotice(const std::string& text, const std::string& caption)
{
    std::fprintf(stderr, "cricsheet2pdb: %s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cricsheet2pdb MATCH.json MATCH.pdb\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(argv[1], bytes)) {
        std::fprintf(stderr, "cricsheet2pdb: cannot read %s\n", argv[1]);
        return 1;
    }
    SetNoticeHandler(PrintNotice);
    std::string problem;
    if (LoadCricsheetBytes(bytes, problem) == 0) {
        std::fprintf(stderr, "cricsheet2pdb: %s: %s\n", argv[1], problem.c_str());
        return 1;
    }
    if (!SaveHandheldFile(argv[2], WriteHandheldFile(ConvertMatch()))) {
        std::fprintf(stderr, "cricsheet2pdb: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
