#include "LoadDatabase.h"

#include <charconv>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "HandheldLayout.h"
#include "MatchData.h"
#include "Numbers.h"
#include "RecordReader.h"

using namespace HandheldLayout;

namespace {

LengthCheck LastLength;

// Where an innings' block starts in the record list and how many balls it holds.
struct InningsBlock {
    bool present = false;
    int firstEntry = 0;
    int balls = 0;
};

// What the reader carries from ball to ball within one innings.
struct BallTally {
    int32_t score = 0;
    int32_t wickets = 0;
    uint32_t playTime = 0;  // unsigned so a corrupt clock wraps instead of overflowing
    int64_t previousTime = 0;
    int32_t inOver = 0;
    uint16_t bowlerOvers[MaxPositions + 1] = {};
};

// "57/2": the score after an over, built in place without temporaries.
void AssignScore(std::string& out, int32_t runs, int32_t wickets)
{
    char text[32];
    char* end = std::to_chars(text, text + 12, runs).ptr;
    *end++ = '/';
    end = std::to_chars(end, text + sizeof text, wickets).ptr;
    out.assign(text, end);
}

void AppendNumber(std::string& out, int value)
{
    char text[12];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

bool InTable(int value, int last)
{
    return value >= 0 && value <= last;
}

void ReadInningsPresent(RecordReader& reader, Code5 (&present)[MaxInnings + 1])
{
    for (int i = 1; i <= MaxInnings; ++i) present[i] = reader.Record(InningsPresentEntry + i - 1, 5);
}

// Walks the innings blocks without touching the model, so that a file the viewer cannot hold is
// refused before anything of the open match is overwritten.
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

void ReadMatchFields(RecordReader& reader)
{
    MatchData& m = Match();
    for (int k = 1; k <= 12; ++k) m.MatchInfo[k] = reader.Record(MatchInfoEntry + k - 1, NameWidth);
    for (int n = 1; n <= MaxPositions; ++n) m.TeamSheet1[n] = reader.Record(TeamSheet1Entry + n - 1, NameWidth);
    for (int n = 1; n <= MaxPositions; ++n) m.TeamSheet2[n] = reader.Record(TeamSheet2Entry + n - 1, NameWidth);
    for (int k = 0; k < 4; ++k) reader.Record(UnusedShortEntry + k, 2);
    reader.Record(UnusedShortEntry + 4, 3);
    ReadInningsPresent(reader, m.InningsPresent);
}

void ReadHeader(RecordReader& reader, int i, int block)
{
    MatchData& m = Match();
    for (int f = 1; f <= HeaderFields; ++f) m.InningsHeader[i][f] = reader.Record(block + HeaderGroup + f - 1, 5);
    if (m.InningsHeader[i][HeaderBattingSide] == "0") m.InningsHeader[i][HeaderBattingSide] = "1";
    m.InnPenalties[i] = RoundHalfEven(HeaderValue(i, HeaderPenalties));
}

template <std::size_t N>
void ReadGroup(RecordReader& reader, int entry, int width, ShortText<N> (&row)[MaxPositions + 1])
{
    for (int p = 1; p <= MaxPositions; ++p) row[p] = reader.Record(entry + p - 1, width);
}

void ReadTimeGroup(RecordReader& reader, int entry, std::string (&row)[MaxPositions + 1])
{
    for (int p = 1; p <= MaxPositions; ++p) row[p] = TimeText(reader.Record(entry + p - 1, 4));
}

void ReadPlayerGroups(RecordReader& reader, int i, int block)
{
    MatchData& m = Match();
    ReadGroup(reader, block + BatPlayerNoGroup, 3, m.BatPlayerNo[i]);
    ReadGroup(reader, block + BatRunsGroup, 4, m.BatRuns[i]);
    ReadGroup(reader, block + BatHowOutGroup, 3, m.BatHowOut[i]);
    ReadGroup(reader, block + BatFielderGroup, 3, m.BatFielder[i]);
    ReadGroup(reader, block + BatBowlerGroup, 3, m.BatBowler[i]);
    ReadTimeGroup(reader, block + BatTimeInGroup, m.BatTimeIn[i]);
    ReadTimeGroup(reader, block + BatTimeOutGroup, m.BatTimeOutFile[i]);
    ReadGroup(reader, block + BatBallsGroup, 4, m.BatBalls[i]);
    for (int p = 1; p <= MaxPositions; ++p) {
        std::string_view part = reader.Record(block + BowlPartGroup + p - 1, 4);
        m.BowlPart[i][p] = {static_cast<uint8_t>(part[0]), static_cast<uint8_t>(part[1]),
                            static_cast<uint8_t>(part[2]), static_cast<uint8_t>(part[3])};
    }
    ReadGroup(reader, block + BowlPlayerNoGroup, 3, m.BowlPlayerNo[i]);
    ReadGroup(reader, block + BowlOversGroup, 4, m.BowlOvers[i]);
    ReadGroup(reader, block + BowlMaidensGroup, 4, m.BowlMaidens[i]);
    ReadGroup(reader, block + BowlRunsGroup, 4, m.BowlRuns[i]);
    ReadGroup(reader, block + BowlWicketsGroup, 3, m.BowlWickets[i]);
    ReadGroup(reader, block + BowlWidesGroup, 3, m.BowlWides[i]);
    ReadGroup(reader, block + BowlNoBallsGroup, 4, m.BowlNoBalls[i]);
}

void ClearAccumulators(int i)
{
    MatchData& m = Match();
    for (int p = 1; p <= MaxPositions; ++p) {
        m.BatStrokes[i][p].clear();
        m.BowlByes[i][p] = 0;
        m.BowlLegByes[i][p] = 0;
        m.FowBatName[i][p].clear();
        m.FowOver[i][p].clear();
        m.FowScore[i][p] = 0;
        m.FowBatPos[i][p] = 0;
    }
    m.InnByes[i] = m.InnLegByes[i] = m.InnWides[i] = m.InnNoBalls[i] = m.InnCurOver[i] = 0;
}

void StartOver(int i, const BallRecord& ball, BallTally& tally)
{
    Match().InnCurOver[i] = ball.Over;
    if (InTable(ball.Bowler, MaxPositions)) ++tally.bowlerOvers[ball.Bowler];
    tally.inOver = 0;
}

void AddExtras(int i, const BallRecord& ball)
{
    MatchData& m = Match();
    bool bowlerInTable = InTable(ball.Bowler, MaxPositions);
    switch (ball.ExtraType) {
    case ExtraWide: m.InnWides[i] += ball.ExtraRuns; break;
    case ExtraNoBall: m.InnNoBalls[i] += ball.ExtraRuns; break;
    case ExtraBye:
        if (bowlerInTable) m.BowlByes[i][ball.Bowler] = static_cast<int16_t>(m.BowlByes[i][ball.Bowler] + ball.ExtraRuns);
        m.InnByes[i] += ball.ExtraRuns;
        break;
    case ExtraLegBye:
        if (bowlerInTable) m.BowlLegByes[i][ball.Bowler] = static_cast<uint8_t>(m.BowlLegByes[i][ball.Bowler] + ball.ExtraRuns);
        m.InnLegByes[i] += ball.ExtraRuns;
        break;
    default: break;
    }
}

// A wicket number beyond the table is no wicket the sheet can show: the ball is kept, the fall
// of wickets and the wickets down are not touched.
void RecordWicket(int i, const BallRecord& ball, BallTally& tally)
{
    if (ball.WicketNo == 0 || ball.WicketNo > MaxPositions) return;
    MatchData& m = Match();
    m.FowScore[i][ball.WicketNo] = tally.score;
    m.FowBatPos[i][ball.WicketNo] = ball.OutBatPos <= MaxPositions ? ball.OutBatPos : 0;
    m.FowOver[i][ball.WicketNo] = std::to_string(ball.Over - 1) + "." + std::to_string(tally.inOver);
    tally.wickets = ball.WicketNo;
}

// Long breaks (meals, rain) count 40 seconds, so the minutes at the crease are playing minutes.
void AddPlayingTime(bool firstBall, BallRecord& ball, BallTally& tally)
{
    int64_t time = ball.Day * 86400LL + ball.Hour * 3600LL + ball.Minute * 60LL + ball.Second;
    if (firstBall) tally.previousTime = time;
    int64_t gap = time - tally.previousTime;
    if (gap >= 300) gap = 40;
    tally.playTime += static_cast<uint32_t>(gap);
    ball.PlayStamp = static_cast<int32_t>(tally.playTime);
    tally.previousTime = time;
}

void ProcessBall(int i, int k, std::string_view bytes, BallTally& tally)
{
    MatchData& m = Match();
    BallRecord& ball = m.BallEvent[i][k];
    auto byte = [&](int at) { return static_cast<uint8_t>(bytes[at]); };

    ball.Over = RecordReader::U16BE(bytes, 0);
    ball.Bowler = byte(2);
    if (ball.Bowler != 0 && ball.Over != m.InnCurOver[i]) StartOver(i, ball, tally);

    ball.Striker = byte(3);
    ball.NonStriker = byte(4);
    ball.Day = byte(6);
    ball.Hour = byte(7);
    ball.Minute = byte(8);
    ball.Second = byte(9);
    ball.RunsOffBat = byte(10);
    if (ball.RunsOffBat > 0 && InTable(ball.Striker, MaxPositions))
        AppendNumber(m.BatStrokes[i][ball.Striker], ball.RunsOffBat);

    ball.ExtraType = byte(11);
    if (ball.ExtraType == ExtraNewOverLine) StartOver(i, ball, tally);

    ball.ExtraRuns = byte(12);
    ++tally.inOver;
    tally.score += ball.ExtraRuns + ball.RunsOffBat;
    AddExtras(i, ball);

    ball.HowOut = byte(13);
    ball.WicketNo = byte(14);
    ball.OutBatPos = byte(15);
    ball.BowlerOver = InTable(ball.Bowler, MaxPositions) ? tally.bowlerOvers[ball.Bowler] : 0;
    RecordWicket(i, ball, tally);
    AddPlayingTime(k == 1, ball, tally);
}

// The score after the last ball record of each over, written once the next record shows a new
// over number (or the innings ends): the same as writing it after every ball, without the churn.
void WriteOverScore(int i, int over, int32_t score, int32_t wickets)
{
    if (over <= MaxOvers) AssignScore(Match().OverScore[i][over], score, wickets);
}

void LoadInnings(RecordReader& reader, int i, const InningsBlock& block)
{
    MatchData& m = Match();
    m.CurInnings = i;
    m.InningsCount = i;
    ReadHeader(reader, i, block.firstEntry);
    ReadPlayerGroups(reader, i, block.firstEntry);
    ClearAccumulators(i);
    BallTally tally;
    for (int k = 1; k <= block.balls; ++k) {
        int32_t score = tally.score;
        int32_t wickets = tally.wickets;
        ProcessBall(i, k, reader.Record(block.firstEntry + BallGroup + k - 1, BallRecordSize), tally);
        if (k > 1 && m.BallEvent[i][k - 1].Over != m.BallEvent[i][k].Over)
            WriteOverScore(i, m.BallEvent[i][k - 1].Over, score, wickets);
    }
    if (block.balls > 0) WriteOverScore(i, m.BallEvent[i][block.balls].Over, tally.score, tally.wickets);
}

}  // namespace

int32_t LoadDatabaseBytes(const std::vector<uint8_t>& file)
{
    RecordReader reader(file);
    if (reader.ReadAt(CreatorOffset, 3) != "Stl") return 0;
    InningsBlock blocks[MaxInnings + 1];
    if (!FindInningsBlocks(file, blocks)) return 0;

    reader.ReadAt(RecordCountOffset, 2);
    MatchData& m = Match();
    m.InningsCount = 0;
    ReadMatchFields(reader);
    for (int i = 1; i <= MaxInnings; ++i)
        if (blocks[i].present) LoadInnings(reader, i, blocks[i]);

    LastLength = {reader.Position(), static_cast<int64_t>(file.size())};
    return 1;
}

int32_t LoadDatabase()
{
    const std::string& path = Match().DatabasePath;
    std::vector<uint8_t> file;
    if (!NormalFileExists(path) || !ReadWholeFile(path, file)) return 0;
    return LoadDatabaseBytes(file);
}

LengthCheck LastLengthCheck()
{
    return LastLength;
}
