#include "ViewState.h"

ViewState& View()
{
    static ViewState view;
    return view;
}

void ResetView()
{
    View() = ViewState{};
}

DrawingScope::DrawingScope(PageDevice& device, float scale, int32_t originX, int32_t originY, int32_t page)
{
    View().DrawDevice = &device;
    View().DrawScale = scale;
    View().DrawOriginX = originX;
    View().DrawOriginY = originY;
    View().DrawPage = page;
}

DrawingScope::DrawingScope(PageDevice& device, int32_t page) : DrawingScope(device, View().PrintScale, 0, 0, page) {}

DrawingScope::~DrawingScope()
{
    const ViewState fresh;
    View().DrawDevice = fresh.DrawDevice;
    View().DrawScale = fresh.DrawScale;
    View().DrawOriginX = fresh.DrawOriginX;
    View().DrawOriginY = fresh.DrawOriginY;
    View().DrawPage = fresh.DrawPage;
}
