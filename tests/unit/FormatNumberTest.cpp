#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FormatNumber.h"

using namespace stumpline;

namespace {

struct Case {
    double value;
    const char* mask;
    const char* text;
};

class FormatNumberCases : public testing::TestWithParam<Case> {};

TEST_P(FormatNumberCases, GivesTheSheetsText)
{
    const Case& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.mask), c.text) << c.value << " with \"" << c.mask << "\"";
}

INSTANTIATE_TEST_SUITE_P(EmptyMask, FormatNumberCases,
                         testing::Values(Case{3, "", "3"}, Case{7, "", "7"}, Case{12.5, "", "12.5"}, Case{-4, "", "-4"},
                                         Case{0, "", "0"}, Case{-0.0, "", "0"}, Case{0.1, "", "0.1"},
                                         Case{0.001, "", "0.001"}, Case{-0.25, "", "-0.25"},
                                         Case{1234567, "", "1234567"}, Case{1e20, "", "100000000000000000000"},
                                         // Fifteen significant digits: the float 12.3 is not 12.3.
                                         Case{static_cast<double>(12.3f), "", "12.3000001907349"},
                                         Case{1.0 / 3, "", "0.333333333333333"}, Case{2.0 / 3, "", "0.666666666666667"},
                                         Case{99.99999999999999, "", "100"}));

INSTANTIATE_TEST_SUITE_P(WholeNumbers, FormatNumberCases,
                         testing::Values(Case{0, "###", "0"}, Case{0.4, "###", "0"}, Case{12.5, "###", "12"},
                                         Case{13.5, "###", "14"}, Case{2.5, "###", "2"}, Case{3.5, "###", "4"},
                                         Case{0.5, "###", "0"}, Case{1.5, "###", "2"}, Case{1234, "###", "1234"},
                                         Case{999.5, "###", "1000"}, Case{12.51, "###", "13"}, Case{7, "##0", "7"},
                                         Case{0, "##0", "0"}, Case{2.4999999, "##0", "2"},
                                         // Sign only when the result has more than one digit.
                                         Case{-12, "###", "-12"}, Case{-5, "###", "5"}, Case{-0.4, "##0", "0"},
                                         Case{-9.5, "###", "-10"}, Case{-10.5, "###", "-10"}));

INSTANTIATE_TEST_SUITE_P(
    OneDecimal, FormatNumberCases,
    testing::Values(Case{0, "##0.0", "0.0"}, Case{100, "##0.0", "100.0"}, Case{4.25, "##0.0", "4.2"},
                    Case{4.75, "##0.0", "4.8"}, Case{static_cast<double>(4.35f), "##0.0", "4.3"},
                    Case{static_cast<double>(12.3f), "##0.0", "12.3"}, Case{100.0 / 12.3, "#0.0", "8.1"},
                    Case{0.05, "#0.0", "0.1"}, Case{0.04, "#0.0", "0.0"}, Case{0.25, "##0.0", "0.2"},
                    Case{9.96, "#0.0", "10.0"}, Case{1234.56, "#0.0", "1234.6"}, Case{-3.5, "##0.0", "-3.5"},
                    Case{-0.4, "##0.0", "-0.4"}, Case{0.15, "##0.0", "0.1"}));

TEST(FormatNumber, NonFiniteValuesGiveNoText)
{
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "###"), "");
    EXPECT_EQ(FormatNumber(std::nan(""), ""), "");
}

}  // namespace
