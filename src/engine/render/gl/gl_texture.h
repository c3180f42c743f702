#pragma once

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
class Image {
public:
    Image();
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    void Upload(const Texture& texture);
    /// Counts as a use in the frame numbered `Frame()`.
    void Bind() const;

    /// The number of the frame being drawn, which `ForgetUnused` compares with when each image was last bound.
    static int& Frame();
    /// On the window's thread, between frames: lets go of the images of textures that were not bound in the last
    /// `frames` frames and whose pixels can be had again. The texture is uploaded again when next drawn. Tells
    /// whether it let any go.
    static bool ForgetUnused(int frames);

    /// Binds for drawing; with `samples` above 1, a multisampled stand-in that `Resolve` averages into the image.
    void BindAsTarget(int samples);
    void Resolve() const;
    void CopyToWindow() const;

private:
    void CreateTarget(int samples);
    void Copy(unsigned from, unsigned to) const;

    Name _texture{Name::Kind::Texture};
    const Texture* _source = nullptr;
    mutable int _lastBound = 0;
    Vec2i _size{};
    bool _needsDepth = false;
    int _samples = 0;
    std::optional<Name> _frame;
    std::optional<Name> _depth;
    std::optional<StandIn> _standIn;
};

} // namespace Engine::Gl
