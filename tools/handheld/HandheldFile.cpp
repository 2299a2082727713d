#include "HandheldFile.h"

#include <cstdio>
#include <cstring>

#include "Numbers.h"

using namespace stumpline;

namespace {

constexpr int HeaderSize = 78;
constexpr int EntrySize = 8;
constexpr int ListGap = 2;  // the two zero bytes Palm databases keep after the record list

class RecordList {
public:
    void Text(const std::string& text, std::size_t width)
    {
        std::string bytes(width, '\0');
        std::memcpy(bytes.data(), text.data(), text.size() < width ? text.size() : width);
        records_.push_back(bytes);
    }

    void Bytes(std::initializer_list<uint8_t> bytes) { records_.emplace_back(bytes.begin(), bytes.end()); }

    std::vector<uint8_t> Lay(const HandheldMatch& match) const
    {
        std::vector<uint8_t> file(HeaderSize, 0);
        std::memcpy(file.data(), match.DatabaseName.data(),
                    match.DatabaseName.size() < 31 ? match.DatabaseName.size() : 31);
        std::memcpy(file.data() + 60, match.Type.data(), match.Type.size() < 4 ? match.Type.size() : 4);
        std::memcpy(file.data() + 64, match.Creator.data(), match.Creator.size() < 4 ? match.Creator.size() : 4);
        PutU16(file, 76, static_cast<uint16_t>(records_.size()));
        uint32_t offset = static_cast<uint32_t>(HeaderSize + EntrySize * records_.size() + ListGap);
        for (std::size_t e = 0; e < records_.size(); ++e) {
            std::size_t at = file.size();
            file.resize(at + EntrySize, 0);
            PutU32(file, at, offset);
            PutU32(file, at + 4, static_cast<uint32_t>(e + 1) & 0x00ffffff);  // unique id
            offset += static_cast<uint32_t>(records_[e].size());
        }
        file.resize(file.size() + ListGap, 0);
        for (const std::string& record : records_) file.insert(file.end(), record.begin(), record.end());
        return file;
    }

private:
    static void PutU16(std::vector<uint8_t>& file, std::size_t at, uint16_t value)
    {
        file[at] = static_cast<uint8_t>(value >> 8);
        file[at + 1] = static_cast<uint8_t>(value);
    }
    static void PutU32(std::vector<uint8_t>& file, std::size_t at, uint32_t value)
    {
        for (int k = 0; k < 4; ++k) file[at + k] = static_cast<uint8_t>(value >> (24 - 8 * k));
    }

    std::vector<std::string> records_;
};

void Group(RecordList& list, const std::string (&texts)[16], std::size_t width)
{
    for (int p = 1; p <= 15; ++p) list.Text(texts[p], width);
}

void TimeGroup(RecordList& list, const HandheldTime (&times)[16])
{
    for (int p = 1; p <= 15; ++p) list.Bytes({0, 0, times[p].Hour, times[p].Minute});
}

void Ball(RecordList& list, const HandheldBall& b)
{
    list.Bytes({static_cast<uint8_t>(b.Over >> 8), static_cast<uint8_t>(b.Over), b.Bowler, b.Striker, b.NonStriker, 0,
                b.Day, b.Hour, b.Minute, b.Second, b.RunsOffBat, b.ExtraType, b.ExtraRuns, b.HowOut, b.WicketNo,
                b.OutBatPos, 0});
}

void Innings(RecordList& list, const HandheldInnings& inn)
{
    for (int f = 1; f <= 24; ++f) list.Text(inn.Header[f], 5);
    Group(list, inn.BatPlayerNo, 3);
    Group(list, inn.BatRuns, 4);
    Group(list, inn.BatHowOut, 3);
    Group(list, inn.BatFielder, 3);
    Group(list, inn.BatBowler, 3);
    TimeGroup(list, inn.BatTimeIn);
    TimeGroup(list, inn.BatTimeOut);
    Group(list, inn.BatBalls, 4);
    for (int p = 1; p <= 15; ++p)
        list.Bytes({inn.BowlPart[p][0], inn.BowlPart[p][1], inn.BowlPart[p][2], inn.BowlPart[p][3]});
    Group(list, inn.BowlPlayerNo, 3);
    Group(list, inn.BowlOvers, 4);
    Group(list, inn.BowlMaidens, 4);
    Group(list, inn.BowlRuns, 4);
    Group(list, inn.BowlWickets, 3);
    Group(list, inn.BowlWides, 3);
    Group(list, inn.BowlNoBalls, 4);
    for (const HandheldBall& ball : inn.Balls) Ball(list, ball);
}

}  // namespace

void HandheldInnings::AddBall(const HandheldBall& ball)
{
    Balls.push_back(ball);
    Header[18] = std::to_string(Balls.size());
}

std::vector<uint8_t> WriteHandheldFile(const HandheldMatch& match)
{
    RecordList list;
    for (int k = 1; k <= 12; ++k) list.Text(match.MatchInfo[k], 25);
    for (int n = 1; n <= 15; ++n) list.Text(match.TeamSheet1[n], 25);
    for (int n = 1; n <= 15; ++n) list.Text(match.TeamSheet2[n], 25);
    for (int k = 0; k < 4; ++k) list.Text("", 2);
    list.Text("", 3);
    for (int i = 1; i <= 4; ++i) list.Text(match.InningsPresent[i], 5);
    for (int i = 1; i <= 4; ++i)
        if (NumericValue(match.InningsPresent[i]) > 0) Innings(list, match.Innings[i]);
    return list.Lay(match);
}

bool SaveHandheldFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}
