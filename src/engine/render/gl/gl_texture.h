#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"

namespace Engine {
class Texture;
}

namespace Engine::Gl {

/// The multisampled framebuffer that is drawn into in place of an image.
struct StandIn {
    Name frame{Name::Kind::Framebuffer};
    Name color{Name::Kind::Renderbuffer};
};

/// A texture's image and, for a render texture, the framebuffers that draw into it.
class Image : public Listed<Image> {
public:
    /// An upload makes room within this by letting go of pictures that the screen shown does not draw, counting four
    /// bytes a pixel (one for a field) and a third more for mip levels. Going from one screen to the next would
    /// otherwise hold the pictures of both, and of the one before. What the screen shown draws stays, however much.
    static constexpr std::int64_t kBytesKept = std::int64_t{12} << 20;

    /// The texture's image with at least its mip levels from `finestLevel` on, uploaded again if it holds fewer.
    static Image& For(const Texture& texture, int finestLevel);
    /// Holds the mip levels from `finestLevel` on, or from a finer one: the coarsest to which both sides halve exactly.
    /// Each level held is the one a full set has and is sampled wherever that one is; the finer ones are left out.
    void Upload(const Texture& texture, int finestLevel = 0);
    /// Counts as a use in the frame numbered `FrameNumber()`.
    void Bind() const;

    /// On the window's thread, between frames: lets go of the images of textures that were not bound in the last
    /// `frames` frames and whose pixels can be had again. The texture is uploaded again when next drawn. Tells
    /// whether it, or an upload that made room since the last call, let any go.
    static bool ForgetUnused(int frames);
    /// What the device holds of the images of all textures.
    static std::int64_t BytesHeld();
    /// A new scene is shown from the next frame on: what the old one drew may go as soon as room is needed.
    static void SceneChanged();

    /// Binds for drawing; with `samples` above 1, a multisampled stand-in that `Resolve` averages into the image.
    void BindAsTarget(int samples);
    void Resolve() const;
    void CopyToWindow() const;

private:
    /// Lets go of the images of other textures that were bound neither in this frame nor in the last and whose pixels
    /// can be had again, the longest unused first, until `bytes` more fit within `kBytesKept` beside the rest. What the
    /// last frame drew is spared unless a scene that is gone drew it; otherwise a screen that needs more than that
    /// would paint its pictures anew in every frame.
    void MakeRoom(std::int64_t bytes) const;
    /// Whether the texture's pixels can be had again, so that the device may let its copy go.
    bool MayGo() const;
    void CreateTarget(int samples);
    void Copy(unsigned from, unsigned to) const;

    Name _texture{Name::Kind::Texture};
    const Texture* _source = nullptr;
    mutable int _lastBound = FrameNumber();
    /// The texture's mip level that the device holds as the image's first.
    int _firstLevel = 0;
    /// Of the first level held.
    Vec2i _size{};
    std::int64_t _bytes = 0;
    bool _needsDepth = false;
    int _samples = 0;
    std::optional<Name> _frame;
    std::optional<Name> _depth;
    std::optional<StandIn> _standIn;
};

} // namespace Engine::Gl
