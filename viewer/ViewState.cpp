#include "ViewState.h"

ViewState View;

void ResetView()
{
    View = ViewState{};
}
