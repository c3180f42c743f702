#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <tuple>

#include "engine/render/gl/device.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/shader.h"

namespace Engine::Gl {

/// What every draw of a frame reads besides its own state.
struct View {
    const Name* instances = nullptr;
    std::span<const Instance> copies;
    Mat4 viewProjection{1};
    const Texture* blank = nullptr;
};

/// How the window's context draws: with the programs and vertex arrays kept with the assets, and what it has drawn.
class Lane {
public:
    explicit Lane(bool software) : _software(software) {}

    /// Null if the shader does not build, and nothing can be drawn with it.
    Program* Use(const Material& material, const ShaderValues* block, Variant variant, const View& view);
    void Draw(const DrawState& state, const View& view, int firstInstance, int count);
    /// Forgets the repeated copies that the last frame did not draw.
    void EndFrame();

    DrawStats stats;

private:
    /// A draw of repeated copies: the mesh's upload, its sub-mesh, the material, the property block, whether
    /// mirrored, and how many such draws came before it in the frame.
    using RepeatKey = std::tuple<std::uint64_t, int, const Material*, const ShaderValues*, bool, int>;
    struct Repeated {
        RepeatedMesh mesh;
        bool used = true;
    };

    void CountTriangles(int count);

    bool _software;
    /// Mostly drawn again as they were the frame before.
    std::map<RepeatKey, Repeated> _repeated;
};

/// Sets the way the pixels of the shader are blended, tested and culled.
void Apply(const Shader::Settings& settings);
void Switch(unsigned capability, bool on);

} // namespace Engine::Gl
