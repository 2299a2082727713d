#pragma once
#include <string>
#include <vector>

#include <stumpline/PageDevice.h>

namespace stumpline {

// One call that reached the device, in device units.
struct DeviceCall {
    enum Kind { Move, Line, Text, Fill, Polyline } kind = Move;
    int32_t x = 0;  // for a line its end point, for a text where it was written, for a fill its right and bottom
    int32_t y = 0;
    int32_t fromX = 0;  // start of a line, left and top of a fill
    int32_t fromY = 0;
    int32_t size = 0;  // pen width of a line or polyline, cell height of a text
    int alignment = 0;
    int32_t grey = GreyBlack;
    std::string text;
    std::vector<DevicePoint> points;  // of a polyline
};

// A device for tests: logs every call. A text is half its cell height wide per character, which
// is what it advances the current position by under update-current-position; a centred text is
// written where it is asked to be.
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
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey) override;
    void Polyline(std::span<const DevicePoint> points, int32_t penWidth, int32_t grey) override;

    const std::vector<DeviceCall>& Calls() const { return calls_; }
    std::vector<DeviceCall> Texts() const;
    std::vector<DeviceCall> Lines() const;
    std::vector<DeviceCall> OfKind(DeviceCall::Kind kind) const;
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

}  // namespace stumpline
