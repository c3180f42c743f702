#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/gpu_copy.h"

namespace Engine {

/// An image for shaders to sample. Rows run from the bottom up, so uv (0, 0) is the first pixel.
class Texture {
public:
    enum class Format {
        Rgba,      ///< Four bytes a pixel, alpha premultiplied.
        Field,     ///< One byte a pixel.
        HalfFloat, ///< Two 16-bit floats a pixel; only for render textures.
    };

    /// Without `pixels` it starts as zeros.
    Texture(Vec2i size, Format format, std::vector<std::uint8_t> pixels = {});
    /// An RGBA texture that calls `paint` whenever its pixels are needed, and so costs nothing until it is shown.
    Texture(Vec2i size, std::function<std::vector<std::uint8_t>()> paint)
        : _size(size), _format(Format::Rgba), _paint(std::move(paint)) {}
    virtual ~Texture() = default;

    Vec2i Size() const { return _size; }
    Format GetFormat() const { return _format; }
    /// Empty for a render texture, whose image only the device has.
    const std::vector<std::uint8_t>& Pixels() const;
    /// Frees the pixels if they can be painted again.
    void DropPixels() const;
    /// Whether the pixels can be had again after the device let its copy go: false for a render texture.
    bool CanUploadAgain() const { return _paint || !_pixels.empty(); }

    /// Replaces a block of pixels, given as tightly packed rows. Throws if it does not lie inside the texture.
    void SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> block);

    mutable GpuCopy gpu;

protected:
    struct DrawnByDevice {};
    Texture(Vec2i size, Format format, DrawnByDevice /*tag*/) : _size(glm::max(size, 1)), _format(format) {}

private:
    std::size_t Bytes(Vec2i size) const;

    Vec2i _size;
    Format _format;
    std::function<std::vector<std::uint8_t>()> _paint;
    mutable std::vector<std::uint8_t> _pixels;
};

/// A texture that a camera draws into, with no mip levels, and a 24-bit depth buffer when it is `Rgba`.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vec2i size, Format format = Format::Rgba) : Texture(size, format, DrawnByDevice{}) {}
};

} // namespace Engine
