#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/gpu_info.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

/// Fewer copies of a small mesh are drawn as instances even by a software rasteriser.
constexpr int kFewestCopiesToRepeat = 2;

/// The interface's triangles are few and large, so they are handed over in smaller portions: 200 quads.
constexpr GLsizei kFlatVerticesPerFlush = 1'200;

/// BGRA from EXT_read_format_bgra, which a window stored that way hands over as it stands.
constexpr GLenum kBgra = 0x80E1;

/// A software rasteriser fills pixels on threads of its own, but only once it is handed the work. Doing that in
/// portions lets it run while the rest of the frame's vertices are transformed.
constexpr int kTrianglesPerFlush = 8'000;

std::unique_ptr<Device>& TheDevice() {
    static std::unique_ptr<Device> device;
    return device;
}

std::string Fact(GLenum fact) {
    const auto* text = reinterpret_cast<const char*>(glGetString(fact));
    return text ? text : "";
}

bool Mentions(GLenum fact, std::string_view word) {
    return Fact(fact).find(word) != std::string::npos;
}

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
    glDepthFunc(settings.depth == Depth::Write ? GL_ALWAYS : GL_LEQUAL);
    glDepthMask(settings.depth == Depth::Test ? GL_FALSE : GL_TRUE);
}

/// Eight pixels at a time, in words of four bytes, which the compiler turns into wide operations.
template <typename Change>
void ChangePixels(std::vector<std::uint8_t>& pixels, Change change) {
    std::array<std::uint32_t, 8> block{};
    std::size_t i = 0;
    for (; i + sizeof(block) <= pixels.size(); i += sizeof(block)) {
        std::memcpy(block.data(), &pixels[i], sizeof(block));
        for (std::uint32_t& pixel : block) pixel = change(pixel);
        std::memcpy(&pixels[i], block.data(), sizeof(block));
    }
    for (; i < pixels.size(); i += 4) {
        std::memcpy(block.data(), &pixels[i], 4);
        block[0] = change(block[0]);
        std::memcpy(&pixels[i], block.data(), 4);
    }
}

void OpaqueFromBgra(std::vector<std::uint8_t>& pixels) {
    static_assert(std::endian::native == std::endian::little);
    ChangePixels(pixels,
                 [](std::uint32_t p) { return (p & 0xff00) | (p >> 16 & 0xff) | (p & 0xff) << 16 | 0xff000000; });
}

void OpaqueFromRgba(std::vector<std::uint8_t>& pixels) {
    ChangePixels(pixels, [](std::uint32_t p) { return p | 0xff000000; });
}

