/*
 * Keeps the device's copies of textures within a memory budget and lets them serve as render
 * targets. For finds or uploads a copy; Upload first makes room by letting go of idle images, then
 * sends the pixels with mip levels made on the CPU. Bind stamps the frame number, and that stamp
 * decides what is idle. To draw into an image, BindAsTarget comes first, then Resolve, which
 * carries multisampled colour into the texture before it is sampled or copied to the window.
 */
#include "engine/render/gl/gl_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace Engine::Gl {
namespace {

struct Layout {
    GLint stored;
    GLenum channels;
    GLenum type;
};

Layout LayoutOf(Texture::Format format) {
    if (format == Texture::Format::Field) return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    if (format == Texture::Format::HalfFloat) return {GL_RG16F, GL_RG, GL_HALF_FLOAT};
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Vec2i size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

/// The two pixels along one side of an image that a pixel of its next mip level lies between.
struct Between {
    static constexpr int kWhole = 256;

    Between(int index, int smallSide, int side) {
        // Going from 5 pixels to 2, index 0 lies at 0.5 * 5 / 2 - 0.5 = 0.75: pixels 0 and 1,
        // weight 192 of 256. With a side of 1 both are pixel 0.
        const float place =
            (static_cast<float>(index) + 0.5f) * static_cast<float>(side) / static_cast<float>(smallSide) - 0.5f;
        first = static_cast<int>(place);
        second = std::min<std::ptrdiff_t>(first + 1, side - 1);
        weight = static_cast<int>((place - static_cast<float>(first)) * kWhole);
    }
    int Mix(int a, int b) const { return a * (kWhole - weight) + b * weight; }

    std::ptrdiff_t first, second;
    int weight;
};

std::vector<std::uint8_t> Shrunk(const std::uint8_t* pixels, Vec2i size, Vec2i smallSize) {
    // Two Mix steps scale by 256 each. The largest sum, 255 * 65536, fits an int, and adding half
    // the divisor rounds to nearest.
    constexpr int kDivisor = Between::kWhole * Between::kWhole;
    std::vector<std::uint8_t> small(static_cast<std::size_t>(smallSize.x) * smallSize.y * 4);
    std::uint8_t* to = small.data();
    for (int y = 0; y < smallSize.y; ++y) {
        const Between rows(y, smallSize.y, size.y);
        const std::uint8_t *lower = pixels + rows.first * size.x * 4, *upper = pixels + rows.second * size.x * 4;
        for (int x = 0; x < smallSize.x; ++x) {
            const Between columns(x, smallSize.x, size.x);
            for (int channel = 0; channel < 4; ++channel) {
                const std::ptrdiff_t left = columns.first * 4 + channel, right = columns.second * 4 + channel;
                const int sum =
                    rows.Mix(columns.Mix(lower[left], lower[right]), columns.Mix(upper[left], upper[right]));
                *to++ = static_cast<std::uint8_t>((sum + kDivisor / 2) / kDivisor);
            }
        }
    }
    return small;
}

/// Each level is shrunk from the one before, and those from `first` on are uploaded, `first` as the device's level 0.
/// Not glGenerateMipmap: for that a software rasteriser compiles shaders of its own, which holds up the first frame.
void UploadMipLevels(const std::uint8_t* pixels, Vec2i size, int first) {
    std::vector<std::uint8_t> small;
    for (int level = 0;; ++level) {
        if (level >= first) {
            glTexImage2D(GL_TEXTURE_2D, level - first, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        }
        // The chain runs down to 1 x 1, as a mipmapped texture needs all its levels to be
        // complete; a 5 x 1 image goes on to 2 x 1.
        if (size == Vec2i(1)) return;
        const Vec2i smallSize = glm::max(size / 2, 1);
        small = Shrunk(pixels, size, smallSize);
        pixels = small.data();
        size = smallSize;
    }
}

/// A level below which both sides halve exactly has them at 1 / 2^level of the image's, so that a sampler finds the
/// same level, and the same texels in it, as in the whole set.
int FirstLevelHeld(Vec2i size, int finest) {
    // For 12 x 8 and finest 3 this gives 2: 3 x 2 is reached exactly, but 3 cannot be halved
    // again.
    int level = 0;
    while (level < finest && size.x % (2 << level) == 0 && size.y % (2 << level) == 0) ++level;
    return level;
}

/// The first frame of the scene shown.
int sceneStart = 0;
/// Whether an upload let an image go since `ForgetUnused` last told.
bool madeRoom = false;

std::int64_t BytesOf(Vec2i size, Texture::Format format, bool mipLevels) {
    const int pixel = format == Texture::Format::Field ? 1 : 4;
    // Widened before multiplying, so large sides do not overflow. The further levels add 1/4 +
    // 1/16 and so on, close to a third.
    const std::int64_t bytes = std::int64_t{size.x} * size.y * pixel;
    return mipLevels ? bytes + bytes / 3 : bytes;
}

} // namespace

bool Image::ForgetUnused(int frames) {
    // Gathered first and let go after, as an image that goes leaves the list being walked.
    std::vector<const Texture*> unused;
    for (const Image* image : All()) {
        const bool idle = FrameNumber() - image->_lastBound >= frames;
        if (idle && image->MayGo()) unused.push_back(image->_source);
    }
    for (const Texture* texture : unused) texture->gpu.Forget();
    return std::exchange(madeRoom, false) || !unused.empty();
}

std::int64_t Image::BytesHeld() {
    std::int64_t held = 0;
    for (const Image* image : All()) held += image->_bytes;
    return held;
}

bool Image::MayGo() const {
    return _source && _source->CanUploadAgain();
}

void Image::SceneChanged() {
    sceneStart = FrameNumber();
}

void Image::MakeRoom(std::int64_t bytes) const {
    // The new pixels replace this image's own, so its present bytes do not count.
    std::int64_t held = BytesHeld() - _bytes;
    if (held + bytes <= kBytesKept) return;
    std::vector<const Image*> candidates;
    for (const Image* image : All()) {
        // In frame 10 of a scene begun at 4, images bound in frame 9 or 10 stay. If the scene
        // began at 10, those last bound in 9 may go as well.
        const bool idle = image->_lastBound < std::max(FrameNumber() - 1, sceneStart);
        if (idle && image != this && image->MayGo()) candidates.push_back(image);
    }
    std::ranges::stable_sort(candidates, {}, &Image::_lastBound);
    std::vector<const Texture*> forgotten;
    for (const Image* image : candidates) {
        // The longest unused go first, and no more than needed. If all of them are not enough, the
        // upload goes ahead over the budget.
        if (held + bytes <= kBytesKept) break;
        held -= image->_bytes;
        forgotten.push_back(image->_source);
    }
    for (const Texture* texture : forgotten) texture->gpu.Forget();
    madeRoom = madeRoom || !forgotten.empty();
}

Image& Image::For(const Texture& texture, int finestLevel) {
    Image& image = CopyOf<Image>(texture, finestLevel);
    // A finer copy than asked for will do; one that starts too coarse is marked stale and uploaded
    // anew.
    if (image._firstLevel <= finestLevel) return image;
    texture.gpu.stale = true;
    return CopyOf<Image>(texture, finestLevel);
}

void Image::Upload(const Texture& texture, int finestLevel) {
    _source = &texture;
    _needsDepth = texture.GetFormat() == Texture::Format::Rgba;
    const bool hasPixels = !texture.Pixels().empty();
    const bool mipLevels = hasPixels && texture.GetFormat() == Texture::Format::Rgba;
    _firstLevel = mipLevels ? FirstLevelHeld(texture.Size(), finestLevel) : 0;
    _size = texture.Size() / (1 << _firstLevel);
    const Layout layout = LayoutOf(texture.GetFormat());
    const std::int64_t bytes = BytesOf(_size, texture.GetFormat(), mipLevels);
    // Must come before _bytes changes, since MakeRoom takes the old value off.
    MakeRoom(bytes);
    _bytes = bytes;

    Bind();
    // Set first, so that the device sets aside room for the mip levels only where there will be some.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // Rows are packed tightly: with the default of 4, a row of 5 one-byte pixels would be read as
    // 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (mipLevels) {
        UploadMipLevels(texture.Pixels().data(), texture.Size(), _firstLevel);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, _size.x, _size.y, 0, layout.channels, layout.type,
                     hasPixels ? texture.Pixels().data() : nullptr);
    }
    texture.DropPixels();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Image::Bind() const {
    _lastBound = FrameNumber();
    glBindTexture(GL_TEXTURE_2D, _texture);
}

void Image::BindAsTarget(int samples) {
    if (samples != _samples) CreateTarget(samples);
    glBindFramebuffer(GL_FRAMEBUFFER, _standIn ? _standIn->frame : _frame.value());
}

void Image::Resolve() const {
    if (_standIn) Copy(_standIn->frame, _frame.value());
}

void Image::CopyToWindow() const {
    // Needs an earlier BindAsTarget, which makes _frame.
    Copy(_frame.value(), 0);
}

void Image::CreateTarget(int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.emplace(Name::Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    _standIn.reset();
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _standIn.emplace().frame);
        Attach(GL_COLOR_ATTACHMENT0, _standIn->color, GL_RGBA8, _size, samples);
    }
    if (_needsDepth) {
        // Joins whichever framebuffer was bound last, that of _standIn if there is one, and has
        // the same sample count as its colour.
        Attach(GL_DEPTH_ATTACHMENT, _depth.emplace(Name::Kind::Renderbuffer), GL_DEPTH_COMPONENT24, _size, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics device cannot draw into a render texture");
    }
    // Noted last, so that a target that failed is tried again on the next call.
    _samples = samples;
}

void Image::Copy(unsigned from, unsigned to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // A multisampled blit needs equal rectangles on both sides. Both framebuffer bindings stay
    // changed afterwards.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace Engine::Gl
