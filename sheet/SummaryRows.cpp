#include "PageCanvas.h"
#include "SummarySections.h"

namespace stumpline {

float SummaryRowY(const PageCanvas& canvas, float base, int32_t row)
{
    return base + canvas.Plan.SummaryRowHeight * static_cast<float>(row);
}

}  // namespace stumpline
