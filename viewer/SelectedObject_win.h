#pragma once
#include <windows.h>

// A pen, brush or font made for one drawing step and selected into a device context: on leaving
// the scope the context gets its previous object back and the new one is deleted, so neither a
// selected object nor a GDI handle outlives the step.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
    ~SelectedObject()
    {
        SelectObject(dc_, previous_);
        DeleteObject(object_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_;
};
