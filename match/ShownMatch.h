#pragma once
#include <cstdint>
#include <string>

// The match the page drawers and the workbook writers read until they are handed the match they
// draw; its caller shows it here first. Its figures are those of MatchData's own functions.
struct BattingFacts;
struct BowlingFacts;
struct ChartsState;
struct MatchData;

void ShowMatch(MatchData& m);
MatchData& Match();
const ChartsState& Charts();

bool InningsHeld(int innings);
int BallCount(int innings);
bool CountsTowardsOver(int innings, int k);
BattingFacts WorkOutBatting(int innings);
BowlingFacts WorkOutBowling(int innings);
const char* InningsLabel(int innings);
std::string InningsCaption(int innings);
bool InningsLabelShown(int innings);
std::string InningsNote(int innings);
std::string DidNotBatText(int innings);
std::string HowOutWords(int32_t howOut);
