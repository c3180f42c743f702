#pragma once

#include "engine/render/texture.h"
#include "platform/window.h"
#include "support/stage.h"

namespace Testing {

/// A stage that can be drawn, in a window that needs no display: for tests that read real pixels.
class DrawnStage : public Stage {
public:
    explicit DrawnStage(Engine::Vec2i size = {200, 200});
    ~DrawnStage();

    /// Runs one frame and draws it. Returns the number of draw calls.
    int Draw();
    /// Of the last drawing, counted from the bottom left.
    Engine::Color Pixel(int x, int y) const;
    /// Of any picture of the screen, counted the same way.
    static Engine::Color PixelOf(const Engine::Texture& image, int x, int y);
    /// Where the main camera shows a point of the world.
    Engine::Color PixelAt(Engine::Vec3 point) const;

private:
    std::unique_ptr<Platform::Window> _window;
    Engine::Shared<Engine::Texture> _image;
};

} // namespace Testing
