// cricsheet2pdb MATCH.json MATCH.pdb: writes a Cricsheet match as the handheld's match file.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "ConvertMatch.h"
#include "Cricsheet.h"
#include "HandheldFile.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cricsheet2pdb MATCH.json MATCH.pdb\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cricsheet2pdb: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const HandheldMatch match = ConvertMatch(ReadCricsheet(text.str()));
        if (!SaveHandheldFile(argv[2], WriteHandheldFile(match))) {
            std::fprintf(stderr, "cricsheet2pdb: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cricsheet2pdb: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
