#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <stumpline/CairoDevice.h>

namespace stumpline {

namespace {

constexpr const char* FaceFileName = "LiberationSerif-Regular.ttf";

// The FreeType face under a cairo face, and the library it was loaded with: a library of its own,
// as FreeType loads nothing into one library from two threads at once.
struct FaceFile {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

void ReleaseFaceFile(void* data)
{
    const auto* file = static_cast<FaceFile*>(data);
    if (file->face != nullptr) FT_Done_Face(file->face);
    FT_Done_FreeType(file->library);
    delete file;
}

const cairo_user_data_key_t FaceFileKey = {};

std::string MissingFace(const std::string& path)
{
    return "the score-sheet's face, Liberation Serif, does not load from " + path;
}

cairo_font_face_t* LoadFace()
{
    const std::string path = SheetFaceFile();
    auto* file = new FaceFile;
    if (FT_Init_FreeType(&file->library) != 0) {
        delete file;
        throw std::runtime_error("FreeType cannot start");
    }
    if (FT_New_Face(file->library, path.c_str(), 0, &file->face) != 0) {
        file->face = nullptr;
        ReleaseFaceFile(file);
        throw std::runtime_error(MissingFace(path));
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(file->face, 0);
    // The FreeType face lives as long as cairo keeps the face, which may be past its last device.
    if (cairo_font_face_set_user_data(face, &FaceFileKey, file, ReleaseFaceFile) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        ReleaseFaceFile(file);
        throw std::bad_alloc();
    }
    return face;
}

// The faces no device holds now, each with the fonts it has scaled.
struct IdleFaces {
    std::mutex lock;
    std::vector<cairo_font_face_t*> faces;
};

IdleFaces& Idle()
{
    static IdleFaces idle;
    return idle;
}

}  // namespace

std::string SheetFaceFile()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / ".." / "share" / "stumpline" / FaceFileName).lexically_normal().string();
}

bool SheetFaceLoads()
{
    try {
        const HeldSheetFace face;
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void ReleaseSheetFaces()
{
    IdleFaces& idle = Idle();
    const std::lock_guard<std::mutex> hold(idle.lock);
    for (cairo_font_face_t* face : idle.faces) cairo_font_face_destroy(face);
    idle.faces.clear();
}

HeldSheetFace::HeldSheetFace()
{
    {
        IdleFaces& idle = Idle();
        const std::lock_guard<std::mutex> hold(idle.lock);
        if (!idle.faces.empty()) {
            face_ = idle.faces.back();
            idle.faces.pop_back();
            return;
        }
    }
    face_ = LoadFace();
}

HeldSheetFace::~HeldSheetFace()
{
    IdleFaces& idle = Idle();
    const std::lock_guard<std::mutex> hold(idle.lock);
    idle.faces.push_back(face_);
}

}  // namespace stumpline
