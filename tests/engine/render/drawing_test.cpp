/*
 * Renders small scenes and checks single pixels, the number of draw calls and what is held on the
 * GPU. A test sets up squares, spawned objects or a Picture, calls Draw(), which renders a frame
 * and returns its count of draw calls, and reads colours back by screen pixel or by world point.
 * Many tests change something between two draws, to check that cached state follows. Callbacks
 * hooked to cameras, layers and the frame presenter refer to locals, so they must not run after
 * those are gone.
 */
#include <GLES3/gl3.h>

#include <fstream>

#include "engine/assets/content_files.h"
#include "engine/render/camera.h"
#include "engine/render/flat_layer.h"
#include "engine/render/frame.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/shader.h"
#include "engine/scene/scenes.h"
#include "support/color_matcher.h"
#include "support/drawn_stage.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace {

using namespace Engine;
using Testing::IsColor;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// `count` pixels of one opaque colour.
std::vector<std::uint8_t> Solid(int count, Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < count; ++i) pixels.insert(pixels.end(), {byte(color.r), byte(color.g), byte(color.b), 255});
    return pixels;
}

/// Shows the part of the texture from uv (0, 0) to `uv`.
std::array<FlatVertex, 4> Corners(Rect rect, Color color, Vec2 uv = Vec2(1)) {
    // Goes round the rectangle from its minimum corner, first along y. Both v and screen y grow
    // upward, so a texture's first row of pixels lands at the bottom.
    return {{{rect.min, {0, 0}, color},
             {{rect.min.x, rect.max.y}, {0, uv.y}, color},
             {rect.max, uv, color},
             {{rect.max.x, rect.min.y}, {uv.x, 0}, color}}};
}

// A layer whose content is a callback. It is shown from construction on, so whatever the callback
// captures by reference has to outlive the Picture.
class Picture final : public FlatLayer {
public:
    Picture(Placement placement, std::function<void(Painter&)> paint)
        : _placement(placement), _paint(std::move(paint)) {
        SetLayerShown(true);
    }
    Picture(Placement placement, Rect rect, Color color)
        : Picture(placement, [=](Painter& painter) { painter.AddQuad(nullptr, Corners(rect, color)); }) {}

    Placement GetPlacement() const override { return _placement; }
    void Paint(Painter& painter) override { _paint(painter); }

private:
    Placement _placement;
    std::function<void(Painter&)> _paint;
};

/// The camera sees x and y from -5 to 5 in the plane z = 0, at 20 pixels to the unit, against black.
class Drawing : public testing::Test, public Testing::DrawnStage {
protected:
    // A test that provokes errors on purpose sets expectedErrors before it ends. Any other logged
    // error fails the test even when its pixels are right.
    void TearDown() override { EXPECT_EQ(Testing::LoggedErrors(), expectedErrors); }

    // The quad is one unit wide with its front towards negative z, so at z = 0 it covers 20 by 20
    // pixels and faces the default camera.
    static Ref<MeshRenderer> Square(Vec3 position, Color color, const char* material = "materials/unlit") {
        const Ref<SceneObject> object = SceneObject::Create("Square");
        object->SetPosition(position);
        return object->Add<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.mesh = Mesh::Quad();
            renderer.SetMaterial(Assets::Load<Material>(material));
            renderer.color = color;
        });
    }

    // At 90 degrees the view reaches as far up as it is deep: 5 units at distance 5. Things on
    // layers outside the mask, such as Preview, stay invisible to this camera.
    Ref<Camera> camera = Spawn(R"({"tag": "MainCamera", "position": [0, 0, -5], "components": {"Camera": {
        "fieldOfView": 90, "clear": "Color", "background": "#000000", "cullingMask": ["Default", "Road"]}}})")
                             ->Get<Camera>();
    int expectedErrors = 0;
};

TEST_F(Drawing, ScreenPointsRaysAndPixelsAgree) {
    // x = 100 + 2 * 20, y = 100 - 1 * 20, and z is the distance in front of the camera.
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint({2, -1, 0}), Vec3(140, 80, 5)), 1e-3f);

    camera->Owner().SetRotation(Euler({20, 30, 10}));
    const Vec3 point = camera->ScreenToWorldPoint({160, 30, 6});
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint(point), Vec3(160, 30, 6)), 1e-2f);
    const Ray ray = camera->ScreenPointToRay({160, 30});
    // The point has depth 6 but lies farther than that along the ray, because its pixel is off
    // centre.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);

    Square(point, kRed);
    Draw();
    EXPECT_THAT(Pixel(160, 30), IsColor(1, 0, 0));
    EXPECT_THAT(Pixel(100, 100), IsColor(0, 0, 0));
}

