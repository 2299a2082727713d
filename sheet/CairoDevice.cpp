#include <stumpline/CairoDevice.h>

#include <algorithm>
#include <string>

#include <stumpline/CodePage.h>
#include "Numbers.h"

namespace stumpline {

namespace {

// Hinted lightly, as the sheet's pixels always were: the face has no set-up of the machine's.
void UseSheetFace(cairo_t* cairo, cairo_font_face_t* face)
{
    cairo_set_font_face(cairo, face);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
}

}  // namespace

CairoDevice::CairoDevice(cairo_t* cairo, int32_t dpi) : cairo_(cairo), dpi_(dpi)
{
    // GDI's positive height is the cell (ascent plus descent), not the em: the em is scaled to fit.
    cairo_save(cairo_);
    UseSheetFace(cairo_, face_.Get());
    cairo_set_font_size(cairo_, 1000);
    cairo_font_extents_t unit;
    cairo_font_extents(cairo_, &unit);
    cairo_restore(cairo_);
    const double cellPerEm = (unit.ascent + unit.descent) / 1000;
    if (cellPerEm > 0) cellPerEm_ = cellPerEm;
}

CairoDevice::~CairoDevice()
{
    Flush();
}

void CairoDevice::LineTo(int32_t x, int32_t y, int32_t penWidth)
{
    // Pen width 0 is one device unit whatever the resolution; an odd width is centred on the
    // middle of the pixel row or column, as a printer paints it.
    const int32_t width = penWidth < 1 ? 1 : penWidth;
    const double centre = width % 2 == 1 ? 0.5 : 0.0;
    const double alongX = x == current_.x ? centre : 0;
    const double alongY = y == current_.y ? centre : 0;
    strokes_[width].push_back({current_.x + alongX, current_.y + alongY, x + alongX, y + alongY});
    current_ = {x, y};
}

CairoDevice::SheetFont& CairoDevice::FontFor(int32_t cellHeight)
{
    for (SheetFont& font : fonts_)
        if (font.cellHeight == cellHeight) return font;
    // The context scales the font for its transform and its surface's font options.
    cairo_save(cairo_);
    UseSheetFace(cairo_, face_.Get());
    cairo_set_font_size(cairo_, cellHeight / cellPerEm_);
    SheetFont font;
    font.cellHeight = cellHeight;
    font.font.reset(cairo_scaled_font_reference(cairo_get_scaled_font(cairo_)));
    cairo_restore(cairo_);
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(font.font.get(), &extents);
    font.descent = extents.descent;
    fonts_.push_back(std::move(font));
    return fonts_.back();
}

const CairoDevice::CharGlyph& CairoDevice::GlyphOf(SheetFont& font, char32_t c)
{
    const int byte = Cp1252Byte(c);
    CharGlyph& glyph = byte >= 0 ? font.chars[static_cast<std::size_t>(byte)] : font.otherChars[c];
    if (glyph.known) return glyph;
    glyph.known = true;
    AppendUtf8(glyph.utf8, c);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(font.font.get(), 0, 0, glyph.utf8.data(), static_cast<int>(glyph.utf8.size()),
                                     &glyphs, &count, nullptr, nullptr, nullptr);
    if (count == 1) {
        glyph.index = glyphs[0].index;
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font.font.get(), glyphs, 1, &extents);
        glyph.advance = extents.x_advance;
    }
    cairo_glyph_free(glyphs);
    return glyph;
}

double CairoDevice::Shape(SheetFont& font, std::string_view text)
{
    utf8_.clear();
    glyphs_.clear();
    clusters_.clear();
    double x = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = CharacterAt(text, at);
        at += c.bytes;
        const CharGlyph& glyph = GlyphOf(font, c.code);
        glyphs_.push_back({glyph.index, x, 0});
        clusters_.push_back({static_cast<int>(glyph.utf8.size()), 1});
        utf8_ += glyph.utf8;
        x += glyph.advance;
    }
    return x;
}

