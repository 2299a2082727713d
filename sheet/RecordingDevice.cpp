#include "RecordingDevice.h"

void RecordingDevice::MoveTo(int32_t x, int32_t y)
{
    current_ = {x, y};
    DeviceCall call;
    call.kind = DeviceCall::Move;
    call.x = x;
    call.y = y;
    calls_.push_back(call);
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
    calls_.push_back(call);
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
    calls_.push_back(call);
}

int32_t RecordingDevice::TextWidth(std::string_view text, int32_t cellHeight)
{
    return static_cast<int32_t>(text.size()) * cellHeight / 2;
}

std::vector<DeviceCall> RecordingDevice::Texts() const
{
    std::vector<DeviceCall> texts;
    for (const DeviceCall& call : calls_)
        if (call.kind == DeviceCall::Text) texts.push_back(call);
    return texts;
}

std::vector<DeviceCall> RecordingDevice::Lines() const
{
    std::vector<DeviceCall> lines;
    for (const DeviceCall& call : calls_)
        if (call.kind == DeviceCall::Line) lines.push_back(call);
    return lines;
}

std::string Describe(const DeviceCall& call)
{
    auto point = [](int32_t x, int32_t y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; };
    switch (call.kind) {
    case DeviceCall::Move:
        return "move to " + point(call.x, call.y);
    case DeviceCall::Line:
        return "line " + point(call.fromX, call.fromY) + "-" + point(call.x, call.y) + " pen " +
               std::to_string(call.size);
    case DeviceCall::Text:
        break;
    }
    return "text '" + call.text + "' at " + point(call.x, call.y) + " align " + std::to_string(call.alignment) +
           " cell " + std::to_string(call.size);
}