TEST_F(Drawing, OnlyWhatIsOnInViewAndInTheMaskIsDrawnAndEqualThingsShareACall) {
    int rendered = 0;
    const auto watched = [&](Ref<MeshRenderer> renderer) {
        renderer->WillRender.SubscribeUnowned([&](Camera&) { ++rendered; });
        return renderer;
    };
    const auto off = watched(Square({0, 2, 0}, kWhite));
    const auto gone = watched(Square({2, 2, 0}, kWhite));
    for (const float x : {-2.0f, 0.0f, 2.0f}) watched(Square({x, 0, 0}, x < 0 ? kRed : kGreen));
    for (const Vec3& outside : {Vec3(40, 0, 0), Vec3(0, 0, -20), Vec3(0, 0, 900)}) watched(Square(outside, kWhite));
    watched(Square({-2, 2, 0}, kWhite))->Owner().SetLayer(LayerIndex("Preview"));
    off->SetEnabled(false);
    gone->Owner().Destroy();

    // Three squares in two colours share one call, so a different colour does not split a batch.
    EXPECT_EQ(Draw(), 1);
    EXPECT_EQ(rendered, 3);
    EXPECT_THAT(PixelAt({-2, 0, 0}), IsColor(1, 0, 0));
    EXPECT_THAT(PixelAt({2, 0, 0}), IsColor(0, 1, 0));
    for (const float x : {-2.0f, 0.0f, 2.0f}) EXPECT_THAT(PixelAt({x, 2, 0}), IsColor(0, 0, 0));
}

TEST_F(Drawing, CopiesThatMoveOrChangeColourAreDrawnAnew) {
    const auto left = Square({-2, 0, 0}, kRed);
    const auto right = Square({2, 0, 0}, kGreen);
    Draw();
    // The first frame drew both squares in one shared call. Whatever it stored of their places and
    // colours has to be renewed, without a second call and without a copy left at the old place.
    left->Owner().SetPosition({-2, 2, 0});
    right->color = kBlue;
    EXPECT_EQ(Draw(), 1);
    EXPECT_THAT(PixelAt({-2, 2, 0}), IsColor(1, 0, 0));
    EXPECT_THAT(PixelAt({-2, 0, 0}), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt({2, 0, 0}), IsColor(0, 0, 1));
}

TEST_F(Drawing, APropertyBlockChangesOneRendererOnly) {
    // Both squares use the same material, so a highlight written there instead of into the
    // renderer's block would redden the second one too.
    Square({-2, 0, 0}, kGreen, "materials/toy")->PropertyBlock().SetColor("_Highlight", kRed);
    Square({2, 0, 0}, kGreen, "materials/toy");
    Draw();
    EXPECT_GT(PixelAt({-2, 0, 0}).r, 0.4f);
    EXPECT_LT(PixelAt({2, 0, 0}).r, 0.1f);
    EXPECT_GT(PixelAt({2, 0, 0}).g, 0.7f);
}

TEST_F(Drawing, BackFacesAreHiddenEvenOnMirroredThings) {
    // A negative scale on one axis reverses the winding of the triangles on screen. Unless the
    // renderer allows for that, this front is culled as a back. The half turn below shows a real
    // back.
    Square({-2, 0, 0}, kWhite, "materials/toy")->Owner().SetLocalScale({-1, 1, 1});
    Square({2, 0, 0}, kWhite, "materials/toy")->Owner().SetRotation(Euler({0, 180, 0}));
    Draw();
    EXPECT_GT(PixelAt({-2, 0, 0}).r, 0.7f);
    EXPECT_THAT(PixelAt({2, 0, 0}), IsColor(0, 0, 0));
}

TEST_F(Drawing, BlendShapesAndNewGeometryReachTheScreen) {
    MeshData data = Mesh::Quad()->Data();
    data.blendShapes = {{std::vector<Vec3>(4, {4, 0, 0}), {}}};
    const Ref<MeshRenderer> square = Square({}, kRed);
    square->mesh = std::make_shared<Mesh>(data);
    Draw();
    for (Vec3& position : data.positions) position.y += 2;
    // The mesh has been drawn already, so new data must also replace what was uploaded for it.
    square->mesh->SetData(data);
    Draw();
    EXPECT_THAT(PixelAt({0, 2, 0}), IsColor(1, 0, 0));

    for (const float weight : {50.0f, 100.0f}) {
        square->SetBlendShapeWeight(0, weight);
        Draw();
        // Weight 50 gives 50 / 25 = 2, half of the shape's shift of 4, and weight 100 gives all of
        // it.
        EXPECT_THAT(PixelAt({weight / 25, 2, 0}), IsColor(1, 0, 0));
        EXPECT_THAT(PixelAt({0, 2, 0}), IsColor(0, 0, 0));
    }
}