void CairoDevice::Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight)
{
    SheetFont& font = FontFor(cellHeight);
    const int32_t width = RoundHalfEven(Shape(font, text));

    const DevicePoint start = TextStart(alignment_, x, y, width, current_);
    const int32_t left = start.x;
    const int32_t bottom = start.y;
    if (glyphs_.empty()) return;
    GlyphRun& run = runs_[{bottom, cellHeight}];
    run.pieces.push_back({left, run.glyphs.size(), run.utf8.size(), run.clusters.size()});
    for (cairo_glyph_t glyph : glyphs_) {
        glyph.x += left;
        glyph.y += bottom - font.descent;
        run.glyphs.push_back(glyph);
    }
    run.utf8 += utf8_;
    run.clusters.insert(run.clusters.end(), clusters_.begin(), clusters_.end());
}

int32_t CairoDevice::TextWidth(std::string_view text, int32_t cellHeight)
{
    return RoundHalfEven(Shape(FontFor(cellHeight), text));
}

CairoDevice::GlyphRun CairoDevice::LeftToRight(GlyphRun run)
{
    const auto byLeft = [](const Piece& a, const Piece& b) { return a.left < b.left; };
    if (std::is_sorted(run.pieces.begin(), run.pieces.end(), byLeft)) return run;
    // Each piece ends where the next one begins.
    std::vector<Piece> ends(run.pieces.begin() + 1, run.pieces.end());
    ends.push_back({0, run.glyphs.size(), run.utf8.size(), run.clusters.size()});
    std::vector<std::size_t> order(run.pieces.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&run](std::size_t a, std::size_t b) { return run.pieces[a].left < run.pieces[b].left; });
    GlyphRun sorted;
    for (std::size_t k : order) {
        const Piece& from = run.pieces[k];
        const Piece& to = ends[k];
        sorted.pieces.push_back({from.left, sorted.glyphs.size(), sorted.utf8.size(), sorted.clusters.size()});
        sorted.glyphs.insert(sorted.glyphs.end(), run.glyphs.begin() + from.glyph, run.glyphs.begin() + to.glyph);
        sorted.utf8.append(run.utf8, from.byte, to.byte - from.byte);
        sorted.clusters.insert(sorted.clusters.end(), run.clusters.begin() + from.cluster,
                               run.clusters.begin() + to.cluster);
    }
    return sorted;
}

void CairoDevice::Flush()
{
    if (strokes_.empty() && runs_.empty()) return;
    cairo_save(cairo_);
    cairo_set_source_rgb(cairo_, 0, 0, 0);
    for (const auto& [width, segments] : strokes_) {
        cairo_set_line_width(cairo_, width);
        // Wide pens end round; the thinnest stops short of its end point, which GDI does not paint.
        cairo_set_line_cap(cairo_, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        for (const Segment& segment : segments) {
            cairo_move_to(cairo_, segment.fromX, segment.fromY);
            cairo_line_to(cairo_, segment.toX, segment.toY);
        }
        cairo_stroke(cairo_);
    }
    for (auto& [key, texts] : runs_) {
        const GlyphRun run = LeftToRight(std::move(texts));
        cairo_set_scaled_font(cairo_, FontFor(key.second).font.get());
        cairo_show_text_glyphs(cairo_, run.utf8.data(), static_cast<int>(run.utf8.size()), run.glyphs.data(),
                               static_cast<int>(run.glyphs.size()), run.clusters.data(),
                               static_cast<int>(run.clusters.size()), cairo_text_cluster_flags_t{});
    }
    cairo_restore(cairo_);
    strokes_.clear();
    runs_.clear();
}

void CairoDevice::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey)
{
    if (right <= left || bottom <= top) return;
    Flush();
    cairo_save(cairo_);
    const double level = grey / 255.0;
    cairo_set_source_rgb(cairo_, level, level, level);
    cairo_rectangle(cairo_, left, top, right - left, bottom - top);
    cairo_fill(cairo_);
    cairo_restore(cairo_);
}

void CairoDevice::Polyline(std::span<const DevicePoint> points, int32_t penWidth, int32_t grey)
{
    if (points.size() < 2) return;
    Flush();
    cairo_save(cairo_);
    const double level = grey / 255.0;
    cairo_set_source_rgb(cairo_, level, level, level);
    cairo_set_line_width(cairo_, penWidth < 1 ? 1 : penWidth);
    cairo_set_line_cap(cairo_, penWidth > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cairo_, points[0].x, points[0].y);
    for (std::size_t k = 1; k < points.size(); ++k) cairo_line_to(cairo_, points[k].x, points[k].y);
    cairo_stroke(cairo_);
    cairo_restore(cairo_);
}

}  // namespace stumpline
