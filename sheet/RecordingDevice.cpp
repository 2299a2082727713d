#include "RecordingDevice.h"

#include <utility>

#include <stumpline/CodePage.h>

namespace stumpline {

void RecordingDevice::MoveTo(int32_t x, int32_t y)
{
    current_ = {x, y};
    DeviceCall call;
    call.kind = DeviceCall::Move;
    call.x = x;
    call.y = y;
    calls_.push_back(std::move(call));
}

void RecordingDevice::LineTo(int32_t x, int32_t y, int32_t penWidth)
{
    DeviceCall call;
    call.kind = DeviceCall::Line;
    call.fromX = current_.x;
    call.fromY = current_.y;
    call.x = x;
    call.y = y;
    call.size = penWidth;
    calls_.push_back(std::move(call));
    current_ = {x, y};
}

void RecordingDevice::Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight)
{
    DeviceCall call;
    call.kind = DeviceCall::Text;
    call.alignment = alignment_;
    call.size = cellHeight;
    call.text = std::string(text);
    if (alignment_ == AlignBottomUpdateCp) {
        call.x = current_.x;
        call.y = current_.y;
        current_.x += TextWidth(text, cellHeight);
    } else {
        call.x = x;
        call.y = y;
    }
    calls_.push_back(std::move(call));
}

int32_t RecordingDevice::TextWidth(std::string_view text, int32_t cellHeight)
{
    return static_cast<int32_t>(CharacterCount(text)) * cellHeight / 2;
}

void RecordingDevice::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey)
{
    DeviceCall call;
    call.kind = DeviceCall::Fill;
    call.fromX = left;
    call.fromY = top;
    call.x = right;
    call.y = bottom;
    call.grey = grey;
    calls_.push_back(std::move(call));
}

void RecordingDevice::Polyline(std::span<const DevicePoint> points, int32_t penWidth, int32_t grey)
{
    DeviceCall call;
    call.kind = DeviceCall::Polyline;
    call.size = penWidth;
    call.grey = grey;
    call.points.assign(points.begin(), points.end());
    calls_.push_back(std::move(call));
}

std::vector<DeviceCall> RecordingDevice::OfKind(DeviceCall::Kind kind) const
{
    std::vector<DeviceCall> found;
    for (const DeviceCall& call : calls_)
        if (call.kind == kind) found.push_back(call);
    return found;
}

std::vector<DeviceCall> RecordingDevice::Texts() const
{
    return OfKind(DeviceCall::Text);
}

std::vector<DeviceCall> RecordingDevice::Lines() const
{
    return OfKind(DeviceCall::Line);
}

std::string Describe(const DeviceCall& call)
{
    auto point = [](int32_t x, int32_t y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
    switch (call.kind) {
    case DeviceCall::Move: return "move to " + point(call.x, call.y);
    case DeviceCall::Line:
        return "line " + point(call.fromX, call.fromY) + "-" + point(call.x, call.y) + " pen " +
               std::to_string(call.size);
    case DeviceCall::Fill:
        return "fill " + point(call.fromX, call.fromY) + "-" + point(call.x, call.y) + " grey " +
               std::to_string(call.grey);
    case DeviceCall::Polyline: {
        std::string text = "polyline";
        for (const DevicePoint& at : call.points) text += " " + point(at.x, at.y);
        return text + " pen " + std::to_string(call.size) + " grey " + std::to_string(call.grey);
    }
    case DeviceCall::Text: break;
    }
    return "text '" + call.text + "' at " + point(call.x, call.y) + " align " + std::to_string(call.alignment) +
           " cell " + std::to_string(call.size);
}

}  // namespace stumpline
