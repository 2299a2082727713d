#include "TestMatches.h"

#include <cstdlib>

#include "HandheldFile.h"
#include "Win32Harness.h"

namespace {

HandheldInnings InningsOf(int batsmen, int bowlers)
{
    HandheldInnings innings;
    innings.Header[1] = "1";
    for (int p = 1; p <= batsmen; ++p) {
        innings.BatPlayerNo[p] = std::to_string(p);
        innings.BatRuns[p] = std::to_string(p * 3);
        innings.BatTimeIn[p] = {11, static_cast<uint8_t>(p)};
    }
    for (int b = 1; b <= bowlers; ++b) {
        innings.BowlPlayerNo[b] = std::to_string(b);
        innings.BowlOvers[b] = "2";
    }
    for (int over = 1; over <= 4; ++over)
        for (int ball = 0; ball < 6; ++ball) {
            HandheldBall delivery;
            delivery.Over = static_cast<uint16_t>(over);
            delivery.Bowler = static_cast<uint8_t>((over - 1) % 2 + 1);
            delivery.RunsOffBat = static_cast<uint8_t>(ball % 3);
            innings.AddBall(delivery);
        }
    return innings;
}

HandheldMatch TwoInningsMatch()
{
    HandheldMatch match;
    match.MatchInfo[1] = "Friendly";
    match.MatchInfo[2] = "Harbour CC";
    match.MatchInfo[3] = "Meadow CC";
    for (int n = 1; n <= 11; ++n) {
        match.TeamSheet1[n] = "Harbour " + std::to_string(n);
        match.TeamSheet2[n] = "Meadow " + std::to_string(n);
    }
    match.InningsPresent[1] = "1";
    match.Innings[1] = InningsOf(11, 11);
    match.InningsPresent[2] = "1";
    match.Innings[2] = InningsOf(2, 2);
    match.Innings[2].Header[1] = "2";
    return match;
}

// Innings 1 split over two detail pages, innings 2 to 4 a page each; Meadow's opener has an
// accented name.
HandheldMatch FourInningsMatch(const std::string& scorer)
{
    HandheldMatch match = TwoInningsMatch();
    match.MatchInfo[9] = scorer;
    match.TeamSheet2[1] = "Zo\xEB Meadow";
    for (int i = 3; i <= 4; ++i) {
        match.InningsPresent[i] = "1";
        match.Innings[i] = InningsOf(3, 2);
        match.Innings[i].Header[1] = i == 3 ? "1" : "2";
    }
    return match;
}

std::string Save(const std::string& name, const std::vector<uint8_t>& bytes)
{
    std::string path = TestFolder() + "\\" + name;
    SaveHandheldFile(path, bytes);
    return path;
}

}  // namespace

std::string ThreePageMatchFile()
{
    return Save("three-pages.pdb", WriteHandheldFile(TwoInningsMatch()));
}

std::string FivePageMatchFile(const std::string& scorer)
{
    return Save("five-pages.pdb", WriteHandheldFile(FourInningsMatch(scorer)));
}

std::string ForeignDatabaseFile()
{
    HandheldMatch match = TwoInningsMatch();
    match.Creator = "Memo";
    return Save("foreign.pdb", WriteHandheldFile(match));
}

std::string PaddedMatchFile()
{
    std::vector<uint8_t> bytes = WriteHandheldFile(TwoInningsMatch());
    bytes.resize(bytes.size() + 16, 0);
    return Save("padded.pdb", bytes);
}

std::string SampleFile(const std::string& name)
{
    const char* folder = std::getenv("STUMPLINE_SAMPLES");
    return WindowsPath(std::string(folder ? folder : "samples") + "/" + name);
}
