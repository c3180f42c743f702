/*
 * Turns a draw's state into GL calls: picks the shader's program, hands it the values, sets
 * blending, depth and culling, then draws. On a software rasteriser, small meshes with several
 * copies go through buffers of repeated copies kept between frames; the rest are instanced.
 * `EndFrame` has to follow a frame's draws, since the marks it clears tell which kept buffers the
 * next frame may take.
 */
#include "engine/render/gl/gl_lane.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/gl/gl_texture.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine::Gl {
namespace {

/// Fewer copies of a small mesh are drawn as instances even by a software rasteriser.
constexpr int kFewestCopiesToRepeat = 2;

/// A software rasteriser fills pixels on threads of its own, but only once it is handed the work. Doing that in
/// portions lets it run while the rest of the frame's vertices are transformed.
constexpr int kTrianglesPerFlush = 8'000;

} // namespace

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Apply(const Shader::Settings& settings) {
    using Blend = Shader::Blend;
    using Depth = Shader::Depth;
    Switch(GL_CULL_FACE, settings.cullBackFaces);
    Switch(GL_BLEND, settings.blend == Blend::Alpha || settings.blend == Blend::Max);
    glBlendEquation(settings.blend == Blend::Max ? GL_MAX : GL_FUNC_ADD);
    const GLboolean colors = settings.blend == Blend::None ? GL_FALSE : GL_TRUE;
    glColorMask(colors, colors, colors, colors);
    Switch(GL_DEPTH_TEST, settings.depth != Depth::Off);
    // GL writes depth only while the depth test is on, so `Depth::Write` keeps the test and lets
    // every pixel pass.
    glDepthFunc(settings.depth == Depth::Write ? GL_ALWAYS : GL_LEQUAL);
    glDepthMask(settings.depth == Depth::Test ? GL_FALSE : GL_TRUE);
}

Program* Lane::Use(const Material& material, const ShaderValues* block, Variant variant, const View& view) {
    const Shader& shader = *material.GetShader();
    Program* program = CopyOf<Programs>(shader).Find(shader, variant);
    if (!program) return nullptr;
    const std::array<const ShaderValues*, 4> sources{block, &material, &ShaderGlobals(), &shader.Defaults()};
    program->Use(sources, view.viewProjection, *view.blank);
    Apply(shader.GetSettings());
    ++stats.calls;
    return program;
}

void Lane::Draw(const DrawState& state, const View& view, int firstInstance, int count) {
    if (!Use(*state.material, state.block, {.receivesShadows = state.receivesShadows}, view)) return;
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    const MeshBuffers& buffers = CopyOf<MeshBuffers>(*state.mesh);
    buffers.MarkUsed();
    if (_software && count >= kFewestCopiesToRepeat && buffers.CanRepeat()) {
        // The last number tells apart draws that are otherwise alike: the second in a frame finds
        // 0 used and takes 1. In one shared entry, differing copies would overwrite each other and
        // be refilled every frame.
        RepeatKey key(buffers.UploadNumber(), state.subMesh, state.material, state.block, state.mirrored, 0);
        while (_repeated.contains(key) && _repeated.at(key).used) ++std::get<5>(key);
        Repeated& repeated = _repeated[key];
        repeated.used = true;
        repeated.mesh.Draw(buffers, state.subMesh, view.copies.subspan(firstInstance, count));
    } else {
        buffers.Draw(state.subMesh, *view.instances, firstInstance, count);
    }
    CountTriangles(count * static_cast<int>(state.mesh->Data().subMeshes[state.subMesh].size() / 3));
}

void Lane::EndFrame() {
    for (auto entry = _repeated.begin(); entry != _repeated.end();) {
        // Reads and clears the mark at once: an entry drawn this frame stays, unmarked, and one
        // already unmarked goes.
        entry = std::exchange(entry->second.used, false) ? std::next(entry) : _repeated.erase(entry);
    }
}

void Lane::CountTriangles(int count) {
    // Compares whole portions before and after: 7,900 triangles and 300 more make 8,200, so 0
    // becomes 1 and the work is flushed.
    const int portions = stats.meshTriangles / kTrianglesPerFlush;
    stats.meshTriangles += count;
    if (_software && stats.meshTriangles / kTrianglesPerFlush > portions) glFlush();
}

} // namespace Engine::Gl
