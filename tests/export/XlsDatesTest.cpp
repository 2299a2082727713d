/*
 * Checks the date helpers against fixed examples: eight digits of year, month and day become a
 * Julian day number or a spreadsheet serial, and month-day-year text becomes such digits.
 */
#include <gtest/gtest.h>

#include "XlsDates.h"

using namespace stumpline;

namespace {

TEST(XlsDates, DayNumberIsTheJulianDay)
{
    EXPECT_EQ(XlsDayNumber("19000100"), 2415020);
    EXPECT_EQ(XlsDayNumber("20000101"), 2451545);
    EXPECT_EQ(XlsDayNumber("19000301"), 2415080);
}

TEST(XlsDates, DayNumberOfATextNotEightLongIsZero)
{
    EXPECT_EQ(XlsDayNumber("2002080"), 0);
    EXPECT_EQ(XlsDayNumber("200208011"), 0);
    EXPECT_EQ(XlsDayNumber(""), 0);
}

TEST(XlsDates, SerialCountsFromTheSpreadsheetsDayNought)
{
    // The serial is the day number less 2415019: 2415080 gives 61 for 1 March 1900.
    EXPECT_EQ(XlsDaySerial("20020801"), 37469);
    EXPECT_EQ(XlsDaySerial("19000301"), 61);
    // January and February 1900 come out one above the spreadsheet's own numbering.
    EXPECT_EQ(XlsDaySerial("19000101"), 2);
}

TEST(XlsDates, DateTextFromMonthDayYear)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Two-digit years turn at 80: 79 is 2079, 80 is 1980. 2-29-79 passes though 2079 has no such
    // day.
    const Case cases[] = {
        {"8-1-02", "20020801"},  {"12-31-85", "19851231"}, {"1-1-2003", "20030101"},
        {"2-29-79", "20790229"}, {"2-29-80", "19800229"},  {"07-04-1999", "19990704"},
    };
    for (const Case& c : cases) EXPECT_EQ(XlsDateText(c.text), c.expected) << c.text;
}

TEST(XlsDates, DateTextWithMissingFieldsStillHasEightDigits)
{
    EXPECT_EQ(XlsDateText(""), "00200000");
    EXPECT_EQ(XlsDateText("5"), "00200500");
}

}  // namespace
