#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace stumpline {

// The handheld keeps counts as digit texts: the leading number after spaces, tabs and line feeds
// (sign, digits, decimal point), else 0.
double NumericValue(std::string_view text);

// Every real-to-integer store: nearest integer, halves to the even neighbour, held to 32 bits.
int32_t RoundHalfEven(double value);

// Hour or minute with at least two digits, as the sheet shows times ("09").
std::string TwoDigits(int value);

}  // namespace stumpline
