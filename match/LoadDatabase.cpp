#include <stumpline/LoadDatabase.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BallTally.h"
#include <stumpline/CodePage.h>
#include "HandheldLayout.h"
#include <stumpline/MatchData.h>
#include "Numbers.h"
#include "RecordReader.h"

namespace stumpline {

using namespace HandheldLayout;

namespace {

// Where an innings' block starts in the record list and how many balls it holds.
struct InningsBlock {
    bool present = false;
    int firstEntry = 0;
    int balls = 0;
};

// A field as the model holds it: the handheld's Windows-1252 characters, one a byte, up to the NUL
// and as many as a field of N keeps, in UTF-8.
template <std::size_t N>
std::string FieldText(RecordReader& reader, int entry, int width)
{
    const std::string_view field = reader.Record(entry, width);
    return Cp1252ToUtf8(field.substr(0, std::min(field.find('\0'), N - 1)));
}

void ReadInningsPresent(RecordReader& reader, Code5 (&present)[MaxInnings + 1])
{
    for (int i = 1; i <= MaxInnings; ++i) present[i] = FieldText<5>(reader, InningsPresentEntry + i - 1, 5);
}

// Walks the innings blocks without touching the model, so that a file the viewer cannot hold is
// refused before anything of the model is written.
bool FindInningsBlocks(const std::vector<uint8_t>& file, InningsBlock (&blocks)[MaxInnings + 1])
{
    RecordReader reader(file);
    Code5 present[MaxInnings + 1];
    ReadInningsPresent(reader, present);
    int entry = FirstInningsEntry;
    for (int i = 1; i <= MaxInnings; ++i) {
        if (NumericValue(present[i]) <= 0) continue;
        Code5 ballCount(reader.Record(entry + HeaderGroup + HeaderBallCount - 1, 5));
        int32_t balls = RoundHalfEven(NumericValue(ballCount));
        if (balls > MaxBalls) return false;
        if (balls < 0) balls = 0;
        blocks[i] = {true, entry, balls};
        entry += BallGroup + balls;
    }
    return true;
}

std::string TimeText(std::string_view record)
{
    return TwoDigits(static_cast<uint8_t>(record[2])) + ":" + TwoDigits(static_cast<uint8_t>(record[3]));
}

// The model holds names of any length; the handheld's 25-byte fields keep 24 characters.
std::string NameField(RecordReader& reader, int entry)
{
    return FieldText<NameWidth>(reader, entry, NameWidth);
}

void ReadMatchFields(RecordReader& reader, MatchData& m)
{
    for (int k = 1; k <= 12; ++k) m.MatchInfo[k] = NameField(reader, MatchInfoEntry + k - 1);
    for (int n = 1; n <= MaxPositions; ++n) m.TeamSheet1[n] = NameField(reader, TeamSheet1Entry + n - 1);
    for (int n = 1; n <= MaxPositions; ++n) m.TeamSheet2[n] = NameField(reader, TeamSheet2Entry + n - 1);
    for (int k = 0; k < 4; ++k) reader.Record(UnusedShortEntry + k, 2);
    reader.Record(UnusedShortEntry + 4, 3);
    ReadInningsPresent(reader, m.InningsPresent);
}

void ReadHeader(RecordReader& reader, int i, int block, MatchData& m)
{
    for (int f = 1; f <= HeaderFields; ++f)
        m.InningsHeader[i][f] = FieldText<5>(reader, block + HeaderGroup + f - 1, 5);
    if (m.InningsHeader[i][HeaderBattingSide] == "0") m.InningsHeader[i][HeaderBattingSide] = "1";
    m.InnPenalties[i] = RoundHalfEven(HeaderValue(m, i, HeaderPenalties));
}

template <std::size_t N>
void ReadGroup(RecordReader& reader, int entry, int width, ShortText<N> (&row)[MaxPositions + 1])
{
    for (int p = 1; p <= MaxPositions; ++p) row[p] = FieldText<N>(reader, entry + p - 1, width);
}

void ReadTimeGroup(RecordReader& reader, int entry, std::string (&row)[MaxPositions + 1])
{
    for (int p = 1; p <= MaxPositions; ++p) row[p] = TimeText(reader.Record(entry + p - 1, 4));
}

void ReadPlayerGroups(RecordReader& reader, int i, int block, MatchData& m)
{
    ReadGroup(reader, block + BatPlayerNoGroup, 3, m.BatPlayerNo[i]);
    ReadGroup(reader, block + BatRunsGroup, 4, m.BatRuns[i]);
    ReadGroup(reader, block + BatHowOutGroup, 3, m.BatHowOut[i]);
    ReadGroup(reader, block + BatFielderGroup, 3, m.BatFielder[i]);
    ReadGroup(reader, block + BatBowlerGroup, 3, m.BatBowler[i]);
    ReadTimeGroup(reader, block + BatTimeInGroup, m.BatTimeIn[i]);
    ReadTimeGroup(reader, block + BatTimeOutGroup, m.BatTimeOutFile[i]);
    // The handheld marks who batted by giving him a time in.
    for (int p = 1; p <= MaxPositions; ++p) m.BatWentIn[i][p] = m.BatTimeIn[i][p] != NoTime;
    ReadGroup(reader, block + BatBallsGroup, 4, m.BatBalls[i]);
    for (int p = 1; p <= MaxPositions; ++p) {
        std::string_view part = reader.Record(block + BowlPartGroup + p - 1, 4);
        m.BowlPart[i][p] = {static_cast<uint8_t>(part[0]), static_cast<uint8_t>(part[1]), static_cast<uint8_t>(part[2]),
                            static_cast<uint8_t>(part[3])};
    }
    ReadGroup(reader, block + BowlPlayerNoGroup, 3, m.BowlPlayerNo[i]);
    ReadGroup(reader, block + BowlOversGroup, 4, m.BowlOvers[i]);
    ReadGroup(reader, block + BowlMaidensGroup, 4, m.BowlMaidens[i]);
    ReadGroup(reader, block + BowlRunsGroup, 4, m.BowlRuns[i]);
    ReadGroup(reader, block + BowlWicketsGroup, 3, m.BowlWickets[i]);
    ReadGroup(reader, block + BowlWidesGroup, 3, m.BowlWides[i]);
    ReadGroup(reader, block + BowlNoBallsGroup, 4, m.BowlNoBalls[i]);
}

// Ball records are stored as the file gives them; their figures are tallied once all are in.
void DecodeBall(BallRecord& ball, std::string_view bytes)
{
    auto byte = [&](int at) { return static_cast<uint8_t>(bytes[at]); };
    ball.Over = RecordReader::U16BE(bytes, 0);
    ball.Bowler = byte(2);
    ball.Striker = byte(3);
    ball.NonStriker = byte(4);
    ball.Day = byte(6);
    ball.Hour = byte(7);
    ball.Minute = byte(8);
    ball.Second = byte(9);
    ball.RunsOffBat = byte(10);
    ball.ExtraType = byte(11);
    ball.ExtraRuns = byte(12);
    ball.HowOut = byte(13);
    ball.WicketNo = byte(14);
    ball.OutBatPos = byte(15);
}

void LoadInnings(RecordReader& reader, int i, const InningsBlock& block, MatchData& m)
{
    m.CurInnings = i;
    m.InningsCount = i;
    ReadHeader(reader, i, block.firstEntry, m);
    ReadPlayerGroups(reader, i, block.firstEntry, m);
    for (int k = 1; k <= block.balls; ++k)
        DecodeBall(m.BallEvent[i][k], reader.Record(block.firstEntry + BallGroup + k - 1, BallRecordSize));
    TallyBalls(m, i, block.balls);
}

}  // namespace

int32_t LoadDatabaseBytes(const std::vector<uint8_t>& file, MatchData& m, LengthCheck& length)
{
    RecordReader reader(file);
    if (reader.ReadAt(CreatorOffset, 3) != "Stl") return 0;
    InningsBlock blocks[MaxInnings + 1];
    if (!FindInningsBlocks(file, blocks)) return 0;

    reader.ReadAt(RecordCountOffset, 2);
    m.InningsCount = 0;
    ReadMatchFields(reader, m);
    for (int i = 1; i <= MaxInnings; ++i)
        if (blocks[i].present) LoadInnings(reader, i, blocks[i], m);

    length = {reader.Position(), static_cast<int64_t>(file.size())};
    return 1;
}

}  // namespace stumpline
