#pragma once
#include "PagePlan.h"
#include "SheetFixture.h"
#include "SummarySections.h"

// The summary sheet at its full row pitch, the page-wide rows fresh.
constexpr float FullRowHeight = 4.219f;

class SummaryTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Plan.SummaryRowHeight = FullRowHeight;
        SummaryRows = SummaryRowState();
    }
};

// The y of row r with base b, in the sheet's own 32-bit arithmetic.
inline double Line(float base, int32_t row)
{
    return base + Plan.SummaryRowHeight * row;
}

// Expects a size-11 text within one device unit of page point (x, y), with the alignment.
void ExpectTextNear(const DeviceCall& text, double x, double y, int alignment);
