#include <SDL_image.h>

#include "Host/Graphics/Raster/Cairo.h"
#include "Host/Graphics/Texture.h"

namespace host {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_RWclose>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8";

struct Dimensions {
    int64_t width = 0;
    int64_t height = 0;
};

/// The library's own set-up isn't safe to run on two threads at once.
void PrepareCodecs() {
    static const int prepared = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    static_cast<void>(prepared);
}

int64_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    int64_t value = 0;
    if (at + count > bytes.size()) return value;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

Dimensions PngDimensions(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
    return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

Dimensions JpegDimensions(std::string_view bytes) {
    size_t at = JpegSignature.size();
    while (BigEndian(bytes, at, 1) == 0xff) {
        const int64_t marker = BigEndian(bytes, at + 1, 1);
        if (marker == 0xff) {
            ++at;
        } else if (marker >= 0xc0 && marker <= 0xc2) {
            // The decoder would pad a file that was cut short with grey.
            if (bytes.find("\xff\xd9", at) == std::string_view::npos) break;
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        } else if (marker == 0xc4 || marker >= 0xdb) {
            at += 2 + static_cast<size_t>(BigEndian(bytes, at + 2, 2));
        } else {
            break;
        }
    }
    return {};
}

bool IsAcceptable(Dimensions size) {
    return size.width > 0 && size.height > 0 && size.width <= Texture::MaxSide && size.height <= Texture::MaxSide &&
           size.width * size.height <= Texture::MaxPixels;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Texture Texture::Decode(std::string_view bytes) {
    // The size is checked before decoding, since a few bytes can ask for gigabytes.
    const bool png = bytes.starts_with(PngSignature);
    if (!png && !bytes.starts_with(JpegSignature)) return {};
    if (bytes.size() > SDL_MAX_SINT32 || !IsAcceptable(png ? PngDimensions(bytes) : JpegDimensions(bytes))) return {};

    PrepareCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface) return {};

    Bitmap bitmap(surface->w, surface->h);
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.Data(), bitmap.Stride());
    return Texture(std::move(bitmap));
}

std::string Texture::EncodePng() const {
    std::string bytes;
    const auto append = [](void* text, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (_pixels) cairo_surface_write_to_png_stream(CairoSurface(*_pixels).get(), append, &bytes);
    return bytes;
}

std::string Texture::EncodeJpeg(int quality) const {
    if (!_pixels) return {};
    // The format knows no transparency, so the picture is laid on white.
    Bitmap flat = *_pixels;
    const auto pen = CairoPen(flat);
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    cairo_paint(pen.get());

    PrepareCodecs();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(flat.Data(), Width(), Height(), 32, flat.Stride(), SDL_PIXELFORMAT_RGB888));
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.hidden.unknown.data1 = &bytes;
    return IMG_SaveJPG_RW(surface.get(), &stream, 0, quality) == 0 ? bytes : std::string();
}

}  // namespace host