TEST_F(Drawing, TransparentThingsBlendFarthestFirstUnlessOrdered) {
    // The nearer red is blended over the blue: half red, half blue. It is created first, so
    // drawing in order of creation would end in plain blue.
    Square({0, 0, -1}, kRed.WithAlpha(0.5f), "materials/particle");
    const auto behind = Square({}, kBlue, "materials/particle");
    Draw();
    EXPECT_THAT(Pixel(100, 100), IsColor(0.5, 0, 0.5));
    // The higher order is drawn later despite its depth. Blue then covers the red in front of it,
    // so the red must not have kept it out through the depth buffer.
    behind->sortingOrder = 1;
    Draw();
    EXPECT_THAT(Pixel(100, 100), IsColor(0, 0, 1));
}

TEST_F(Drawing, ImmediateDrawsLastOneFrameAndKeepToTheirCamera) {
    const auto unlit = Assets::Load<Material>("materials/unlit");
    const auto at = [](float x, float y) { return Trs({x, y, 0}, kNoRotation, Vec3(1)); };
    const auto other = Spawn(R"({"components": {"Camera": {"enabled": false}}})")->Get<Camera>();
    // The first mesh is meant for the culling camera, the second for a disabled camera, so it must
    // appear nowhere, and the instanced pair names no camera.
    Camera::BeforeCull.Subscribe(camera.Get(), [&](Camera& culling) {
        Graphics::DrawMesh(Mesh::Quad(), at(0, 2), unlit, 0, &culling);
        Graphics::DrawMesh(Mesh::Quad(), at(0, -2), unlit, 0, other);
        Graphics::DrawMeshInstanced(Mesh::Quad(), std::array{at(-2, 0), at(2, 0)}, unlit);
    });
    EXPECT_EQ(Draw(), 1);
    for (const Vec3& drawn : {Vec3(0, 2, 0), Vec3(-2, 0, 0), Vec3(2, 0, 0)})
        EXPECT_THAT(PixelAt(drawn), IsColor(1, 1, 1));
    EXPECT_THAT(PixelAt({0, -2, 0}), IsColor(0, 0, 0));

    Camera::BeforeCull.Clear();
    // Queued before Draw() and not from BeforeCull, this mesh is gone by the time the frame is
    // drawn.
    Graphics::DrawMesh(Mesh::Quad(), at(0, 0), unlit);
    EXPECT_EQ(Draw(), 0);
}

TEST_F(Drawing, LinesAndParticlesFaceTheCamera) {
    // Seen from the other side, a strip or sprite fixed to face negative z would turn its back to
    // the camera.
    camera->Owner().SetPosition({0, 0, 5});
    camera->Owner().SetRotation(Euler({0, 180, 0}));
    Spawn(R"({"components": {"LineRenderer": {"positions": [[-3, 2, 0], [3, 2, 0]], "width": 0.4}}})");
    Spawn(R"({"position": [0, -2, 0], "components": {"ParticleSystem": {"burst": 1, "speed": 0, "startSize": 2,
        "sprite": "sprites/particles/dot.svg", "colors": ["#00ff00"]}}})");
    Draw();
    EXPECT_GT(PixelAt({2, 2, 0}).r, 0.5f);
    EXPECT_THAT(PixelAt({2, 2.5f, 0}), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt({0, -2, 0}), IsColor(0, 1, 0));
}

TEST_F(Drawing, AParticleNarrowerThanAPixelIsLeftOut) {
    // A unit spans 100 pixels one unit in front of the camera, and one pixel a hundred units away.
    const auto system = Spawn(R"({"position": [0, 0, 95], "components": {"ParticleSystem": {"burst": 1, "speed": 0,
        "startSize": 0.9, "sizeVariation": 0, "worldSpace": false, "sprite": "sprites/particles/dot.svg"}}})");
    EXPECT_EQ(Draw(), 0);
    // At distance 85 the size of 0.9 makes 0.9 * 100 / 85 = 1.06 pixels, against 0.9 at distance
    // 100. The particle is not in world space, so it moves with its system.
    system->SetPosition({0, 0, 80});
    EXPECT_EQ(Draw(), 1);
}

