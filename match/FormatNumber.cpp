#include "FormatNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace stumpline {

namespace {

// The value's decimal digits without sign or point, and where the point falls: the value is
// 0.d1d2d3... x 10^pointAt.
struct Decimal {
    std::string digits;
    int pointAt = 0;
};

// `significant` digits of |value|, correctly rounded by the C library.
Decimal DecimalOf(double value, int significant)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", significant - 1, std::fabs(value));
    Decimal d;
    for (const char* c = text; *c != 'e'; ++c)
        if (*c != '.') d.digits += *c;
    d.pointAt = std::atoi(std::strchr(text, 'e') + 1) + 1;
    return d;
}

// Digit k of the expansion, counting the first digit after the point as 1 (0 and below are the
// integer digits); digits beyond those held are 0.
int DigitAt(const Decimal& d, int k)
{
    int index = d.pointAt + k - 1;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return 0;
    return d.digits[index] - '0';
}

// True when the digits after place `decimals` are more than half a unit of that place; exact
// halves are decided by the caller.
int CompareTailWithHalf(const Decimal& d, int decimals)
{
    int first = d.pointAt + decimals;  // index of the first digit dropped
    if (first < 0) return -1;          // all digits are dropped and they are below one tenth
    if (first >= static_cast<int>(d.digits.size())) return -1;
    int lead = d.digits[first] - '0';
    if (lead != 5) return lead > 5 ? 1 : -1;
    for (std::size_t k = first + 1; k < d.digits.size(); ++k)
        if (d.digits[k] != '0') return 1;
    return 0;
}

// Whole numbers are most of the sheet's numbers, and their digits need no decimal expansion.
bool IsWholeNumber(double value)
{
    return std::fabs(value) < 1e15 && value == std::trunc(value);
}

std::string WholeDigits(double value)
{
    return std::to_string(static_cast<long long>(std::fabs(value)));
}

// |value| rounded to `decimals` places as a digit string with the point removed, at least
// decimals + 1 digits long (so a value below 1 keeps its integer digit 0).
std::string RoundedDigits(double value, int decimals)
{
    if (IsWholeNumber(value)) return WholeDigits(value) + std::string(decimals, '0');
    Decimal d = DecimalOf(value, 18);
    std::string kept;
    for (int k = 1 - d.pointAt; k <= decimals; ++k) kept += static_cast<char>('0' + DigitAt(d, k));
    while (static_cast<int>(kept.size()) < decimals + 1) kept.insert(0, 1, '0');

    int tail = CompareTailWithHalf(d, decimals);
    bool up = tail > 0 || (tail == 0 && (kept.back() - '0') % 2 == 1);
    if (up) {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[k] == '9') kept[k--] = '0';
        if (k < 0)
            kept.insert(0, 1, '1');
        else
            ++kept[k];
    }
    std::size_t zeros = 0;
    while (zeros + decimals + 1 < kept.size() && kept[zeros] == '0') ++zeros;
    return kept.substr(zeros);
}

// The shortest form with at most 15 significant digits, never in exponent notation.
std::string Shortest(double value)
{
    if (IsWholeNumber(value)) return (value < 0 ? "-" : "") + WholeDigits(value);
    Decimal d = DecimalOf(value, 15);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits == "0") return "0";

    std::string text;
    int count = static_cast<int>(d.digits.size());
    if (d.pointAt <= 0) {
        text = "0." + std::string(-d.pointAt, '0') + d.digits;
    } else if (d.pointAt >= count) {
        text = d.digits + std::string(d.pointAt - count, '0');
    } else {
        text = d.digits.substr(0, d.pointAt) + "." + d.digits.substr(d.pointAt);
    }
    return value < 0 ? "-" + text : text;
}

int DecimalPlaces(std::string_view mask)
{
    std::size_t point = mask.find('.');
    if (point == std::string_view::npos) return 0;
    return static_cast<int>(mask.size() - point - 1);
}

// "0" places before the point: digits always written, however small the value.
int RequiredIntegerDigits(std::string_view mask)
{
    int required = 0;
    for (char c : mask.substr(0, mask.find('.')))
        if (c == '0') ++required;
    return required;
}

}  // namespace

std::string FormatNumber(double value, std::string_view mask)
{
    if (!std::isfinite(value)) return {};
    if (mask.empty()) return Shortest(value);

    int decimals = DecimalPlaces(mask);
    std::string digits = RoundedDigits(value, decimals);
    int integerDigits = static_cast<int>(digits.size()) - decimals;
    int required = RequiredIntegerDigits(mask);
    if (integerDigits < required) {
        digits.insert(0, required - integerDigits, '0');
        integerDigits = required;
    }

    std::string text = digits.substr(0, integerDigits);
    if (decimals > 0) text += "." + digits.substr(integerDigits);
    // A negative result that is a single digit loses its sign (-5 gives "5", -0.4 gives "0").
    if (value < 0 && digits.size() > 1) text.insert(0, 1, '-');
    return text;
}

}  // namespace stumpline
