/*
 * Draws small scenes into an offscreen window and reads single pixels back to check clipping,
 * slicing, fill and text outlines. A test spawns elements over a blue background, calls Draw once,
 * and then asks At for colours. Checked points often lie on both sides of an edge, so an error of
 * one pixel shows.
 */
#include "engine/render/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_stage.h"
#include "platform/window.h"

namespace Engine {
namespace {

using Rgb = glm::ivec3;
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
/// Ten canvas units to a pixel.
constexpr Vec2i kSize{108, 192};

class UiPainting : public UiStage {
protected:
    UiPainting() { Screen::Resize(kSize); }

    // The background comes first among the children and is therefore painted beneath the rest. The
    // text before children ends in a comma, so children has to hold at least one member.
    static void SpawnOnBlue(const std::string& children) {
        SpawnCanvas(R"("Blue": {"base": "ui/group", "components": {"Image": {"color": "#0000ff"}}},)" + children);
    }

    void Draw() {
        DrawFrame(Screen::Size());
        _image = ReadScreen();
    }

    // Needs an earlier Draw, which fills _image. Pixels take four bytes each, in rows from the
    // bottom up, and alpha is dropped. An x beyond the width would read from the next row instead
    // of failing.
    Rgb At(int x, int y) const {
        const std::uint8_t* pixel = &_image->Pixels().at(static_cast<std::size_t>(y * Screen::Width() + x) * 4);
        return {pixel[0], pixel[1], pixel[2]};
    }

private:
    // Declared before _image, so at destruction the image reference is released while the window
    // still exists.
    Platform::Window _window{kSize, Platform::Window::Kind::Offscreen};
    Shared<Texture> _image;
};

TEST_F(UiPainting, AScrollViewClipsItsContentAndNothingAfterIt) {
    SpawnOnBlue(R"(
        "View": {
            "components": {"RectTransform": {"size": 400}, "ScrollView": {"content": "Content"}},
            "children": {"Content": {"components": {"RectTransform": {"size": 900}, "Image": {"color": "#ff0000"}}}}},
        "After": {"components": {"RectTransform": {"anchor": "BottomLeft"}, "Image": {"color": "#ff0000"}}})");
    Draw();
    // The view is 40 pixels wide around (54, 96), so it holds columns 34 to 73 and rows 76 to 115.
    // The point (5, 5) lies in the later sibling, which would vanish if the clip stayed on after
    // the view.
    for (const Vec2i& inside : {Vec2i(34, 76), Vec2i(73, 115), Vec2i(5, 5)}) EXPECT_EQ(At(inside.x, inside.y), kRed);
    for (const Vec2i& outside : {Vec2i(33, 96), Vec2i(74, 96), Vec2i(54, 75), Vec2i(54, 116)}) {
        EXPECT_EQ(At(outside.x, outside.y), kBlue);
    }
}

TEST_F(UiPainting, ASlicedImageKeepsItsCornersAndFillsFromItsOrigin) {
    SpawnOnBlue(
        R"("Bar": {"base": "ui/group", "components": {"Image": {"sprite": "sprites/rounded.svg", "color": "#ff0000"}}})");
    The<Image>("Bar")->SetFillAmount(0.5f);
    Draw();
    // The rounded corner leaves the outermost pixel uncovered, while four pixels further in the
    // bar is already solid.
    EXPECT_NE(At(0, 0), kRed);
    EXPECT_EQ(At(4, 4), kRed);
    // Half of 108 pixels is 54, so column 53 is the last one filled and column 54 shows the
    // background.
    EXPECT_EQ(At(53, 96), kRed);
    EXPECT_EQ(At(54, 96), kBlue);
}

TEST_F(UiPainting, ALetterStandsInsideItsOutline) {
    SpawnOnBlue(R"("Letter": {"base": "ui/group", "components": {
        "Label": {"text": "I", "fontSize": 1200, "color": "#ff0000", "outline": 0.1, "outlineColor": "#00ff00"}}})");
    Draw();
    EXPECT_EQ(At(54, 96), kRed);
    // The points 15 pixels to either side of the middle fall on the outline, outside the red stem.
    EXPECT_EQ(At(39, 96), Rgb(0, 255, 0));
    EXPECT_EQ(At(69, 96), Rgb(0, 255, 0));
    EXPECT_EQ(At(20, 96), kBlue);
}

} // namespace
} // namespace Engine