TEST_F(Drawing, ASmallThingShadowsTheGroundBelowItAndLessFromHigherUp) {
    camera->Owner().SetPosition({0, 6, -6});
    camera->Owner().SetRotation(Euler({45, 0, 0}));
    // The value 1 is a mask of layer 0 alone. The ground is on Road, so it receives the shadow
    // without casting one.
    camera->shadowCasters = {1};
    Spawn(R"({"layer": "Road", "position": [0, -0.5, 0], "scale": [10, 1, 10],
        "components": {"MeshRenderer": {"mesh": "models/primitives/cube.glb", "color": "#c0c0c0"}}})");
    Draw();
    const float lit = PixelAt({}).g, litAside = PixelAt({3, 0, 0}).g;

    const auto box = Spawn(R"({"components": {"MeshRenderer": {"mesh": "models/primitives/cube.glb"}}})");
    // Returns the share of light lost at the origin: a fall from 0.8 to 0.6 gives 0.25. The point
    // three units aside must keep its exact value, so darkening the whole ground does not count as
    // a shadow.
    const auto shadeFrom = [&](float height) {
        box->SetPosition({0, height, 0});
        Draw();
        EXPECT_EQ(PixelAt({3, 0, 0}).g, litAside);
        return 1 - PixelAt({}).g / lit;
    };
    EXPECT_GT(shadeFrom(1.5f), 0.25f);
    EXPECT_THAT(shadeFrom(7), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.2f)));
    EXPECT_EQ(shadeFrom(-4), 0);

    camera->shadowlessParents = {1u << LayerIndex("UI")};
    // The direct parent is on Default and only its own parent is on UI, so more than the nearest
    // parent has to be looked at.
    box->SetParent(Spawn(R"({"layer": "UI", "children": {"Cell": {"layer": "Default"}}})")->Find("Cell"));
    EXPECT_EQ(shadeFrom(1.5f), 0);
}

TEST_F(Drawing, ACameraCanDrawIntoATextureThatALayerShows) {
    const auto preview = Spawn(R"({"position": [0, 0, -1], "components": {"Camera": {
        "clear": "Color", "fieldOfView": 90, "cullingMask": ["Preview"]}}})")
                             ->Get<Camera>();
    preview->targetTexture = std::make_shared<RenderTexture>(Vec2i(32));
    // One unit from its camera the view reaches 1 unit up and down, so this square takes the upper
    // half in the middle. The texture must appear upright, and its empty lower half lets the blue
    // behind it through.
    Square({0, 0.5f, 0}, kGreen)->Owner().SetLayer(LayerIndex("Preview"));
    camera->background = kBlue;
    const Picture picture({}, [&](Painter& painter) {
        painter.AddQuad(preview->targetTexture, Corners({{0, 0}, {100, 100}}, kWhite));
    });
    for (const bool antiAliased : {false, true}) {
        SetAntiAliasing(antiAliased);
        Draw();
        EXPECT_THAT(Pixel(50, 75), IsColor(0, 1, 0));
        EXPECT_THAT(Pixel(50, 25), IsColor(0, 0, 1));
    }
}

TEST_F(Drawing, APictureLongUnusedIsLetGoAndLooksTheSameWhenShownAgainButARenderTextureIsKept) {
    int paintings = 0;
    // The pixels come from a callback, so the texture can be painted again once its GPU copy is
    // gone. The green row comes first and is the bottom one.
    const auto picture = std::make_shared<Texture>(Vec2i(2), [&] {
        ++paintings;
        return std::vector<std::uint8_t>{0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    });
    const auto target = std::make_shared<RenderTexture>(Vec2i(4));
    bool shown = true;
    const Picture layer({}, [&](Painter& painter) {
        if (shown) painter.AddQuad(picture, Corners({{0, 0}, {100, 100}}, kWhite));
        painter.AddQuad(target, Corners({{150, 150}, {151, 151}}, kWhite));
    });
    Draw();
    EXPECT_THAT(Pixel(50, 25), IsColor(0, 1, 0));
    EXPECT_THAT(Pixel(50, 75), IsColor(0, 0, 1));

    shown = false;
    for (int frame = 0; frame < Device::kFramesToKeepUnused; ++frame) Draw();
    EXPECT_EQ(picture->gpu.object, nullptr);
    EXPECT_NE(target->gpu.object, nullptr);

    shown = true;
    Draw();
    // One painting for the first frame and one for the return, none for the frames between.
    EXPECT_EQ(paintings, 2);
    EXPECT_THAT(Pixel(50, 25), IsColor(0, 1, 0));
    EXPECT_THAT(Pixel(50, 75), IsColor(0, 0, 1));
}

TEST_F(Drawing, AProgramLinkedOnceIsBuiltFromWhatItLinkedToAndOneDamagedIsLinkedAgain) {
    const Testing::TempFolder folder;
    KeepCompiledShadersIn(folder.Path());
    const auto shader = Assets::Load<Shader>("shaders/unlit.glsl");
    const auto kept = [&] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
        return files;
    };
    // As a run that starts afresh builds it.
    const auto linkedAnew = [&] {
        // LinkedAny reports and clears, so this call drops what earlier work left, and the one
        // below speaks only of the program built between them.
        Gl::LinkedAny();
        const Gl::Program program(*shader, {});
        return Gl::LinkedAny();
    };
    EXPECT_TRUE(linkedAnew());
    ASSERT_EQ(kept().size(), 1u);
    EXPECT_FALSE(linkedAnew()) << "built from what it linked to";

    // Damaged in its format's name, and then in the binary.
    std::ofstream(kept().at(0), std::ios::binary | std::ios::trunc) << "a damaged file";
    EXPECT_TRUE(linkedAnew());
    // Trying a damaged file must leave no GL error behind for later calls to find.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The start of the file is intact this time, so the damage lies in the binary after it.
    std::filesystem::resize_file(kept().at(0), std::filesystem::file_size(kept().at(0)) / 2);
    EXPECT_TRUE(linkedAnew());
    EXPECT_FALSE(linkedAnew()) << "kept again";
    EXPECT_EQ(kept().size(), 1u);

    // Whichever variants a square needs are compiled the first time and built from what they linked to the second.
    Square({0, 0, 0}, kGreen);
    for (int run = 0; run < 2; ++run) {
        shader->gpu.Forget();
        Draw();
        EXPECT_THAT(PixelAt({0, 0, 0}), IsColor(0, 1, 0));
    }
    // The setting would outlast the test, while the temporary folder does not.
    KeepCompiledShadersIn({});
}

