#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>
#include <vector>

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

/// How one graphics context draws: with which programs and vertex arrays, and what it has drawn. The window's
/// context keeps them with the assets. A second context, which shares the buffers and textures but not vertex
/// arrays, and whose uniforms must not change under the first, keeps programs and vertex arrays of its own.
class Lane {
public:
    enum class Kind { Window, Second };

    Lane(Kind kind, bool software) : _kind(kind), _software(software) {}

    /// Null if the shader does not build, and nothing can be drawn with it.
    Program* Use(const Material& material, const ShaderValues* block, Variant variant, const View& view);
    void Draw(const DrawState& state, const View& view, int firstInstance, int count);

    /// On the window's thread, before a second lane draws `state`: makes what only that thread may make, the
    /// copies of the mesh and the textures, and builds the program.
    void Prepare(const DrawState& state, const Texture& blank);
    /// Forgets the vertex arrays that the last frame did not use.
    void EndFrame();

    DrawStats stats;

private:
    struct Layout {
        Name array{Name::Kind::VertexArray};
        bool used = true;
    };
    /// A draw of repeated copies: the mesh's upload, its sub-mesh, the material, the property block, whether
    /// mirrored, and how many such draws came before it in the frame.
    using RepeatKey = std::tuple<std::uint64_t, int, const Material*, const ShaderValues*, bool, int>;
    struct Repeated {
        RepeatedMesh mesh;
        bool used = true;
    };

    Program* ProgramFor(const Shader& shader, Variant variant);
    const Name& LayoutOf(const MeshBuffers& buffers);
    void CountTriangles(int count);

    Kind _kind;
    bool _software;
    /// Mostly drawn again as they were the frame before.
    std::map<RepeatKey, Repeated> _repeated;
    /// A second lane's, by the shader's serial number and by the upload of the mesh.
    std::unordered_map<std::uint32_t, Programs> _programs;
    std::unordered_map<std::uint64_t, Layout> _layouts;
};

/// Sets the way the pixels of the shader are blended, tested and culled.
void Apply(const Shader::Settings& settings);
void Switch(unsigned capability, bool on);

} // namespace Engine::Gl