void ApplyClip(const std::optional<Rect>& clip) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const Vec2i corner(glm::round(clip->min));
    const Vec2i size = glm::max(Vec2i(glm::round(clip->max)) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

GpuInfo Gpu() {
    return {Fact(GL_RENDERER), Fact(GL_VENDOR), Fact(GL_VERSION)};
}

Instance::Instance(const Mat4& world, const Vec4& color) : tint(color) {
    for (int row = 0; row < 3; ++row) worldRows[row] = {world[0][row], world[1][row], world[2][row], world[3][row]};
}

struct Device::State {
    /// False if the shader does not build, and nothing can be drawn with it.
    bool Use(const Material& material, const ShaderValues* block, bool receivesShadows) {
        const Shader& shader = *material.GetShader();
        Gl::Program* program = Gl::CopyOf<Gl::Programs>(shader).Find(shader, receivesShadows);
        if (!program) return false;
        const std::array<const ShaderValues*, 4> sources{block, &material, &ShaderGlobals(), &shader.Defaults()};
        program->Use(sources, viewProjection, blank);
        Apply(shader.GetSettings());
        ++stats.calls;
        return true;
    }

    void CountTriangles(int count) {
        const int portions = stats.meshTriangles / kTrianglesPerFlush;
        stats.meshTriangles += count;
        if (software && stats.meshTriangles / kTrianglesPerFlush > portions) glFlush();
    }

    bool software = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    bool halfFloats = Mentions(GL_EXTENSIONS, "GL_EXT_color_buffer_float") ||
                      Mentions(GL_EXTENSIONS, "GL_EXT_color_buffer_half_float");
    Gl::Name instances{Gl::Name::Kind::Buffer};
    std::span<const Instance> copies;
    /// One for each repeated draw of a frame, in order, which mostly draws what it drew the frame before.
    std::vector<std::unique_ptr<Gl::RepeatedMesh>> repeated;
    std::size_t repeatedInFrame = 0;
    Gl::Name noVertices{Gl::Name::Kind::VertexArray};
    Gl::FlatBuffer flat;
    Material flatFill{Shader::Find("engine/flat_fill")};
    Material flatImage{Shader::Find("engine/flat_image")};
    Material flatGlyph{Shader::Find("engine/flat_glyph")};
    Texture blank{{1, 1}, Texture::Format::Rgba, {255, 255, 255, 255}};
    Mat4 viewProjection{1};
    Vec2i targetSize{1};
    DrawStats stats;
};

Device::Device() : _state(std::make_unique<State>()) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Device::~Device() {
    ++Gl::CurrentContext();
}

Device& Device::Get() {
    std::unique_ptr<Device>& device = TheDevice();
    if (device) return *device;
    if (!glGetString(GL_VERSION)) throw std::runtime_error("there is no graphics context to draw with");
    device.reset(new Device());
    return *device;
}

void Device::Release() {
    TheDevice().reset();
}

bool Device::IsSoftware() const {
    return _state->software;
}

bool Device::CanDrawHalfFloats() const {
    return _state->halfFloats;
}

void Device::SetTarget(const RenderTexture& texture, int samples) {
    Gl::CopyOf<Gl::Image>(texture).BindAsTarget(samples);
    _state->targetSize = texture.Size();
    glViewport(0, 0, texture.Size().x, texture.Size().y);
}

void Device::SetWindowTarget(Vec2i size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _state->targetSize = size;
    glViewport(0, 0, size.x, size.y);
}

void Device::Resolve(const RenderTexture& texture) {
    Gl::CopyOf<Gl::Image>(texture).Resolve();
}

void Device::CopyToWindow(const RenderTexture& texture) {
    Gl::CopyOf<Gl::Image>(texture).CopyToWindow();
}

void Device::Clear(const std::optional<Color>& color) {
    Apply({});
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::SetViewProjection(const Mat4& viewProjection) {
    _state->viewProjection = viewProjection;
}

void Device::SetInstances(std::span<const Instance> instances) {
    _state->copies = instances;
    glBindBuffer(GL_ARRAY_BUFFER, _state->instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

void Device::Draw(const DrawState& state, int firstInstance, int count) {
    if (!_state->Use(*state.material, state.block, state.receivesShadows)) return;
    glFrontFace(state.mirrored ? GL_CCW : GL_CW);
    const Gl::MeshBuffers& buffers = Gl::CopyOf<Gl::MeshBuffers>(*state.mesh);
    if (_state->software && count >= kFewestCopiesToRepeat && buffers.CanRepeat()) {
        auto& repeated = _state->repeated;
        if (_state->repeatedInFrame == repeated.size()) repeated.push_back(std::make_unique<Gl::RepeatedMesh>());
        repeated[_state->repeatedInFrame++]->Draw(buffers, state.subMesh, _state->copies.subspan(firstInstance, count));
    } else {
        buffers.Draw(state.subMesh, _state->instances, firstInstance, count);
    }
    _state->CountTriangles(count * static_cast<int>(state.mesh->Data().subMeshes[state.subMesh].size() / 3));
}

void Device::DrawOverImage(const Material& material) {
    if (!_state->Use(material, nullptr, false)) return;
    glBindVertexArray(_state->noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (_state->software) glFlush();
}

void Device::DrawFlat(const Painter& painter, std::optional<float> depth) {
    if (painter.Batches().empty()) return;
    _state->flat.Upload(painter);
    ShaderValues block;
    block.SetVector("FlatPlane", Vec4(2.0f / Vec2(_state->targetSize), depth.value_or(0), 0));
    GLint first = 0;
    GLsizei unflushed = 0;
    for (const Painter::Batch& batch : painter.Batches()) {
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        block.SetTexture("_MainTex", batch.texture);
        const Material& picture = batch.texture ? _state->flatImage : _state->flatFill;
        if (!_state->Use(batch.glyphs ? _state->flatGlyph : picture, &block, false)) {
            first += count;
            continue;
        }
        Switch(GL_DEPTH_TEST, depth.has_value());
        ApplyClip(batch.clip);
        for (GLsizei done = 0; done < count;) {
            const GLsizei left = count - done;
            const GLsizei part = _state->software ? std::min(left, kFlatVerticesPerFlush - unflushed) : left;
            glDrawArrays(GL_TRIANGLES, first + done, part);
            done += part;
            if (_state->software && (unflushed += part) == kFlatVerticesPerFlush) {
                glFlush();
                unflushed = 0;
            }
        }
        first += count;
    }
    ApplyClip(std::nullopt);
}

void Device::Compile(const Shader& shader) {
    for (const bool receivesShadows : {false, true}) Gl::Program(shader, Gl::Programs::Defines(receivesShadows));
}

std::vector<std::uint8_t> Device::ReadWindow(Vec2i size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Converting to RGBA byte by byte takes a software rasteriser longer than drawing the interface did.
    GLint format = 0;
    GLint type = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    const bool bgra = format == kBgra && type == GL_UNSIGNED_BYTE;
    glReadPixels(0, 0, size.x, size.y, bgra ? kBgra : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The window shows no transparency, whatever its alpha channel holds.
    bgra ? OpaqueFromBgra(pixels) : OpaqueFromRgba(pixels);
    return pixels;
}

DrawStats Device::TakeStats() {
    _state->repeatedInFrame = 0;
    return std::exchange(_state->stats, {});
}

} // namespace Engine
