/*
 * Draws small scenes and reads pixels back to check outlines, colour grading and fog. Every test
 * spawns a main camera six units in front of the origin, places green cubes where needed, calls
 * `Draw` and then samples the image. Some tests also look into the camera's command buffers, where
 * the outline system puts its draws. `OutlineSystem::Disable` and the device's in-place switch are
 * static or global state, so their values outlast a single object.
 */
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/mesh_renderer.h"
#include "game/track/scenery/outline.h"
#include "support/color_matcher.h"
#include "support/drawn_stage.h"
#include "support/logged_errors.h"

namespace {

using namespace Engine;
using Testing::IsColor;
using VornOutline::OutlineSystem;

class SceneryLook : public testing::Test, public Testing::DrawnStage {
protected:
    // Runs after each test of this fixture, so an error logged while drawing fails a test whose
    // pixels look right.
    void TearDown() override { EXPECT_EQ(Testing::LoggedErrors(), 0); }

    /// An unlit green cube of edge 2.
    static Ref<SceneObject> Cube(Vec3 position, std::string_view moreComponents = "") {
        // `moreComponents` is pasted in right behind the renderer's closing brace, so it has to
        // start with a comma when it is not empty.
        const Ref<SceneObject> cube = Spawn(fmt::format(R"({{"scale": 2, "components": {{"MeshRenderer": {{
            "mesh": "models/primitives/cube.glb", "materials": ["materials/unlit"], "color": "#00ff00"}}{}}}}})",
                                                        moreComponents));
        cube->SetPosition(position);
        return cube;
    }

    static Ref<Camera> MainCamera(std::string_view components) {
        return Spawn(
                   fmt::format(R"({{"tag": "MainCamera", "position": [0, 0, -6], "components": {{{}}}}})", components))
            ->Get<Camera>();
    }
};

