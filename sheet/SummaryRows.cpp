#include "PagePlan.h"
#include "SummarySections.h"

SummaryRowState SummaryRows;

float SummaryRowY(float base, int32_t row)
{
    return base + Plan.SummaryRowHeight * static_cast<float>(row);
}