// The kept mesh is drawn as two copies, which a software rasteriser draws from the mesh's vertices without its buffers.
TEST_F(Drawing, AMeshLongUndrawnIsLetGoAndLooksTheSameWhenDrawnAgain) {
    const auto unlit = Assets::Load<Material>("materials/unlit");
    const auto at = [](float x, float y) { return Trs({x, y, 0}, kNoRotation, Vec3(1)); };
    const auto hidden = std::make_shared<Mesh>(Mesh::Quad()->Data());
    const auto kept = std::make_shared<Mesh>(Mesh::Quad()->Data());
    bool shown = true;
    Camera::BeforeCull.Subscribe(camera.Get(), [&](Camera&) {
        if (shown) Graphics::DrawMesh(hidden, at(0, 2), unlit);
        Graphics::DrawMeshInstanced(kept, std::array{at(-2, 0), at(2, 0)}, unlit);
    });
    // Gives 0 for a mesh without buffers. An unchanged number shows that the buffers were not
    // dropped and uploaded again in between, which a check for null would miss.
    const auto upload = [](const Mesh& mesh) {
        const auto* buffers = static_cast<const Gl::MeshBuffers*>(mesh.gpu.object.get());
        return buffers ? buffers->UploadNumber() : 0;
    };
    Draw();
    EXPECT_THAT(PixelAt({0, 2, 0}), IsColor(1, 1, 1));
    const std::uint64_t keptUpload = upload(*kept);

    shown = false;
    for (int frame = 0; frame < Device::kFramesToKeepUnusedMeshes; ++frame) Draw();
    EXPECT_EQ(hidden->gpu.object, nullptr);
    EXPECT_EQ(upload(*kept), keptUpload);
    EXPECT_THAT(PixelAt({0, 2, 0}), IsColor(0, 0, 0));

    shown = true;
    Draw();
    for (const Vec3& drawn : {Vec3(0, 2, 0), Vec3(-2, 0, 0), Vec3(2, 0, 0)})
        EXPECT_THAT(PixelAt(drawn), IsColor(1, 1, 1));
    Camera::BeforeCull.Clear();
}

