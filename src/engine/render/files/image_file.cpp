/*
 * Turns the bytes of SVG and PNG files into sprites, and a texture into a PNG file. Both readers
 * decode through SDL into an RGBA surface, then copy it into the texture's order: bottom row
 * first, colours multiplied by their alpha. A PNG is decoded at once; an SVG's texture gets a
 * function that draws it, while its size and borders come from the text of its root element.
 */
#include "engine/render/files/image_file.h"

#include <SDL_image.h>

#include <sstream>

namespace Engine {
namespace {

/// Vector pictures up to this size are drawn twice as fine, since icons are often shown larger than they were made.
constexpr float kSmallPicture = 256;
constexpr float kLargestPicture = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(const std::string& bytes) {
    // The stream reads straight from `bytes` without copying them, so they must outlive it.
    if (bytes.empty()) throw ContentError("the picture's file is empty");
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes over `loaded`, which is null after a failed load; a failed conversion ends in the same
// error.
Surface AsRgba(SDL_Surface* loaded) {
    Surface image(loaded, SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) throw ContentError(std::string("the picture cannot be read: ") + SDL_GetError());
    return image;
}

/// The top left `size` of the image, which rounding may have made a pixel larger or smaller than that.
std::vector<std::uint8_t> TexturePixels(const Surface& image, Vec2i size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    const Vec2i shared = glm::min(size, Vec2i(image->w, image->h));
    for (std::ptrdiff_t row = 0; row < shared.y; ++row) {
        const auto* from = static_cast<const std::uint8_t*>(image->pixels) + row * image->pitch;
        // The top row goes last: of 3 rows, row 0 lands in row 2.
        std::uint8_t* to = pixels.data() + (size.y - 1 - row) * size.x * 4;
        for (int x = 0; x < shared.x; ++x, from += 4, to += 4) {
            // Rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. The
            // device's blending expects colours multiplied beforehand.
            for (int i = 0; i < 3; ++i) to[i] = static_cast<std::uint8_t>((from[i] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return pixels;
}

/// The first four numbers of an attribute of the root element; zeros for those it lacks.
Vec4 RootNumbers(const std::string& svg, const std::string& attribute) {
    const std::size_t root = svg.find("<svg");
    if (root == std::string::npos) throw ContentError("not an SVG file");
    std::string tag = svg.substr(root, svg.find('>', root) - root);
    std::ranges::replace_if(
        tag, [](char letter) { return letter == '\n' || letter == '\t' || letter == ','; }, ' ');

    // The space in front keeps `width` from matching inside `stroke-width`; line breaks and tabs
    // were turned into spaces for its sake.
    const std::string key = " " + attribute + "=";
    const std::size_t start = tag.find(key);
    Vec4 numbers(0);
    if (start == std::string::npos) return numbers;
    std::istringstream text(tag.substr(start + key.size()));
    // Skips the opening quote and reads up to the first thing that is no number; what was not
    // reached stays zero.
    text.ignore() >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    return numbers;
}

// The stated width and height count when both are above zero; otherwise a `viewBox` of `0 0 24 16`
// gives 24 by 16.
Vec2 SvgSize(const std::string& svg) {
    const Vec2 stated(RootNumbers(svg, "width").x, RootNumbers(svg, "height").x);
    const Vec4 viewBox = RootNumbers(svg, "viewBox");
    const Vec2 size = stated.x > 0 && stated.y > 0 ? stated : Vec2(viewBox.z, viewBox.w);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestPicture) {
        throw ContentError("the picture needs a width and a height from 1 to 4096");
    }
    return size;
}

} // namespace

Shared<Sprite> ReadSvg(const std::string& bytes) {
    const Vec2 size = SvgSize(bytes);
    if (bytes.find("</svg>") == std::string::npos) throw ContentError("the SVG file is cut short");
    // A 24 by 24 icon gets 48 by 48 pixels, while its sprite keeps the size 24; 300 by 200 stays
    // as it is.
    const Vec2i pixels(size * (std::max(size.x, size.y) <= kSmallPicture ? 2.0f : 1.0f));
    // Holds its own copy of the bytes, as it may run after the caller's are gone.
    const auto texture = std::make_shared<Texture>(pixels, [bytes, pixels] {
        return TexturePixels(AsRgba(IMG_LoadSizedSVG_RW(Open(bytes).get(), pixels.x, pixels.y)), pixels);
    });
    return std::make_shared<Sprite>(texture, size, RootNumbers(bytes, "data-border"));
}

Shared<Sprite> ReadPng(const std::string& bytes) {
    const Surface image = AsRgba(IMG_LoadPNG_RW(Open(bytes).get()));
    const Vec2i size(image->w, image->h);
    return std::make_shared<Sprite>(std::make_shared<Texture>(size, Texture::Format::Rgba, TexturePixels(image, size)));
}

void WritePng(const Texture& image, const std::string& file) {
    const Vec2i size = image.Size();
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    if (!surface) throw std::runtime_error(file + ": " + SDL_GetError());
    // Texture rows start at the bottom and have no padding, so `from` runs straight on while the
    // surface is filled from its last row up.
    const std::uint8_t* from = image.Pixels().data();
    for (std::ptrdiff_t row = size.y - 1; row >= 0; --row) {
        auto* to = static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch;
        for (int x = 0; x < size.x; ++x, from += 4, to += 3) std::copy_n(from, 3, to);
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw std::runtime_error(file + ": " + SDL_GetError());
}

} // namespace Engine
