#pragma once

#include <functional>

#include "engine/render/flat_layer.h"
#include "engine/render/painter.h"
#include "engine/render/passes/draw_list.h"

namespace Engine {

class Renderer;

/// Where an image goes: a texture, or without one the window.
struct Target {
    Shared<RenderTexture> texture;
    Vec2i size;
    int samples = 1;

    void Bind() const;
};

/// Replaces `texture` unless it already has that size.
const Shared<RenderTexture>& Resized(Shared<RenderTexture>& texture, Vec2i size);

/// Draws one camera's image: contact shadows, command buffers, opaque things, the sky, transparent things with the
/// camera's flat layers among them, and last the camera's image effect.
class CameraPass {
public:
    /// `meanwhile` runs once the scene is handed over, while the rasteriser fills it in, before the image effect
    /// that has to wait for its pixels.
    void Draw(Camera& camera, const Target& target, std::function<void()> meanwhile = {});

private:
    void Cull(Camera& camera);
    void Collect(const Camera& camera);
    void DrawScene(const Camera& camera, const Target& target);
    void DrawSky();
    void DrawLayers(const Camera& camera);

    std::vector<Ref<Renderer>> _visible;
    DrawList _list;
    Painter _painter;
    Shared<RenderTexture> _beforeEffect;
    Shared<Material> _sky;
};

} // namespace Engine
