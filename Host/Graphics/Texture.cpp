#include "Host/Graphics/Texture.h"

#include <librsvg/rsvg.h>

#include "Host/Base/Files.h"
#include "Host/Graphics/Raster/Cairo.h"
#include "Host/Graphics/Raster/Hash.h"

namespace host {
namespace {

Bitmap BlankOfSize(int width, int height) {
    if (width > Texture::MaxSide || height > Texture::MaxSide || int64_t{width} * height > Texture::MaxPixels) {
        throw std::runtime_error("the picture is too large");
    }
    return {width, height};
}

[[noreturn]] void FailSvg(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(std::string("broken drawing: ") + (error ? error->message : "unknown cause"));
}

}  // namespace

Texture::Texture(Bitmap pixels) {
    const std::string_view bytes(reinterpret_cast<const char*>(pixels.Data()), pixels.ByteCount());
    pixels.id = Hash::Of(std::hash<std::string_view>{}(bytes), pixels.Width());
    _pixels = std::make_shared<const Bitmap>(std::move(pixels));
}

Texture Texture::FromSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!drawing) FailSvg(error);

    Bitmap bitmap = BlankOfSize(width, height);
    const Vec2 size = bitmap.Bounds().Size();
    RsvgRectangle natural{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &natural.width, &natural.height) ||
        natural.width <= 0 || natural.height <= 0) {
        natural = {0, 0, size.x, size.y};
    }
    const auto pen = CairoPen(bitmap);
    cairo_scale(pen.get(), size.x / natural.width, size.y / natural.height);
    if (!rsvg_handle_render_document(drawing.get(), pen.get(), &natural, &error)) FailSvg(error);
    return Texture(std::move(bitmap));
}

Texture Texture::FromSvgFile(const std::filesystem::path& file, int width, int height) {
    const std::optional<std::string> svg = ReadFile(file);
    if (!svg) throw std::runtime_error("can't read " + file.string());
    return FromSvg(*svg, width, height);
}

int Texture::Width() const {
    return _pixels ? _pixels->Width() : 0;
}

int Texture::Height() const {
    return _pixels ? _pixels->Height() : 0;
}

Vec2 Texture::Size() const {
    return _pixels ? _pixels->Bounds().Size() : Vec2{};
}

Color Texture::Pixel(int x, int y) const {
    return _pixels && _pixels->Bounds().Covers({x, y, 1, 1}) ? _pixels->ColorAt(x, y) : Color{0, 0, 0, 0};
}

Texture Texture::Resized(int width, int height) const {
    if (!_pixels || (width == Width() && height == Height())) return *this;
    Bitmap bitmap = BlankOfSize(width, height);
    const auto pen = CairoPen(bitmap);
    cairo_scale(pen.get(), bitmap.Width() / double{Size().x}, bitmap.Height() / double{Size().y});
    cairo_set_source_surface(pen.get(), CairoSurface(*_pixels).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
    cairo_paint(pen.get());
    return Texture(std::move(bitmap));
}

}  // namespace host
