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
    void Upload(const Texture& texture);
    void Bind() const;

    /// Binds for drawing; with `samples` above 1, a multisampled stand-in that `Resolve` averages into the image.
    void BindAsTarget(int samples);
    void Resolve() const;
    void CopyToWindow() const;

private:
    void CreateTarget(int samples);
    void Copy(unsigned from, unsigned to) const;

    Name _texture{Name::Kind::Texture};
    Vec2i _size{};
    bool _needsDepth = false;
    int _samples = 0;
    std::optional<Name> _frame;
    std::optional<Name> _depth;
    std::optional<StandIn> _standIn;
};

} // namespace Engine::Gl
