#include "TextLines.h"

#include "PageCanvas.h"

namespace stumpline {

namespace {

// The entries of a list, each but the last with its comma: "A,", "B (x, y),", "C".
std::vector<std::string> Entries(std::string_view list)
{
    std::vector<std::string> entries;
    std::string entry;
    int depth = 0;
    for (char c : list) {
        if (c == ' ' && entry.empty()) continue;
        entry += c;
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ',' && depth == 0) {
            entries.push_back(entry);
            entry.clear();
        }
    }
    if (!entry.empty()) entries.push_back(entry);
    return entries;
}

}  // namespace

std::vector<std::string> ListLines(const DrawingSurface& surface, std::string_view list, float room, int32_t size)
{
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& entry : Entries(list)) {
        const std::string longer = line.empty() ? entry : line + " " + entry;
        if (line.empty() || TextWidthMm(surface, longer, size) <= room) {
            line = longer;
        } else {
            lines.push_back(line);
            line = entry;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

int32_t ListSize(const DrawingSurface& surface, std::string_view list, float room, int32_t size, int32_t smallest,
                 std::size_t lines)
{
    for (int32_t s = size; s > smallest; --s)
        if (ListLines(surface, list, room, s).size() <= lines) return s;
    return smallest;
}

}  // namespace stumpline
