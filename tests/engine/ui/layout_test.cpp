/*
 * Checks where canvas elements land on the screen under anchors, margins, groups, sliders and
 * different canvas modes. A test spawns objects from JSON text, changes them through RectTransform
 * or another component, and compares the pixel rectangle or position that results with the
 * expected one. Some checks run a frame after the change and others read straight away, and the
 * latter pass only if the layout is brought up to date at once.
 */
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_stage.h"

namespace Engine {
namespace {

using UiLayout = UiStage;

TEST_F(UiLayout, FitsEveryWindowShape) {
    SpawnCanvas(R"(
        "Corner": {"components": {"RectTransform": {"anchor": "TopRight", "position": [-24, -48], "size": [240, 120]}}},
        "Backdrop": {"base": "ui/backdrop"},
        "Safe": {"components": {"RectTransform": {"anchor": "Stretch", "area": "SafeArea"}}})");

    // The scale is the smaller of width / 1080 and height / 1920. At 360 by 800 that is 1/3, so
    // the corner's maximum is (360 - 24 / 3, 800 - 48 / 3) = (352, 784). At 1280 by 720 it is
    // 0.375, and the layout keeps to a centred column 1080 * 0.375 = 405 wide, from 437.5 to
    // 842.5, which is why the corner ends at 842.5 - 9 = 833.5.
    const struct {
        Vec2i screen;
        Rect corner, safe;
    } cases[] = {
        {{540, 960}, {{408, 876}, {528, 936}}, {{0, 10}, {540, 930}}},
        {{360, 800}, {{272, 744}, {352, 784}}, {{0, 10}, {360, 770}}},
        {{1280, 720}, {{743.5f, 657}, {833.5f, 702}}, {{437.5f, 10}, {842.5f, 690}}},
    };
    for (const auto& [screen, corner, safe] : cases) {
        Screen::Resize(screen);
        // The second member is the maximum corner, not a size: 10 pixels are cut off at the bottom
        // and 30 at the top.
        Screen::SetSafeArea({{0, 10}, screen - Vec2i(0, 30)});
        RunFrames();
        // An element anchored to the top right has its position at that same corner of its
        // rectangle, not at its centre.
        EXPECT_LT(glm::distance(The("Corner")->Owner().Position(), Vec3(corner.max, 0)), 0.1f);
        EXPECT_TRUE(Covers("Corner", corner));
        // Unlike the other two, the backdrop also covers the strips beside the centred column on a
        // wide screen.
        EXPECT_TRUE(Covers("Backdrop", {{0, 0}, screen}));
        EXPECT_TRUE(Covers("Safe", safe));
    }
}

TEST_F(UiLayout, MovingTheObjectMovesTheRectangleAndBack) {
    Screen::Resize({540, 960});
    const auto canvas = SpawnCanvas(R"("Icon": {"components": {"RectTransform": {"anchor": "BottomLeft"}}})");
    const auto icon = The("Icon");

    icon->Owner().SetPosition({100, 200, 0});
    // At 540 by 960 a canvas unit is half a pixel, so (100, 200) reads back as (200, 400), and an
    // anchored x of 20 becomes pixel 10. No frame runs in between, so each side has to follow the
    // other immediately.
    EXPECT_EQ(icon->AnchoredPosition(), Vec2(200, 400));
    icon->SetAnchoredX(20);
    EXPECT_EQ(icon->Owner().Position(), Vec3(10, 200, 0));

    // A copy keeps to its anchors in another parent, unless it is given a position.
    const auto inner = Instantiate(icon, {.parent = Instantiate(Templates::Load("ui/image"), {.parent = canvas})});
    const auto placed = Instantiate(icon, {.parent = canvas, .position = Vec3(300, 50, 0)});
    RunFrames();
    // The image's centre is at (270, 480) and its lower left corner 32 pixels further left and
    // down. The copy keeps its anchored offset of (10, 200) pixels from that corner.
    EXPECT_EQ(inner->Owner().Position(), Vec3(270 - 32 + 10, 480 - 32 + 200, 0));
    EXPECT_EQ(placed->Owner().Position(), Vec3(300, 50, 0));
}

TEST_F(UiLayout, AnOffsetMovesOneEdgeAndTheChildrenFollowAtOnce) {
    SpawnCanvas(R"("Page": {
        "components": {"RectTransform": {"anchor": "Stretch", "margin": [10, 20, 30, 40]}},
        "children": {"Title": {"components": {"RectTransform": {"anchor": "Top"}}}}})");
    const auto page = The("Page");
    // The margins run left, bottom, right, top. The right and top ones turn negative as offsets
    // because they are measured inwards from the parent's maximum corner.
    EXPECT_EQ(page->OffsetMax(), Vec2(-30, -40));

