#include "XlsCommand.h"

#include <cstdio>
#include <string>

#include "CommandOutput.h"
#include "FileArguments.h"
#include "OpenMatch.h"
#include "WriteWorkbook.h"
#include "XlsWriter.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: stumpline xls FILE.pdb [-o OUT.xls]\n");
    return 2;
}

}  // namespace

int XlsCommand(int argc, char** argv)
{
    std::string input;
    std::string output;
    if (!ReadFileArguments(argc, argv, input, output)) return Usage();
    if (output.empty()) output = OutputBeside(input, ".xls");
    if (OutputIsInput(input, output)) return 1;
    if (!OpenMatch(input)) return 1;
    if (WriteWorkbook(output) != 0) {
        std::fprintf(stderr, "%s\n", XlsFailureText().c_str());
        return 1;
    }
    return 0;
}
