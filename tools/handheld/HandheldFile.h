#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A match as the handheld scoring application stores it, field by field, and the writer that
// lays it out as a Palm database. Used by the unit tests and by the sample-match converter.

struct HandheldBall {
    uint16_t Over = 1;
    uint8_t Bowler = 1;
    uint8_t Striker = 1;
    uint8_t NonStriker = 2;
    uint8_t Day = 1;
    uint8_t Hour = 11;
    uint8_t Minute = 0;
    uint8_t Second = 0;
    uint8_t RunsOffBat = 0;
    uint8_t ExtraType = 0;
    uint8_t ExtraRuns = 0;
    uint8_t HowOut = 0;
    uint8_t WicketNo = 0;
    uint8_t OutBatPos = 0;
};

struct HandheldTime {
    uint8_t Hour = 0;
    uint8_t Minute = 0;
};

struct HandheldInnings {
    std::string Header[25];  // fields 1..24
    std::string BatPlayerNo[16], BatRuns[16], BatHowOut[16], BatFielder[16], BatBowler[16], BatBalls[16];
    HandheldTime BatTimeIn[16], BatTimeOut[16];
    uint8_t BowlPart[16][4] = {};
    std::string BowlPlayerNo[16], BowlOvers[16], BowlMaidens[16], BowlRuns[16], BowlWickets[16], BowlWides[16],
        BowlNoBalls[16];
    std::vector<HandheldBall> Balls;

    // Appends a ball and keeps header field 18 (the ball count) in step.
    void AddBall(const HandheldBall& ball);
};

struct HandheldMatch {
    std::string Creator = "StlM";
    std::string Type = "Data";
    std::string DatabaseName = "Stumpline match";
    std::string MatchInfo[13];  // 1..12
    std::string TeamSheet1[16], TeamSheet2[16];
    std::string InningsPresent[5];  // 1..4; a block is written where the value is above 0
    HandheldInnings Innings[5];
};

std::vector<uint8_t> WriteHandheldFile(const HandheldMatch& match);

bool SaveHandheldFile(const std::string& path, const std::vector<uint8_t>& bytes);
