#pragma once
#include <cairo.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <stumpline/PageDevice.h>

namespace stumpline {

// Cairo's handles, released when their owner ends.
struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextRelease {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
struct CairoScaledFontRelease {
    void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
};
struct CairoFontFaceRelease {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextRelease>;
using CairoScaledFont = std::unique_ptr<cairo_scaled_font_t, CairoScaledFontRelease>;
using CairoFontFace = std::unique_ptr<cairo_font_face_t, CairoFontFaceRelease>;

// The sheet's one face is Liberation Serif from the file installed with the program, in
// ../share/stumpline/ from the program's own folder, and no other: a sheet drawn in another face
// overflows its boxes.
std::string SheetFaceFile();
// Whether that face loads.
bool SheetFaceLoads();
// Lets go of the faces kept for devices to come, before cairo's caches are reset at the end.
void ReleaseSheetFaces();

// One of the sheet's faces, held by one device at a time: cairo locks a face's scaled fonts while
// it measures or places their glyphs, so devices drawing at once on threads each hold a face of
// their own. The face goes back for the next device when its holder ends, with the fonts it has
// scaled. Throws std::runtime_error, in the tool's words, when the face's file does not load.
class HeldSheetFace {
public:
    HeldSheetFace();
    ~HeldSheetFace();
    HeldSheetFace(const HeldSheetFace&) = delete;
    HeldSheetFace& operator=(const HeldSheetFace&) = delete;

    cairo_font_face_t* Get() const { return face_; }

private:
    cairo_font_face_t* face_;
};

// Draws on a cairo context whose user space is in device units, with GDI's meaning: a positive
// cell height is ascent plus descent, bottom alignment puts the cell's bottom on y, right
// alignment ends the text on x, and update-current-position advances by the text's width.
// Texts are UTF-8; the face is Liberation Serif, metric-compatible with Times New Roman.
// The device borrows the context: its owner keeps it alive while the device draws, and keeps its
// transform as it was when the device was made (the fonts are scaled for it once).
//
// Black lines and texts are held back and drawn together, one stroke per pen and one glyph run
// per size and line, when a grey is drawn, at Flush and at the latest when the device ends: black
// over black looks the same in any order, and a page then costs cairo a few hundred drawings
// instead of thousands. The owner flushes before it ends a page or reads its pixels.
class CairoDevice : public PageDevice {
public:
    CairoDevice(cairo_t* cairo, int32_t dpi);
    ~CairoDevice() override;
    CairoDevice(const CairoDevice&) = delete;
    CairoDevice& operator=(const CairoDevice&) = delete;

    int32_t DpiX() override { return dpi_; }
    int32_t DpiY() override { return dpi_; }
    void SetTextAlign(int alignment) override { alignment_ = alignment; }
    void MoveTo(int32_t x, int32_t y) override { current_ = {x, y}; }
    DevicePoint CurrentPosition() override { return current_; }
    void LineTo(int32_t x, int32_t y, int32_t penWidth) override;
    void Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight) override;
    int32_t TextWidth(std::string_view text, int32_t cellHeight) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey) override;
    void Polyline(std::span<const DevicePoint> points, int32_t penWidth, int32_t grey) override;

    // Draws the lines and texts held back.
    void Flush();

private:
    // A character in a font: its glyph, how far it advances, and its UTF-8.
    struct CharGlyph {
        bool known = false;
        unsigned long index = 0;
        double advance = 0;
        std::string utf8;
    };
    // The sheet's face at the size whose character cell is `cellHeight` units tall.
    struct SheetFont {
        int32_t cellHeight = 0;
        CairoScaledFont font;
        double descent = 0;
        // Each looked up at its first use: the 256 of Windows-1252 by their byte, the sheet's
        // usual texts, and any other character a name has by itself.
        std::array<CharGlyph, 256> chars;
        std::map<char32_t, CharGlyph> otherChars;
    };
    // A page uses a handful of sizes: each is scaled once, at its first text.
    SheetFont& FontFor(int32_t cellHeight);
    // The character in the font, looked up once: the face gives each character one glyph.
    static const CharGlyph& GlyphOf(SheetFont& font, char32_t c);
    // Shapes a UTF-8 text in the font from the origin into utf8_, glyphs_ and clusters_,
    // each glyph where the one before it ends; gives the text's advance.
    double Shape(SheetFont& font, std::string_view text);

    // The texts of one size whose cells stand on one line. A piece is one text: where it starts
    // on the line and where its glyphs, bytes and clusters begin in the run.
    struct Piece {
        int32_t left = 0;
        std::size_t glyph = 0;
        std::size_t byte = 0;
        std::size_t cluster = 0;
    };
    struct GlyphRun {
        std::vector<Piece> pieces;
        std::string utf8;
        std::vector<cairo_glyph_t> glyphs;
        std::vector<cairo_text_cluster_t> clusters;
    };
    // The run's texts from left to right, the order a reader of the PDF meets them in.
    static GlyphRun LeftToRight(GlyphRun run);
    struct Segment {
        double fromX, fromY, toX, toY;
    };

    cairo_t* cairo_;
    int32_t dpi_;
    HeldSheetFace face_;
    double cellPerEm_ = 1;
    std::vector<SheetFont> fonts_;
    std::string utf8_;
    std::vector<cairo_glyph_t> glyphs_;
    std::vector<cairo_text_cluster_t> clusters_;
    std::map<std::pair<int32_t, int32_t>, GlyphRun> runs_;  // by the cell's bottom, then its height
    std::map<int32_t, std::vector<Segment>> strokes_;       // by pen width
    int alignment_ = AlignBottom;
    DevicePoint current_;
};

}  // namespace stumpline
