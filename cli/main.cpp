#include <cstdio>
#include <cstring>

#include "JsonCommand.h"
#include "MatchData.h"
#include "ViewState.h"

namespace {

struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* usage;
};

const Command Commands[] = {
    {"json", JsonCommand, "json FILE.pdb                 the loaded match as JSON"},
};

int Usage()
{
    std::fprintf(stderr, "usage: stumpline COMMAND ...\n");
    for (const Command& command : Commands) std::fprintf(stderr, "  stumpline %s\n", command.usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) return Usage();
    ResetMatch();
    ResetView();
    for (const Command& command : Commands)
        if (std::strcmp(argv[1], command.name) == 0) return command.run(argc - 2, argv + 2);
    return Usage();
}
