#pragma once
#include <cstdint>
#include <string>

#include <stumpline/MatchData.h>

namespace stumpline {

// What a score book notes of the chase and of the match's course, beside an innings' card.

// The runs an innings was set to win and the overs it had for them (0 where the data gives none):
// the data's target, revised where the result was worked out by a method (D/L, DLS); else the
// last innings of a match of two innings a side, or the second of a pair of super overs, against
// the runs before it.
struct InningsTarget {
    int32_t runs = 0;  // 0: no target
    float overs = 0;   // as 8.4
    std::string method;
};
InningsTarget TargetOf(const MatchData& m, int innings);

// Where each side bats twice: the batting side's lead at the end of an innings after the first
// that chases no target, "lead by 32", "trail by 32" or "scores level"; else empty.
std::string LeadText(const MatchData& m, int innings);

// The reviews asked for during an innings, by side, in Cricsheet's words for their outcome:
// "Reviews: India 2 (1 upheld, 1 struck down), New Zealand 1 (1 struck down)"; empty for none.
std::string ReviewsText(const MatchData& m, int innings);

// The innings' runs, penalty runs of every sort included.
int32_t InningsRuns(const MatchData& m, int innings);

}  // namespace stumpline
