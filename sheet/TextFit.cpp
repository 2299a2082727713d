#include "TextFit.h"

#include <stumpline/CodePage.h>
#include "PageCanvas.h"
#include <stumpline/Paper.h>

namespace stumpline {

float CellHeightMm(int32_t size)
{
    return static_cast<float>(size) * static_cast<float>(Paper::MillimetresPerInch / Paper::PointsPerInch);
}

std::size_t FittingLength(const DrawingSurface& surface, std::string_view text, float room, int32_t size)
{
    if (TextWidthMm(surface, text, size) <= room) return text.size();
    // The widths of the starts grow with their length: the longest that fits lies in [low, high).
    std::size_t low = 0;
    std::size_t high = CharacterCount(text);
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        if (TextWidthMm(surface, text.substr(0, BytesOfCharacters(text, middle)), size) <= room)
            low = middle;
        else
            high = middle;
    }
    return BytesOfCharacters(text, low);
}

std::vector<std::string> BreakIntoLines(const DrawingSurface& surface, std::string_view text, float room,
                                        float lastRoom, int32_t size)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        // A character wider than the room goes on a line of its own rather than nowhere.
        std::size_t length = FittingLength(surface, text, room, size);
        if (length == 0) length = BytesOfCharacters(text, 1);
        if (length == text.size() && lastRoom < room) {
            const std::size_t last = FittingLength(surface, text, lastRoom, size);
            if (last > 0 && last < length) length = last;
        }
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

std::string FirstFormThatFits(const DrawingSurface& surface, const std::vector<std::string>& forms, float room,
                              int32_t size)
{
    for (const std::string& form : forms)
        if (SizeThatFits(surface, form, room, size, SmallestFittedSize(size)) != 0) return form;
    return forms.empty() ? std::string() : forms.back();
}

}  // namespace stumpline
