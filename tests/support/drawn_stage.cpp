/*
 * Draws a test scene into an offscreen window and reads the picture back, so that single pixels
 * can be checked. Draw has to run before Pixel or PixelAt, which look at the picture it kept.
 */
#include "support/drawn_stage.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"

namespace Testing {

using namespace Engine;

DrawnStage::DrawnStage(Vec2i size) {
    Screen::Resize(size);
    _window = std::make_unique<Platform::Window>(size, Platform::Window::Kind::Offscreen);
}

DrawnStage::~DrawnStage() {
    SetAntiAliasing(std::nullopt);
}

int DrawnStage::Draw() {
    RunFrames();
    const int draws = DrawFrame(Screen::Size()).calls;
    _image = ReadScreen();
    return draws;
}

Color DrawnStage::Pixel(int x, int y) const {
    return PixelOf(*_image, x, y);
}

Color DrawnStage::PixelOf(const Texture& image, int x, int y) {
    const auto channel = [&](int index) {
        // Four bytes a pixel, row by row: in a picture 200 wide, (3,1) starts at (200 + 3) * 4 =
        // 812.
        return static_cast<float>(image.Pixels().at((y * image.Size().x + x) * 4 + index)) / 255;
    };
    return {channel(0), channel(1), channel(2), 1};
}

Color DrawnStage::PixelAt(Vec3 point) const {
    const Vec2i pixel(Camera::Main()->WorldToScreenPoint(point));
    return Pixel(pixel.x, pixel.y);
}

} // namespace Testing
