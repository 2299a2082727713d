#pragma once
#include <string>
#include <vector>

#include "PageDevice.h"

// One call that reached the device, in device units.
struct DeviceCall {
    enum Kind { Move, Line, Text } kind = Move;
    int32_t x = 0;  // for a line its end point, for a text where it was written
    int32_t y = 0;
    int32_t fromX = 0;  // start of a line
    int32_t fromY = 0;
    int32_t size = 0;  // pen width of a line, cell height of a text
    int alignment = 0;
    std::string text;
};

// A device for tests: logs every call. A text is half its cell height wide per character, which
// is what it advances the current position by under update-current-position.
class RecordingDevice : public PageDevice {
public:
    RecordingDevice(int32_t dpiX, int32_t dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

    int32_t DpiX() override { return dpiX_; }
    int32_t DpiY() override { return dpiY_; }
    void SetTextAlign(int alignment) override { alignment_ = alignment; }
    void MoveTo(int32_t x, int32_t y) override;
    DevicePoint CurrentPosition() override { return current_; }
    void LineTo(int32_t x, int32_t y, int32_t penWidth) override;
    void Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight) override;
    int32_t TextWidth(std::string_view text, int32_t cellHeight) override;

    const std::vector<DeviceCall>& Calls() const { return calls_; }
    std::vector<DeviceCall> Texts() const;
    std::vector<DeviceCall> Lines() const;
    int Alignment() const { return alignment_; }

private:
    int32_t dpiX_;
    int32_t dpiY_;
    int alignment_ = 0;
    DevicePoint current_;
    std::vector<DeviceCall> calls_;
};

// "text 'Extras' at (1680,340) align 8 cell 39" and the like, for test messages.
std::string Describe(const DeviceCall& call);
