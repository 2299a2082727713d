/*
 * Page points are converted to device units before comparing, and 11 points becomes 11 * TestDpi /
 * 72 units, rounded half to even.
 */
#include "SummaryFixture.h"

#include <cstdlib>

#include "Numbers.h"

using namespace stumpline;

void ExpectTextNear(const DeviceCall& text, double x, double y, int alignment)
{
    EXPECT_LE(std::abs(text.x - X(x)), 1) << Describe(text);
    EXPECT_LE(std::abs(text.y - Y(y)), 1) << Describe(text);
    EXPECT_EQ(text.alignment, alignment) << Describe(text);
    EXPECT_EQ(text.size, RoundHalfEven(11 * TestDpi / 72.0)) << Describe(text);
}