// Pictures of 1024 by 1024 pixels, a part of each shown pixel for pixel: two fit within what is kept, three do not.
TEST_F(Drawing, PicturesBeyondWhatIsKeptLetTheLongestUnusedGoButNotThoseOfTheScreenShown) {
    constexpr int kSide = 1024;
    struct Shown {
        Color color;
        std::shared_ptr<Texture> texture;
        bool shown = false;
        int paintings = 0;
    };
    std::array<Shown, 4> pictures{{{kRed}, {kGreen}, {kBlue}, {kWhite}}};
    for (Shown& picture : pictures) {
        picture.texture = std::make_shared<Texture>(Vec2i(kSide), [&picture] {
            ++picture.paintings;
            return Solid(kSide * kSide, picture.color);
        });
    }
    const Picture layer({}, [&](Painter& painter) {
        for (int i = 0; i < std::ssize(pictures); ++i) {
            const float left = 10 + 45.0f * i;
            if (!pictures[i].shown) continue;
            // 40 texels across 40 pixels need the picture at full size, so no smaller level can
            // stand in, and each picture takes at least 1024 * 1024 * 4 bytes, or 4 MiB.
            painter.AddQuad(pictures[i].texture, Corners({{left, 10}, {left + 40, 50}}, kWhite, Vec2(40.0f / kSide)));
        }
    });
    const auto drawOnly = [&](std::initializer_list<int> shown) {
        for (Shown& picture : pictures) picture.shown = false;
        for (const int i : shown) pictures[i].shown = true;
        Draw();
        for (const int i : shown)
            EXPECT_THAT(Pixel(30 + 45 * i, 30), IsColor(pictures[i].color.r, pictures[i].color.g, pictures[i].color.b))
                << i;
    };
    const auto held = [&] {
        std::vector<bool> kept;
        for (const Shown& picture : pictures) kept.push_back(picture.texture->gpu.object != nullptr);
        return kept;
    };

    drawOnly({0});
    drawOnly({1});
    EXPECT_EQ(held(), std::vector<bool>({true, true, false, false}));
    drawOnly({2});
    // Picture 0 was last drawn two frames ago and picture 1 one frame ago, so 0 makes way.
    EXPECT_EQ(held(), std::vector<bool>({false, true, true, false}));
    EXPECT_LE(Gl::Image::BytesHeld(), Gl::Image::kBytesKept);

    const auto paintings = [&] {
        std::vector<int> counts;
        for (const Shown& picture : pictures) counts.push_back(picture.paintings);
        return counts;
    };
    drawOnly({0, 1, 2});
    // Three exceed the limit, yet each belongs to the frame being drawn, so none may go. Picture 0
    // had been let go before, hence its second painting.
    EXPECT_EQ(held(), std::vector<bool>({true, true, true, false}));
    EXPECT_EQ(pictures[0].paintings, 2);
    const std::vector<int> before = paintings();
    drawOnly({0, 1, 2});
    EXPECT_EQ(paintings(), before);

    // What the last frame drew is spared only while its scene is shown: two of the three, unused alike, go.
    Gl::Image::SceneChanged();
    drawOnly({3});
    const std::vector<bool> kept = held();
    // Picture 3 leaves room for one other. The remaining three were last drawn in the same frame,
    // so which of them stays is left open.
    EXPECT_EQ(std::ranges::count(kept, true), 2);
    EXPECT_TRUE(kept[3]);
}

// A picture too large for what is kept beside one that changes after two frames unseen, as the glyph atlas does.
TEST_F(Drawing, APictureUploadedAgainDoesNotMakeRoomByLettingItselfGo) {
    constexpr int kLargeSide = 1600;
    const auto large =
        std::make_shared<Texture>(Vec2i(kLargeSide), [] { return Solid(kLargeSide * kLargeSide, kWhite); });
    const auto changing = std::make_shared<Texture>(Vec2i(2), Texture::Format::Rgba, Solid(4, kGreen));
    bool changingShown = true;
    const Picture layer({}, [&](Painter& painter) {
        painter.AddQuad(large, Corners({{0, 0}, {50, 50}}, kWhite, Vec2(50.0f / kLargeSide)));
        if (changingShown) painter.AddQuad(changing, Corners({{100, 100}, {150, 150}}, kWhite));
    });
    Draw();
    changingShown = false;
    Draw();
    Draw();
    // New pixels mean a new upload, which asks for room beside the large picture. After two frames
    // unseen this texture is itself the longest unused, and it must not be the one chosen to go.
    changing->SetPixels({0, 0}, Vec2i(2), Solid(4, kBlue));
    changingShown = true;
    Draw();
    EXPECT_NE(changing->gpu.object, nullptr);
    EXPECT_THAT(Pixel(125, 125), IsColor(0, 0, 1));
}