TEST_F(SceneryLook, OneOutlineRunsAroundTouchingThingsWhileItIsSwitchedOn) {
    const Ref<Camera> camera = MainCamera(R"("Camera": {"clear": "Color", "background": "#000000"})");
    const auto system = Spawn(R"({"components": {"OutlineSystem": {"Color": "#ff0000"}}})");
    constexpr std::string_view kOutlined = R"(, "OutlineObj": {"useScaleShader": true, "outlineWidth": 2})";
    const auto left = Cube({-1, 0, 0}, kOutlined);
    Cube({1, 0, 0}, kOutlined);
    // A wide green backdrop without an outline. It lies behind the left and right sample points
    // but is too low to reach the one above, which therefore shows the black background.
    Cube({0, 0, 20})->SetLocalScale({60, 4, 1});
    // The cubes touch at x 0 and have their front faces at z -1. The first three points lie just
    // outside their joint silhouette, the last just beside the seam.
    const Vec3 leftOfThem(-2.2f, 0, -1), rightOfThem(2.2f, 0, -1), aboveThem(0, 1.2f, -1), atTheSeam(0.1f, 0, -1);

    Draw();
    EXPECT_THAT(camera->commandBuffers, testing::IsEmpty());
    EXPECT_THAT(PixelAt(aboveThem), IsColor(0, 0, 0));

    OutlineSystem::Disable = false;
    // Drawing twice shows that the buffer is reused or replaced: a second one left on the camera
    // would fail the count.
    Draw();
    Draw();
    EXPECT_EQ(camera->commandBuffers.size(), 1u);
    for (const Vec3& point : {leftOfThem, rightOfThem, aboveThem}) EXPECT_THAT(PixelAt(point), IsColor(1, 0, 0));
    EXPECT_THAT(PixelAt(atTheSeam), IsColor(0, 1, 0));

    left->DestroyNow();
    Draw();
    // With the left cube gone its outline goes too, and the green seen here is the backdrop.
    EXPECT_THAT(PixelAt(leftOfThem), IsColor(0, 1, 0));

    system->SetActive(false);
    Draw();
    EXPECT_THAT(camera->commandBuffers, testing::IsEmpty());

    // Spawning a system puts the static switch back to disabled, although it was turned off above.
    Spawn(R"({"components": {"OutlineSystem": {}}})");
    EXPECT_TRUE(OutlineSystem::Disable);
}

TEST_F(SceneryLook, OutlinesAreWrittenThenClearedFarthestFirstAndPulse) {
    const Ref<Camera> camera = MainCamera(R"("Camera": {})");
    Spawn(R"({"components": {"OutlineSystem": {"Speed": 6, "Amplitude": 0.5}}})");
    const auto near = Cube({}, R"(, "OutlineObj": {"outlineWidth": 2})")->Get<MeshRenderer>();
    const auto far = Cube({0, 0, 9}, R"(, "OutlineObj": {"useScaleShader": true})")->Get<MeshRenderer>();
    OutlineSystem::Disable = false;
    Draw();

    std::vector<std::string> draws;
    // The order in the buffer matters: both outlines are written before either is cleared, and
    // within each pass the farther cube comes first.
    for (const auto& draw : camera->commandBuffers.at(0)->draws) {
        draws.push_back((draw.renderer == far ? "far " : "near ") + draw.material->GetShader()->Name());
    }
    EXPECT_THAT(draws, testing::ElementsAre("far ObjOutline.glsl", "near ObjOutline.glsl", "far ClearPass.glsl",
                                            "near ClearPass.glsl"));

    // Used as a running minimum and maximum: x holds the near cube's width and y the far one's. It
    // starts inverted, so the first frame sets both ends.
    Bounds widths{Vec3(kInfinity), Vec3(0)};
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        widths.Encapsulate(
            {near->PropertyBlock().GetFloat("_OutWidth"), far->PropertyBlock().GetFloat("_OutWidth"), 0});
    }
    // The far cube swings from its default of 1 up by the amplitude, to 1.5. The near one, without
    // the scale shader, goes from 2 to 12, twenty times as far.
    EXPECT_LT(glm::distance(widths.min, Vec3(2, 1, 0)), 0.02f);
    EXPECT_LT(glm::distance(widths.max, Vec3(12, 1.5f, 0)), 0.02f);
}

TEST_F(SceneryLook, TheGradeChangesTheCamerasColoursAndDarkensItsCorners) {
    struct Case {
        std::string_view fields;
        Vec3 centre, corner;
    };
    // The background #996633 is (0.6, 0.4, 0.2). Contrast 1.5 stretches it about 0.5, so 0.6
    // becomes 0.65 and 0.2 becomes 0.05. The vignette at 0.5 mixes the corner halfway to blue:
    // (0.2 + 1) / 2 = 0.6.
    const Case cases[] = {
        {R"("intensity": 0)", {0.6f, 0.4f, 0.2f}, {0.6f, 0.4f, 0.2f}},
        {R"("intensity": 0, "brightness": 0.5)", {0.3f, 0.2f, 0.1f}, {0.3f, 0.2f, 0.1f}},
        {R"("intensity": 0, "contrast": 1.5)", {0.65f, 0.35f, 0.05f}, {0.65f, 0.35f, 0.05f}},
        {R"("intensity": 0, "saturation": 0)", Vec3(0.43f), Vec3(0.43f)},
        {R"("intensity": 0.5, "smoothness": 0.8, "vignetteColor": "#0000ff")", {0.6f, 0.4f, 0.2f}, {0.3f, 0.2f, 0.6f}},
        {R"("brightness": 0, "enabled": false)", {0.6f, 0.4f, 0.2f}, {0.6f, 0.4f, 0.2f}},
    };
    // Over the scene where it is drawn, and over a texture that it was drawn into first.
    for (const bool inPlace : {true, false}) {
        Device::Get().AllowCoveringImageInPlace(inPlace);
        for (const auto& [fields, centre, corner] : cases) {
            SCOPED_TRACE(fmt::format("{} {}", inPlace ? "in place" : "apart", fields));
            const auto camera = MainCamera(fmt::format(R"("Camera": {{"clear": "Color", "background": "#996633"}},
                "VornPostProcessing": {{"_lutMat": "materials/grade", {}}})",
                                                       fields));
            Draw();
            EXPECT_THAT(Pixel(100, 100), IsColor(centre.r, centre.g, centre.b));
            EXPECT_THAT(Pixel(0, 199), IsColor(corner.r, corner.g, corner.b));
            // The next case spawns its own main camera, and two at once would leave it unclear
            // which one was graded.
            camera->Owner().DestroyNow();
        }
    }
    Device::Get().AllowCoveringImageInPlace(true);
}

TEST_F(SceneryLook, WhatIsFarOrLowMeltsIntoTheGradientSky) {
    MainCamera(R"("Camera": {"fieldOfView": 90, "fogStart": 20, "farClip": 60})");
    Spawn(R"({"components": {"FogSettings": {"TopCollor": "#0000ff", "BottomCollor": "#ff0000"}}})");
    const auto cube = Cube({});
    const auto seenAt = [&](Vec3 position) {
        cube->SetPosition(position);
        Draw();
        return PixelAt(position);
    };
    EXPECT_THAT(seenAt({0, -8, 8}), IsColor(0, 1, 0));
    EXPECT_THAT(Pixel(100, 199), IsColor(0, 0, 1));
    EXPECT_THAT(Pixel(100, 0), IsColor(1, 0, 0));
    // Has to be read while the cube is low in the view, since the later positions cover this
    // pixel.
    const Color horizon = Pixel(100, 100);
    // The cube's front face is at z 34, 40 units from the camera: halfway between the fog's start
    // at 20 and the far clip at 60, so half the green is left.
    EXPECT_NEAR(seenAt({0, 0, 35}).g, 0.5f, 0.05f);
    EXPECT_THAT(seenAt({0, 0, 53}), IsColor(horizon.r, horizon.g, horizon.b));

    Spawn(R"({"components": {"FogController": {"FogOffset": [0, -2, 0], "FogAxis": [0, 1, 0], "FogScale": 4}}})");
    // Both cubes are nearer than the fog's start, so distance adds nothing here and the height
    // alone decides: the low one takes the bottom colour.
    EXPECT_THAT(seenAt({0, -8, 8}), IsColor(1, 0, 0));
    EXPECT_THAT(seenAt({0, 0, 8}), IsColor(0, 1, 0));
}

} // namespace
