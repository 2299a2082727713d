// Writes the export's test matches as handheld files into a folder, for the readers' checks.
#include <cstdio>
#include <string>

#include "ExportMatches.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_matches FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = SaveHandheldFile(folder + "/small.pdb", WriteHandheldFile(SmallExportMatch())) &&
              SaveHandheldFile(folder + "/varied.pdb", WriteHandheldFile(VariedExportMatch())) &&
              SaveHandheldFile(folder + "/maximal.pdb", WriteHandheldFile(MaximalExportMatch()));
    if (!ok) std::fprintf(stderr, "could not write the matches into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
