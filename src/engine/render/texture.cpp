/*
 * Holds an image's bytes, which are either given at the start or painted on demand. Painted pixels
 * can be dropped and made again, so they cannot be edited; `SetPixels` works only on stored ones.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Texture::Texture(Vec2i size, Format format, std::vector<std::uint8_t> pixels)
    : _size(size), _format(format), _pixels(std::move(pixels)) {
    if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("a texture needs at least one pixel");
    if (_pixels.empty()) _pixels.resize(Bytes(size));
    if (_pixels.size() != Bytes(size)) throw std::invalid_argument("the pixels do not match the texture's size");
}

// A reference from here to painted pixels loses its contents at the next `DropPixels`.
const std::vector<std::uint8_t>& Texture::Pixels() const {
    if (_paint && _pixels.empty()) _pixels = _paint();
    return _pixels;
}

void Texture::DropPixels() const {
    // Assigning a new vector gives the memory back, where `clear` would keep the capacity.
    if (_paint) _pixels = std::vector<std::uint8_t>();
}

void Texture::SetPixels(Vec2i corner, Vec2i size, std::span<const std::uint8_t> block) {
    const Vec2i end = corner + size;
    // Negative sizes must be refused before `Bytes` turns them into huge unsigned numbers.
    const bool inside = std::min({corner.x, corner.y, size.x, size.y}) >= 0 && end.x <= _size.x && end.y <= _size.y;
    if (!inside || _paint || _pixels.empty() || block.size() != Bytes(size)) {
        throw std::invalid_argument("the block does not fit the texture");
    }
    for (int row = 0; row < size.y; ++row) {
        // Whole rows below, then pixels to the left: in an RGBA texture 4 wide, corner (1, 2)
        // starts at 32 + 4 = byte 36.
        const std::size_t start = Bytes({_size.x, corner.y + row}) + Bytes({corner.x, 1});
        std::ranges::copy(block.subspan(Bytes({size.x, row}), Bytes({size.x, 1})), _pixels.data() + start);
    }
    gpu.stale = true;
}

std::size_t Texture::Bytes(Vec2i size) const {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * (_format == Format::Field ? 1 : 4);
}

} // namespace Engine
