#include <cstdio>
#include <cstring>

#include "JsonCommand.h"
#include "MatchData.h"
#ifndef _WIN32
#include "PdfCommand.h"
#endif
#include "ViewState.h"
#include "XlsCommand.h"
#include "XlsxCommand.h"

namespace {

struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* usage;
};

const Command Commands[] = {
    {"json", JsonCommand, "json FILE.pdb [-o OUT.json]   the loaded match as JSON"},
#ifndef _WIN32  // PDF and PNG are drawn with cairo
    {"pdf", PdfCommand, "pdf FILE.pdb [--summary | --charts] [-o OUT.pdf]   every page of the detail (summary, charts) score-sheet"},
    {"png", PngCommand, "png FILE.pdb --page N [--summary | --charts] [--dpi D] [-o OUT.png]   one page as an image"},
#endif
    {"xls", XlsCommand, "xls FILE.pdb [-o OUT.xls]     the match as an Excel workbook"},
    {"xlsx", XlsxCommand, "xlsx FILE.pdb [-o OUT.xlsx]   the match as an XLSX workbook with tables and charts"},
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
