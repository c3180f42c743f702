#pragma once

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace Engine {

/// A picture: an `.svg` or `.png` file, or any texture. It fills its texture, from uv (0, 0) to (1, 1).
class Sprite : public Asset {
public:
    explicit Sprite(const Shared<Texture>& texture) : Sprite(texture, texture->Size(), {}) {}
    Sprite(Shared<Texture> texture, Vec2 size, Vec4 border)
        : _texture(std::move(texture)), _size(size), _border(border) {}

    const Shared<Texture>& GetTexture() const { return _texture; }
    /// In the file's own units, however many pixels the texture has.
    Vec2 Size() const { return _size; }
    /// The left, bottom, right and top margins that keep their size when the picture is sliced, in the same units.
    /// An SVG gives them on its root: `data-border="24 32 24 24"`.
    Vec4 Border() const { return _border; }

private:
    Shared<Texture> _texture;
    Vec2 _size;
    Vec4 _border;
};

} // namespace Engine
