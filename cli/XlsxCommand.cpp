#include "XlsxCommand.h"

#include <cstdio>
#include <string>

#include "CommandOutput.h"
#include "FileArguments.h"
#include "OpenMatch.h"
#include "XlsxWorkbook.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: stumpline xlsx FILE.pdb [-o OUT.xlsx]\n");
    return 2;
}

}  // namespace

int XlsxCommand(int argc, char** argv)
{
    std::string input;
    std::string output;
    if (!ReadFileArguments(argc, argv, input, output)) return Usage();
    if (output.empty()) output = OutputBeside(input, ".xlsx");
    if (OutputIsInput(input, output)) return 1;
    if (!OpenMatch(input)) return 1;
    if (WriteXlsxWorkbook(output, MatchSavedTime()) != 0) {
        std::fprintf(stderr, "%s\n", XlsxFailureText().c_str());
        return 1;
    }
    return 0;
}
