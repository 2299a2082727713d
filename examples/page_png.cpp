// Opens a match file (a handheld's .pdb or a Cricsheet .json) and writes page 1 of its detail
// score-sheet as a PNG image.
//
//   page_png MATCH PNG [DPI]
#include <stumpline/CairoPages.h>
#include <stumpline/stumpline.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool ReadFile(const char* path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const char* path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out.good();
}

}  // namespace

int main(int argc, char** argv)
{
    const int dpi = argc == 4 ? std::atoi(argv[3]) : 150;
    if (argc < 3 || argc > 4 || dpi < 10 || dpi > 1200) {
        std::fprintf(stderr, "usage: %s MATCH PNG [DPI, 10 to 1200]\n", argv[0]);
        return 2;
    }
    std::vector<uint8_t> bytes;
    if (!ReadFile(argv[1], bytes)) {
        std::fprintf(stderr, "%s: cannot read the file\n", argv[1]);
        return 1;
    }
    const stumpline::OpenedMatch opened = stumpline::OpenMatchBytes(argv[1], bytes);
    if (!opened.Opened()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], stumpline::RefusalMessage(opened.Result).c_str());
        return 1;
    }
    for (const stumpline::Notice& notice : opened.Notices) std::fprintf(stderr, "%s\n", notice.Text.c_str());

    const stumpline::ViewPlan plan = stumpline::BuildPagePlan(*opened.Match, stumpline::ViewKind::Detail);
    if (plan.PageCount < 1) {
        std::fprintf(stderr, "%s: the score-sheet has no pages\n", argv[1]);
        return 1;
    }
    const stumpline::CairoSurface image = stumpline::CairoPages::DrawImage(*opened.Match, plan, 1, dpi);
    std::string png;
    if (stumpline::CairoPages::EncodePng(image.get(), png) != CAIRO_STATUS_SUCCESS || !WriteFile(argv[2], png)) {
        std::fprintf(stderr, "%s: cannot write the image\n", argv[2]);
        return 1;
    }
    std::printf("%s: page 1 of %d, stumpline %s\n", argv[2], plan.PageCount, STUMPLINE_VERSION);
    return 0;
}
