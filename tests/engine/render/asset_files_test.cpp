/*
 * Loads models, sprites and deliberately broken files through Assets and checks what arrives or
 * what is logged. ContentFiles::Override puts bytes under a file name, so a test can load content
 * that it has just written.
 */
#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "support/listeners.h"
#include "support/stage.h"

namespace {

using namespace Engine;

// Changes the first occurrence only. If `from` is missing, find gives npos and replace throws
// std::out_of_range, so a changed sample file cannot pass unaltered as a corrupt one.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

TEST(RenderAssets, AModelArrivesInGameSpaceWithItsTrianglesFacingOut) {
    const Testing::Stage stage;
    MeshData quad = Assets::Load<Mesh>("models/primitives/quad.glb")->Data();
    EXPECT_EQ(quad.normals.at(0), -kForward);
    for (std::size_t i = 0; i < quad.positions.size(); ++i) EXPECT_EQ(quad.uvs.at(i), Vec2(quad.positions[i]) + 0.5f);
    quad.RecalculateNormals();
    // Recalculated from the triangles, the normal must match the one in the file, so winding and
    // stored normals agree.
    EXPECT_EQ(quad.normals.at(0), -kForward);

    const MeshData& umbrella = Assets::Load<Mesh>("models/parts/umbrella.glb")->Data();
    EXPECT_EQ(umbrella.subMeshes.size(), 2u);
    const Mesh closed(umbrella.Blended(std::array{100.0f}));
    EXPECT_LT(closed.GetBounds().Size().x, Mesh(umbrella).GetBounds().Size().x * 0.8f);
}

TEST(RenderAssets, AnSvgKeepsItsSizeAndBorderAndIsStoredBottomUpAndPremultiplied) {
    const Testing::Stage stage;
    ContentFiles::Override("sprites/half.svg", R"(<svg viewBox="0 0 8 4" stroke-width="9"
        data-border="1 2 3 0.5"><rect width="8" height="2" fill="#ff0000" opacity="0.5"/></svg>)");
    const auto sprite = Assets::Load<Sprite>("sprites/half.svg");
    EXPECT_EQ(sprite->Size(), Vec2(8, 4));
    EXPECT_EQ(sprite->Border(), Vec4(1, 2, 3, 0.5f));
    const std::vector<std::uint8_t>& pixels = sprite->GetTexture()->Pixels();
    // The red rectangle fills the top half. The first pixel belongs to the empty bottom row, the
    // last to the top row, with alpha 0.5 * 255 = 127 and red scaled by alpha to 127 as well.
    EXPECT_EQ(pixels[3], 0);
    EXPECT_NEAR(pixels[pixels.size() - 4], 127, 2);
    EXPECT_NEAR(pixels.back(), 127, 2);
}

TEST(RenderAssets, ACorruptFileIsAnErrorThatNamesIt) {
    const Testing::Stage stage;
    const std::string cube = ContentFiles::Read("models/primitives/cube.glb");
    const std::string toy = ContentFiles::Read("shaders/toy.glsl");
    // The counts 99 and 12 have as many digits as 24, so the lengths stored in the glb file still
    // hold and only the count is wrong.
    const std::pair<std::string, std::string> files[] = {
        {"empty.glb", ""},
        {"cut.glb", cube.substr(0, cube.size() / 2)},
        {"overlong.glb", Replaced(cube, "\"count\":24", "\"count\":99")},
        {"too_few_vertices.glb", Replaced(cube, "\"count\":24", "\"count\":12")},
        {"text.svg", "hello"},
        {"cut.svg", R"(<svg width="8" height="8"><rect wi)"},
        {"huge.svg", R"(<svg width="99999" height="99999"></svg>)"},
        {"text.png", "hello"},
        {"one_stage.glsl", toy.substr(0, toy.find("#pragma fragment"))},
        {"setting.glsl", "#pragma blend sideways\n" + toy},
        {"include.glsl", Replaced(toy, "\"light\"", "\"nowhere\"")},
        {"misspelt.json", R"({"base": "materials/toy", "values": {"_Colour": "#ffffff"}})"},
    };
    std::string errors;
    Testing::Listeners listeners;
    listeners.Hear(Log::Written(), [&](Log::Severity, std::string_view line) { errors += line; });
    for (const auto& [file, bytes] : files) {
        ContentFiles::Override(file, bytes);
        // Only the JSON asset is loaded without its extension: "misspelt.json" becomes "misspelt",
        // while "cut.glb" stays whole because find gives npos.
        const std::string name = file.substr(0, file.find(".json"));
        Log::Guarded("loading", [&] { Assets::LoadAny(name); });
        // Taking the text out empties it, so each file is judged by its own errors.
        EXPECT_THAT(std::exchange(errors, {}), testing::HasSubstr(name));
    }
    Log::Written().Clear();
}

} // namespace