    page->SetOffsetMax({-30, -300});
    // The title hangs from the page's top edge, now at 1920 - 300 = 1620. It is read without a
    // frame, so children may not wait for the next layout pass.
    EXPECT_EQ(The("Title")->Owner().Position().y, 1620);
    EXPECT_TRUE(Covers("Page", {{10, 20}, {1050, 1620}}));
    page->SetOffsetMin({10, 120});
    EXPECT_TRUE(Covers("Page", {{10, 120}, {1050, 1620}}));
}

TEST_F(UiLayout, GroupsGrowAroundTheirChildrenAndFollowTheirOrder) {
    SpawnCanvas(R"("List": {
        "components": {
            "RectTransform": {"anchor": "StretchTop"},
            "StackLayout": {"direction": "Column", "spacing": 10, "padding": [0, 5, 0, 20], "fit": true}},
        "children": {
            "Grid": {
                "components": {
                    "RectTransform": {"size": 450},
                    "GridLayout": {"cellSize": [200, 100], "spacing": 50, "fit": true}},
                "children": {"A": {"base": "ui/image"}, "B": {"base": "ui/image"}, "C": {"base": "ui/image"}}},
            "Footer": {"components": {"RectTransform": {"anchor": "StretchX", "margin": [40, 0, 0, 0]}}}}})");
    // The grid is 450 wide and takes two cells of 200 with a gap of 50, so three cells need two
    // rows: 100 + 50 + 100 = 250. With the top padding, spacing, footer and bottom padding the
    // list is 20 + 250 + 10 + 100 + 5 = 385 high, hence 1920 - 385 = 1535.
    EXPECT_TRUE(Covers("List", {{0, 1535}, {1080, 1920}}));
    EXPECT_TRUE(Covers("B", {{565, 1800}, {765, 1900}}));
    EXPECT_TRUE(Covers("C", {{315, 1650}, {515, 1750}}));

    The("C")->Owner().SetSiblingIndex(0);
    // An inactive child takes up no cell. C and B then share one row, the grid shrinks from 250 to
    // 100, and the footer's top moves up to 1900 - 100 - 10 = 1790.
    The("A")->Owner().SetActive(false);
    EXPECT_TRUE(Covers("C", {{315, 1800}, {515, 1900}}));
    EXPECT_TRUE(Covers("Footer", {{40, 1690}, {1080, 1790}}));
}

TEST_F(UiLayout, AButtonKeepsItsIconAndTextCentredTogether) {
    SpawnCanvas(R"("Button": {"base": "ui/button"})");
    for (const char* text : {"Go", "Far too long a text to fit", "Continue"}) {
        The<Label>("Label")->SetText(text);
        // The left end of the icon and the right end of the text add up to twice the button's
        // middle, 540, only while the pair as a whole is centred.
        EXPECT_NEAR(The("Icon")->ScreenRect().min.x + The("Label")->ScreenRect().max.x, 1080, 0.1f);
        EXPECT_NEAR(The("Label")->Size().x, The<Label>("Label")->Layout().size.x, 0.1f);
        EXPECT_LT(The("Label")->ScreenRect().max.x, The("Button")->ScreenRect().max.x);
    }
}

TEST_F(UiLayout, ASliderSpansItsShareOfTheTrack) {
    SpawnCanvas(R"("Bar": {"base": "ui/progress_bar"})");
    const Rect track = The("Track")->ScreenRect();
    for (const float value : {0.25f, 0.0f, 7.0f}) {
        The<Slider>("Bar")->SetValue(value);
        // The expected end uses the raw value, so for 7 the bar matches only if the slider and
        // Lerp treat a value beyond the track alike.
        const float end = Lerp(track.min.x, track.max.x, value);
        EXPECT_NEAR(The("Fill")->ScreenRect().max.x, end, 0.1f);
        EXPECT_NEAR(The("Handle")->WorldCenter().x, end, 0.1f);
    }
}

TEST_F(UiLayout, ACameraCanvasStandsWhereItIsPainted) {
    const auto camera = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    Spawn(R"({"components": {"Canvas": {"mode": "Camera", "planeDistance": 8}},
              "children": {"Cell": {"components": {"RectTransform": {"anchor": "BottomLeft", "size": 200}}}}})");
    // The camera moves after the canvas was spawned, so the canvas has to follow it during the
    // frame that comes next.
    camera->SetPosition({30, 4, -12});
    camera->SetRotation(Euler({20, 40, 0}));
    RunFrames();

    EXPECT_TRUE(Covers("Cell", {{0, 0}, {200, 200}}));
    // This goes from the world back through the camera, a different route from ScreenRect. The
    // depth of 8 is the plane distance, and (100, 100) is the middle of the 200-pixel cell.
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(The("Cell")->WorldCenter());
    EXPECT_LT(glm::distance(seen, Vec3(100, 100, 8)), 0.1f);
}

TEST_F(UiLayout, AWorldCanvasSeenIntoATextureStandsWhereThatCameraSeesIt) {
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    // The texture's size and shape differ from the screen's, so a canvas that measured itself
    // against the screen would miss the point the camera gives.
    Camera::Main()->targetTexture = std::make_shared<RenderTexture>(Vec2i(64, 128));
    const auto canvas =
        Spawn(R"({"position": [0, 0, 10], "scale": 0.01, "components": {"Canvas": {"mode": "World"}}})");
    RunFrames();

    const Vec3 corner = canvas->TransformPoint({100, 0, 0});
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(corner);
    // The third component is 1 so that the matrix applies its translation as well.
    const Vec2 painted = canvas->Get<Canvas>()->ToScreen(*canvas) * Vec3(100, 0, 1);
    EXPECT_LT(glm::distance(painted, Vec2(seen)), 0.01f);
}

} // namespace
} // namespace Engine
