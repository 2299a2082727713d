#include "XlsDates.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Numbers.h"

namespace stumpline {

namespace {

int WholeValue(std::string_view text)
{
    return RoundHalfEven(NumericValue(text));
}

// The digits of a value, with leading zeros up to `width` and no sign.
std::string ZeroPadded(int value, std::size_t width)
{
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::vector<std::string_view> SplitAtDashes(std::string_view text)
{
    std::vector<std::string_view> fields;
    for (;;) {
        std::size_t dash = text.find('-');
        fields.push_back(text.substr(0, dash));
        if (dash == std::string_view::npos) return fields;
        text.remove_prefix(dash + 1);
    }
}

}  // namespace

int XlsDayNumber(std::string_view text)
{
    if (text.size() != 8) return 0;
    int y = WholeValue(text.substr(0, 4));
    int m = WholeValue(text.substr(4, 2));
    int d = WholeValue(text.substr(6, 2));
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    // The month term uses single-precision constants, as the day count has always been made.
    float monthDays = static_cast<float>(m - 1) * 30.6f + 0.2f;
    return static_cast<int>(std::floor(365.25 * (y + 4712))) - y / 100 + y / 400 +
           static_cast<int>(std::floor(monthDays)) + d;
}

int XlsDaySerial(std::string_view text)
{
    return 1 + XlsDayNumber(text) - XlsDayNumber("19000100");
}

std::string XlsDateText(std::string_view monthDayYear)
{
    std::vector<std::string_view> fields = SplitAtDashes(monthDayYear);
    fields.resize(3);
    std::string year(fields[2]);
    int shortYear = WholeValue(year);
    if (shortYear < 80)
        year.insert(0, "20");
    else if (shortYear < 100)
        year.insert(0, "19");
    return ZeroPadded(WholeValue(year), 4) + ZeroPadded(WholeValue(fields[0]), 2) +
           ZeroPadded(WholeValue(fields[1]), 2);
}

}  // namespace stumpline