// Neighbouring pixels of a picture differ, so that every mip level differs from the next.
TEST_F(Drawing, APictureShownSmallHoldsOnlyTheLevelsItNeedsAndLooksAsItDoesWithAll) {
    constexpr int kCorner = 10;
    struct Case {
        Vec2i size;
        float side; ///< Of the square that shows it.
        int firstLevel;
    };
    const auto bytesFrom = [](Vec2i size, int level) {
        // Each further level holds a quarter of the one before, and 1/4 + 1/16 and so on add up to
        // a third. A picture of 256 by 256 from level 1 on counts 128 * 128 * 4 = 65536, plus
        // 21845, so 87381 bytes.
        const std::int64_t bytes = std::int64_t{size.x >> level} * (size.y >> level) * 4;
        return bytes + bytes / 3;
    };
    // Earlier tests in the process may have left pictures that would make way for these.
    Gl::Image::ForgetUnused(0);
    // The picture of each case replaces the one before from the case's first frame on.
    const std::int64_t heldBefore = Gl::Image::BytesHeld();
    // The last two cases are shown equally small but start at different levels: 260 by 124 halves
    // evenly only twice, to 65 by 31, and is expected to start at level 2.
    for (const Case& shown : {Case{Vec2i(256), 180, 0}, Case{Vec2i(256), 60, 1}, Case{Vec2i(256), 24, 2},
                              Case{Vec2i(256), 10, 4}, Case{{260, 124}, 10, 2}}) {
        SCOPED_TRACE(testing::Message() << shown.size.x << " shown at " << shown.side);
        int paintings = 0;
        const auto picture = std::make_shared<Texture>(shown.size, [&] {
            ++paintings;
            std::vector<std::uint8_t> pixels;
            for (int i = 0; i < shown.size.x * shown.size.y; ++i) {
                pixels.insert(pixels.end(), {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 101 >> 3),
                                             static_cast<std::uint8_t>(i * 7 >> 5), 255});
            }
            return pixels;
        });
        bool wholeToo = false;
        const Picture layer({}, [&](Painter& painter) {
            // Drawn first, so the small square lies over it and the pixels compared belong to the
            // small square both times.
            if (wholeToo) painter.AddQuad(picture, Corners({Vec2(0), Vec2(shown.size)}, kWhite));
            painter.AddQuad(picture, Corners({Vec2(kCorner), Vec2(kCorner + shown.side)}, kWhite));
        });
        const auto pixels = [&] {
            std::vector<Color> colors;
            for (int y = 0; y < static_cast<int>(shown.side); ++y) {
                for (int x = 0; x < static_cast<int>(shown.side); ++x) {
                    colors.push_back(Pixel(kCorner + x, kCorner + y));
                }
            }
            return colors;
        };
        Draw();
        EXPECT_EQ(Gl::Image::BytesHeld() - heldBefore, bytesFrom(shown.size, shown.firstLevel));
        const std::vector<Color> alone = pixels();

        // Shown at its full size as well, it is uploaded again with all its levels.
        wholeToo = true;
        Draw();
        EXPECT_EQ(Gl::Image::BytesHeld() - heldBefore, bytesFrom(shown.size, 0));
        // A picture uploaded from level 0 lacks nothing, so its first painting suffices. The
        // others need their pixels again for the larger levels.
        EXPECT_EQ(paintings, shown.firstLevel == 0 ? 1 : 2);
        EXPECT_TRUE(alone == pixels());
    }
}

TEST_F(Drawing, AClipLimitsItsOwnLayerOnly) {
    const Picture clipped({}, [](Painter& painter) {
        // The minimum edge is inside and the maximum outside: 20 to 59 across and 30 to 69 up are
        // painted. The outside points below each lie one pixel beyond one side.
        painter.SetClip(Rect{{20, 30}, {60, 70}});
        painter.AddQuad(nullptr, Corners({{0, 0}, {200, 200}}, kRed));
    });
    const Picture next({}, {{150, 150}, {200, 200}}, kGreen);
    Draw();
    for (const Vec2i& inside : {Vec2i(20, 30), Vec2i(59, 69)}) EXPECT_THAT(Pixel(inside.x, inside.y), IsColor(1, 0, 0));
    for (const Vec2i& outside : {Vec2i(19, 30), Vec2i(20, 29), Vec2i(60, 69), Vec2i(59, 70)}) {
        EXPECT_THAT(Pixel(outside.x, outside.y), IsColor(0, 0, 0));
    }
    EXPECT_THAT(Pixel(175, 175), IsColor(0, 1, 0));
}

// Red opens the first call and green, with another texture, the second. The next red overlaps no
// green and joins the first call. Blue has no texture either, but it lies over the first green and
// would vanish beneath it if it joined the reds, so it opens a third. The last green does not
// touch blue and joins the second call. Five quads make three calls.
TEST_F(Drawing, LikeQuadsShareACallAcrossOthersThatTheyDoNotOverlap) {
    const auto white = std::make_shared<Texture>(Vec2i(1), Texture::Format::Rgba, std::vector<std::uint8_t>(4, 255));
    const Picture picture({}, [&](Painter& painter) {
        painter.AddQuad(nullptr, Corners({{0, 0}, {40, 40}}, kRed));
        painter.AddQuad(white, Corners({{20, 20}, {60, 60}}, kGreen));
        painter.AddQuad(nullptr, Corners({{100, 100}, {140, 140}}, kRed));
        painter.AddQuad(nullptr, Corners({{30, 30}, {50, 50}}, kBlue));
        painter.AddQuad(white, Corners({{140, 100}, {180, 140}}, kGreen));
    });
    EXPECT_EQ(Draw(), 3);
    for (const auto& [x, y, color] : {std::tuple(10, 10, kRed),
                                      {25, 25, kGreen},
                                      {40, 40, kBlue},
                                      {55, 55, kGreen},
                                      {120, 120, kRed},
                                      {139, 120, kRed},
                                      {140, 120, kGreen}}) {
        EXPECT_THAT(Pixel(x, y), IsColor(color.r, color.g, color.b)) << x << ", " << y;
    }
}

