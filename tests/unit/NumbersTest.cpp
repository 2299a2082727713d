#include <gtest/gtest.h>

#include <stumpline/CodePage.h>
#include "FormatNumber.h"
#include "Numbers.h"
#include "RunRate.h"
#include <stumpline/ShortText.h>

using namespace stumpline;

TEST(NumericValue, ReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},        {"abc", 0}, {"12", 12},  {"  7", 7},
        {"\t\n3", 3},   {"-4", -4}, {"+5", 5},   {"12.5x", 12.5},
        {"1.2.3", 1.2}, {"3 4", 3}, {".5", 0.5}, {"-", 0},
        {"\r2", 0},     {"0", 0},   {"007", 7},  {"99999999999", 99999999999.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(2.5001), 3);
    EXPECT_EQ(RoundHalfEven(1e20), 2147483647);
    EXPECT_EQ(RoundHalfEven(-1e20), -2147483647 - 1);
}

TEST(ShortText, KeepsAtMostWidthLessOneCharacters)
{
    ShortText<25> name(std::string(25, 'x'));
    EXPECT_EQ(name.str(), std::string(24, 'x'));
    ShortText<3> count("100");
    EXPECT_EQ(count.str(), "10");
    ShortText<5> nul(std::string_view("ab\0cd", 5));
    EXPECT_EQ(nul.str(), "ab");
    // A cut falls between whole characters: "é" takes two bytes.
    EXPECT_EQ(ShortText<3>("a\u00e9").str(), "a");
    EXPECT_EQ(ShortText<4>("a\u00e9").str(), "a\u00e9");
}

// A character is a whole UTF-8 sequence; a stray byte is one of its own.
TEST(CodePage, CountsAndCutsWholeCharacters)
{
    struct Case {
        std::string_view text;
        std::size_t characters;
        std::size_t firstTwoBytes;
    };
    const Case cases[] = {
        {"Wasim", 5, 2},
        {"\u0130mad Wa\u015fim", 10, 3},
        {"\u20ac5", 2, 4},
        {"\U0001F3CF bat", 5, 5},
        {"\xC3 \xE2\x82", 3, 2},  // a sequence cut short, then one cut at the text's end
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterCount(c.text), c.characters) << c.text;
        EXPECT_EQ(BytesOfCharacters(c.text, 2), c.firstTwoBytes) << c.text;
    }
    EXPECT_EQ(WholeCharactersWithin("a\u015f", 2), 1u);
    EXPECT_EQ(CharacterAt("\xC3(", 0).code, U'\uFFFD');
    EXPECT_EQ(CharacterAt("\u015f", 0).code, U'\u015f');
    std::string back;
    AppendUtf8(back, U'\U0001F3CF');
    EXPECT_EQ(back, "\U0001F3CF");
}

TEST(CodePage, RoundTripsAccentedNamesAndTheSheetMarks)
{
    const std::string cp1252 =
        "Bj\xF8rn Pe\xF1"
        "a \xBB\xB0 \x80";
    const std::string utf8 =
        "Bj\xC3\xB8rn Pe\xC3\xB1"
        "a \xC2\xBB\xC2\xB0 \xE2\x82\xAC";
    EXPECT_EQ(Cp1252ToUtf8(cp1252), utf8);
    EXPECT_EQ(Utf8ToCp1252(utf8), cp1252);
    EXPECT_EQ(Utf8ToCp1252("\xE2\x98\x83 \xC3"), "? ?");  // a snowman, a cut sequence
}

TEST(RunRate, IsRunsAnOverOfWholeOversAndBalls)
{
    struct Case {
        double runs;
        float overs;  // as the sheets write them
        int32_t ballsPerOver;
        int32_t balls;
        const char* rate;
    };
    const Case cases[] = {
        {280, 48.5f, 6, 293, "5.7"},  // 280 / 48 5/6, not 280 / 48.5
        {7, 0.5f, 6, 5, "8.4"},      {100, 12.3f, 6, 75, "8.0"},
        {125, 20.0f, 6, 120, "6.2"}, {150, 19.3f, 5, 98, "7.7"},  // sets of five balls: 19 overs and 3 balls
        {0, 0.0f, 6, 0, "0.0"},
    };
    for (const Case& c : cases) {
        const int32_t balls = BallsOfOvers(c.overs, c.ballsPerOver);
        EXPECT_EQ(balls, c.balls) << c.overs;
        EXPECT_EQ(FormatNumber(RunRate(c.runs, balls, c.ballsPerOver), "#0.0"), c.rate) << c.runs << " in " << c.overs;
    }
}
