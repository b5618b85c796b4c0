/*
 * Draws a frame's stamps through SDL's accelerated renderer, each as two textured triangles.
 * Colours and textures carry premultiplied alpha throughout, and one blend mode to match is used
 * for both textured and plain stamps. A bitmap is uploaded at its first use, with a clear rim
 * around it, and its texture is kept under the bitmap's id until the bitmap is gone or Forget is
 * called. MakeGpuPresenter returns null when there is no suitable renderer.
 */
#include <array>
#include <filesystem>
#include <unordered_map>

#include <SDL.h>

#include "Host/Base/Owned.h"
#include "Host/Base/Strings.h"
#include "Host/Graphics/Raster/Compositor.h"
#include "Host/Window/Presenter.h"

namespace host {
namespace {

using Device = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// A clear rim around each texture gives turned and scaled stamps their soft edges.
constexpr int Rim = 1;

SDL_BlendMode PremultipliedOver() {
    // The source is added as it is, because its colour already contains its alpha. SDL's usual
    // blend mode would multiply by alpha a second time and darken soft edges.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [alpha](float value) {
        return static_cast<Uint8>(PixelRect::Round(std::clamp(value, 0.0f, 1.0f) * alpha * 255));
    };
    // White at alpha 0.2 becomes 51 in all four channels; `byte(1)` is the alpha itself.
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// The part of the bitmap that the stamp's corners show.
Rect SampledArea(const Stamp& stamp) {
    // Worked out for each axis. For a source 10 pixels wide, a transformed stamp samples from -0.5
    // to 10.5, half a pixel into the rim, where it fades out. A stretched one samples from 0.5 to
    // 9.5, and one drawn at its own size from 0 to 10, pixel for pixel.
    Vec2 inset;
    for (const Axis axis : {Horizontal, Vertical}) {
        // A stretched piece keeps half a pixel from its edges, or its neighbours would bleed into it.
        inset[axis] = stamp.transform ? -0.5f : stamp.source.Size()[axis] != stamp.area.Size()[axis] ? 0.5f : 0;
    }
    return {stamp.source.Position() + inset, stamp.source.Position() + stamp.source.Size() - inset};
}

bool IsEmulated() {
    constexpr unsigned RendererName = 0x1F01;
    // The lookup needs a current GL context, so a renderer has to exist by now. No function or no
    // answer counts as software.
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* reported = getString ? getString(RendererName) : nullptr;
    const std::string name = ToLowerAscii(reported ? reported : "software");
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "software"},
                               [&](const char* word) { return name.find(word) != std::string::npos; });
}

class GpuPresenter : public Presenter {
public:
    explicit GpuPresenter(Device device) : _device(std::move(device)) {}

    PixelRect Bounds() override {
        PixelRect bounds;
        SDL_GetRendererOutputSize(_device.get(), &bounds.width, &bounds.height);
        return bounds;
    }

    void Present(std::span<const Stamp> stamps) override {
        // SDL clears the whole target whatever the clip, so the clip left by the last frame's
        // final stamp does no harm.
        SDL_RenderClear(_device.get());
        for (const Stamp& stamp : stamps) Draw(stamp);
        SDL_RenderPresent(_device.get());
        std::erase_if(_uploads, [](const auto& entry) { return entry.second.bitmap.expired(); });
    }

    void Forget() override { _uploads.clear(); }

    void SetVerticalSync(bool synced) override { SDL_RenderSetVSync(_device.get(), synced); }

private:
    struct Upload {
        // Weak, so that the cache doesn't keep a bitmap alive; Present drops the entry once the
        // bitmap has expired.
        std::weak_ptr<const Bitmap> bitmap;
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
    };

    void Draw(const Stamp& stamp) {
        const Rect sampled = SampledArea(stamp);
        const Vec2 rim{Rim, Rim};
        // Without a bitmap this is just the rim, which still keeps the divisions below from
        // dividing by zero.
        const Vec2 textureSize = (stamp.bitmap ? stamp.bitmap->Bounds().Size() : Vec2{}) + rim * 2;
        constexpr std::array<Vec2, 4> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        std::array<SDL_Vertex, 4> vertices;
        for (size_t i = 0; i < Corners.size(); ++i) {
            const Vec2 from = sampled.min + sampled.Size() * Corners[i];
            const Vec2 to =
                stamp.transform ? stamp.transform->Apply(from) : stamp.area.Position() + stamp.area.Size() * Corners[i];
            // The two lower corners may have a colour of their own, and the GPU blends between
            // them and the upper ones into a vertical gradient.
            const Color color = Corners[i].y > 0 ? stamp.bottomColor.value_or(stamp.color) : stamp.color;
            // Texture coordinates are shifted by the rim: a bitmap 10 pixels wide lies in a
            // texture of 12, from 1/12 to 11/12.
            vertices[i] = {
                {to.x, to.y}, Premultiplied(color), {(from.x + Rim) / textureSize.x, (from.y + Rim) / textureSize.y}};
        }
        constexpr std::array Triangles{0, 1, 2, 0, 2, 3};
        const SDL_Rect clip{stamp.clip.x, stamp.clip.y, stamp.clip.width, stamp.clip.height};
        SDL_RenderSetClipRect(_device.get(), &clip);
        SDL_RenderGeometry(_device.get(), stamp.bitmap ? TextureOf(stamp.bitmap) : nullptr, vertices.data(),
                           vertices.size(), Triangles.data(), Triangles.size());
    }

    SDL_Texture* TextureOf(const BitmapPtr& bitmap) {
        // An id that already has a texture is not uploaded again, so new pixels under the same id
        // would not show until Forget.
        Upload& upload = _uploads[bitmap->id];
        upload.bitmap = bitmap;
        if (upload.texture) return upload.texture.get();

        Bitmap rimmed(bitmap->Width() + 2 * Rim, bitmap->Height() + 2 * Rim);
        const PixelRect inside{Rim, Rim, bitmap->Width(), bitmap->Height()};
        Compositor(rimmed).Draw(Stamp::Aligned(bitmap, bitmap->Bounds(), inside, Color{}));
        upload.texture.reset(SDL_CreateTexture(_device.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               rimmed.Width(), rimmed.Height()));
        SDL_UpdateTexture(upload.texture.get(), nullptr, rimmed.Data(), rimmed.Stride());
        SDL_SetTextureBlendMode(upload.texture.get(), PremultipliedOver());
        SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
        return upload.texture.get();
    }

    // Declared before the textures and so destroyed after them: destroying an SDL renderer frees
    // its textures, and their owners must not free them again.
    Device _device;
    std::unordered_map<uint64_t, Upload> _uploads;
};

}  // namespace

bool MayHaveGpu() {
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
        // With an error code, a path that can't be examined counts as absent instead of throwing.
        std::error_code missing;
        return std::filesystem::exists(device, missing);
    });
}

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window, bool acceptEmulation) {
    Device device(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (!device || (!acceptEmulation && IsEmulated())) return nullptr;
    // Stamps without a bitmap blend by the renderer's own mode, not by a texture's. The call also
    // fails here, before any frame, if the renderer doesn't support this mode.
    if (SDL_SetRenderDrawBlendMode(device.get(), PremultipliedOver()) != 0) return nullptr;
    return std::make_unique<GpuPresenter>(std::move(device));
}

}  // namespace host