TEST_F(Drawing, NearerThingsShowOverALayerBeforeTheCameraAndALaterCameraOverOverlays) {
    // Five units before the camera the panel stands at z = 0, between the red squares at -0.1 and
    // 0.1, so it hides only the farther one.
    const Picture panel({0, camera, 5}, {{0, 0}, {200, 100}}, kBlue);
    Square({-2, -2, -0.1f}, kRed);
    Square({2, -2, 0.1f}, kRed);
    const Picture popup({10, {}, 0}, {{0, 100}, {200, 200}}, kWhite);
    const Picture fade({30, {}, 0}, {{100, 100}, {200, 200}}, kBlack);
    // Order 20 falls between the popup at 10 and the fade at 30: the green square covers the white
    // popup, and the fade covers the square's right half. Clearing depth alone keeps the picture
    // drawn so far.
    Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {
        "fieldOfView": 90, "clear": "Depth", "cullingMask": ["Preview"], "sortingOrder": 20}}})");
    Square({0, 2, 0}, kGreen)->Owner().SetLayer(LayerIndex("Preview"));
    Draw();
    EXPECT_THAT(PixelAt({-2, -2, 0}), IsColor(1, 0, 0));
    EXPECT_THAT(PixelAt({2, -2, 0}), IsColor(0, 0, 1));
    EXPECT_THAT(PixelAt({-2, 2, 0}), IsColor(1, 1, 1));
    EXPECT_THAT(PixelAt({-0.25f, 2, 0}), IsColor(0, 1, 0));
    EXPECT_THAT(PixelAt({0.25f, 2, 0}), IsColor(0, 0, 0));
}

TEST_F(Drawing, EachFrameIsShownOnceAndAtTheLatestJustBeforeTheNextIsDrawn) {
    using testing::ElementsAre;
    std::vector<Color> shown;
    // The replacement records the colour of one pixel each time a frame is presented, so `shown`
    // lists the frames in order.
    const std::function<void()> windowPresenter =
        std::exchange(FramePresenter(), [&] { shown.push_back(PixelOf(*ReadScreen(), 0, 0)); });
    camera->background = kRed;
    Draw();
    EXPECT_TRUE(shown.empty());
    ShowFrame();
    // The frame has been presented already, so the second call must add nothing.
    ShowFrame();
    EXPECT_THAT(shown, ElementsAre(IsColor(1, 0, 0)));

    camera->background = kGreen;
    Draw();
    camera->background = kBlue;
    Draw();
    // Nobody called ShowFrame for green, so drawing blue presented it first. Blue itself is drawn
    // but not yet presented.
    EXPECT_THAT(shown, ElementsAre(IsColor(1, 0, 0), IsColor(0, 1, 0)));
    EXPECT_THAT(Pixel(0, 0), IsColor(0, 0, 1));
    // The replacement refers to the local `shown`, so the presenter from before has to be back
    // when the test ends.
    FramePresenter() = windowPresenter;
}

TEST_F(Drawing, AShaderThatDoesNotBuildIsNamedOnceAndTheRestIsDrawn) {
    ContentFiles::Override("shaders/bad.glsl",
                           "#pragma vertex\nvoid main() { oops; }\n#pragma fragment\nvoid main() {}");
    std::string logged;
    Log::Written().Subscribe(camera.Get(), [&](Log::Severity, std::string_view line) { logged += line; });
    Square({-2, 0, 0}, kRed)->SetMaterial(std::make_shared<Material>(Shader::Find("bad")));
    Square({2, 0, 0}, kGreen);
    Draw();
    Draw();
    // Two frames try to use the broken shader but one error is expected, so the failure has to be
    // remembered and not reported again with each frame.
    expectedErrors = 1;
    EXPECT_THAT(logged, testing::HasSubstr("shaders/bad.glsl"));
    EXPECT_THAT(PixelAt({2, 0, 0}), IsColor(0, 1, 0));
}

} // namespace
