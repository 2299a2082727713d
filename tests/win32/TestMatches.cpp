#include "TestMatches.h"

#include <cstdlib>

#include "HandheldFile.h"
#include "MatchBuilders.h"
#include "Win32Harness.h"

namespace {

std::string Save(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::string path = TestFolder() + "\\" + name;
    SaveHandheldFile(path, bytes);
    return path;
}

}  // namespace

std::string ThreePageMatchFile()
{
    return Save("three-pages.pdb", WriteHandheldFile(ThreePageMatch()));
}

std::string FivePageMatchFile(const std::string& scorer)
{
    return Save("five-pages.pdb", WriteHandheldFile(FivePageMatch(scorer)));
}

std::string ForeignDatabaseFile()
{
    HandheldMatch match = ThreePageMatch();
    match.Creator = "Memo";
    return Save("foreign.pdb", WriteHandheldFile(match));
}

std::string PaddedMatchFile()
{
    std::vector<uint8_t> bytes = WriteHandheldFile(ThreePageMatch());
    bytes.resize(bytes.size() + 16, 0);
    return Save("padded.pdb", bytes);
}

std::string SampleFile(const std::string& name)
{
    const char* folder = std::getenv("STUMPLINE_SAMPLES");
    return WindowsPath(std::string(folder ? folder : "samples") + "/" + name);
}
