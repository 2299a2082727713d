#pragma once
#include "PageCanvas.h"
#include "SheetFixture.h"
#include "SummarySections.h"

// The summary sheet at its full row pitch, the page-wide rows fresh.
constexpr float FullRowHeight = 4.219f;

class SummaryTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        pagePlan.SummaryRowHeight = FullRowHeight;
        canvas->Rows = stumpline::SummaryRowState();
    }
};

// Rows are placed with the sheet's own SummaryRowY; its formula is held by the tests that expect
// the millimetres of the row pitch 4.219 (24.438, 28.657, 101.38).

// Expects a size-11 text within one device unit of page point (x, y), with the alignment.
void ExpectTextNear(const stumpline::DeviceCall& text, double x, double y, int alignment);
