#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <stumpline/MatchData.h>
#include "PageCanvas.h"
#include "RecordingDevice.h"

// A 254 dpi recording device at scale 1 and origin 0: ten device units per millimetre, so page
// point (x, y) lands on device ((x - 3) x 10, (y - 5) x 10).
constexpr int32_t TestDpi = 254;
int32_t X(double millimetres);
int32_t Y(double millimetres);

class SheetTest : public testing::Test {
protected:
    void SetUp() override;

    // Innings i held in the file, team 1 batting, with a name for every player of both sides.
    void HoldInnings(int i);
    // Batsman at position k, who went in at 11:00 and is out bowled by bowler 1 unless changed.
    void Bat(int i, int k, int playerNo, const std::string& runs = "0");
    void Bowl(int i, int k, int playerNo, const std::string& overs);
    // How batsman k of innings 1 got out: the how-out code, fielder and bowler as the file holds them.
    void Out(int k, const char* howOut, const char* fielder, const char* bowler);
    // Innings 1 held, bowled by "Away 3" and "Away 5", four overs each: the innings the batting
    // cards and their figures are drawn from.
    void HoldInningsOfTwoBowlers();
    // Derives innings i as the page plan would.
    void Derive(int i);
    // Innings 1, derived: nine batsmen, the fourth retired injured on 12 (after 10 minutes) and
    // back in at 9 to make 20 more (5 minutes), with 3 extras. Both batting cards show it.
    void RetiredBatsmanComesBack();

    std::vector<stumpline::DeviceCall> TextsOf(const std::string& text) const;
    // The only text with exactly these characters; fails the test when there is not exactly one.
    stumpline::DeviceCall OnlyText(const std::string& text) const;
    bool HasText(const std::string& text) const { return !TextsOf(text).empty(); }
    // Every text written at page point (x, y), in order.
    std::vector<std::string> TextsAt(double x, double y) const;
    // The same within one device unit, for points the sheet works out in 32-bit floats.
    std::vector<std::string> TextsNear(double x, double y) const;

    std::unique_ptr<stumpline::RecordingDevice> device;
    stumpline::ViewPlan pagePlan;
    // Page 1 of pagePlan on the device, of the match the test builds.
    std::unique_ptr<stumpline::PageCanvas> canvas;
};

// Expects a text at page point (x, y) with the alignment and the cell of `points` points.
void ExpectTextAt(const stumpline::DeviceCall& text, double x, double y, int alignment, int points);
