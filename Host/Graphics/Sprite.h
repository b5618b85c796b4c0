#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Host/Base/Geometry.h"
#include "Host/Graphics/Texture.h"

namespace host {

/// A drawing below assets/Art, known by its bare name. Cheap to load and to copy, and empty by default: it is only
/// turned into pixels when it is shown. Main thread only.
class Sprite {
public:
    Sprite() = default;

    /// Throws an AssetError that names a missing or broken asset.
    static Sprite Load(std::string_view name);
    /// Empty when there is no such asset.
    static Sprite TryLoad(std::string_view name);
    /// Covers the whole texture and has no name. Empty for an empty texture.
    static Sprite FromTexture(Texture texture);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The natural size, in canvas pixels.
    Vec2 Size() const;
    /// The borders that keep their size when the sprite is nine-sliced; all 0 for a plain one.
    Insets Slices() const;

    /// The same drawing in greys, to be tinted. A sprite made from a texture stays as it is.
    Sprite Greyscale() const;

    /// The whole drawing, stretched to that many pixels.
    Texture Rasterize(int width, int height) const;
    /// The same for equal drawings.
    size_t Hash() const;

    struct Data;

private:
    explicit Sprite(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

    std::shared_ptr<const Data> _data;
};

}  // namespace host
