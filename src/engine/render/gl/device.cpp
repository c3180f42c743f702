#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/memory.h"
#include "engine/core/text.h"
#include "engine/render/gl/gl_lane.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_texture.h"
#include "engine/render/gpu_info.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

/// The interface's triangles are few and large, so they are handed over in smaller portions: 200 quads.
constexpr GLsizei kFlatVerticesPerFlush = 1'200;

/// 64 rows of a window 540 pixels wide are 135 KiB.
constexpr int kRowsCopiedOutAtOnce = 64;

/// BGRA from EXT_read_format_bgra, which a window stored that way hands over as it stands.
constexpr GLenum kBgra = 0x80E1;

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

/// One of the words of the extensions, whole.
bool HasExtension(std::string_view name) {
    const std::string extensions = Fact(GL_EXTENSIONS);
    for (const std::string_view word : Split(extensions, ' ')) {
        if (word == name) return true;
    }
    return false;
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

/// The finest mip level that drawing the batch needs. A sampler measures how many texels lie across a pixel along the
/// screen's axes, or estimates it by the largest step in one texel coordinate, which is never more. It adds the bias
/// that the picture shader passes and takes the level nearest to the logarithm of the sum, so never one finer than the
/// level below that logarithm; held from that level on, the image stays minified wherever the whole set was. A
/// sixteenth of a level is spared for rounding.
int FinestLevelDrawn(const Painter::Batch& batch) {
    /// As `shaders/engine/flat_image.glsl` samples.
    constexpr float kBias = -0.45f;
    constexpr float kSpared = 1.0f / 16;
    const Vec2 texels(batch.texture->Size());
    float fewest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 2 < batch.vertices.size(); i += 3) {
        const Painter::Vertex* corner = &batch.vertices[i];
        const glm::mat2 across(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
        // A triangle of no area covers no pixel.
        if (std::abs(glm::determinant(across)) < 1e-6f) continue;
        const glm::mat2 along((corner[1].uv - corner[0].uv) * texels, (corner[2].uv - corner[0].uv) * texels);
        // Texels per pixel: a column for each of the screen's axes.
        const glm::mat2 steps = along * glm::inverse(across);
        const Vec2 largest = glm::max(glm::abs(steps[0]), glm::abs(steps[1]));
        fewest = std::min(fewest, std::max(largest.x, largest.y));
    }
    if (!(fewest > 1) || std::isinf(fewest)) return 0;
    return std::max(0, static_cast<int>(std::ceil(std::log2(fewest) + kBias - kSpared)) - 1);
}

void ApplyClip(const std::optional<Rect>& clip) {
    Gl::Switch(GL_SCISSOR_TEST, clip.has_value());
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
    Gl::View View() const { return {&instances, copies, viewProjection, &blank}; }

    bool software = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    bool halfFloats = HasExtension("GL_EXT_color_buffer_float") || HasExtension("GL_EXT_color_buffer_half_float");
    bool readsPixelsWhereItDraws = HasExtension("GL_EXT_shader_framebuffer_fetch");
    bool imageInPlaceAllowed = true;
    bool imageInPlace = false;
    Gl::Lane lane{software};
    Gl::Name instances{Gl::Name::Kind::Buffer};
    std::span<const Instance> copies;
    Gl::Name noVertices{Gl::Name::Kind::VertexArray};
    Gl::FlatBuffer flat;
    Material flatFill{Shader::Find("engine/flat_fill")};
    Material flatImage{Shader::Find("engine/flat_image")};
    Material flatGlyph{Shader::Find("engine/flat_glyph")};
    Texture blank{{1, 1}, Texture::Format::Rgba, {255, 255, 255, 255}};
    Mat4 viewProjection{1};
    Vec2i targetSize{1};
    bool targetIsWindow = false;
    std::function<void()> beforeDrawingOnWindow;
    std::vector<std::uint8_t> copiedOut;
    Subscription sceneChange = Subscription::None;
};

Device::Device() : _state(std::make_unique<State>()) {
    _state->sceneChange = Scenes::Loaded.SubscribeUnowned([] { Gl::Image::SceneChanged(); });
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Device::~Device() {
    Scenes::Loaded.Unsubscribe(_state->sceneChange);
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
    _state->targetIsWindow = false;
    glViewport(0, 0, texture.Size().x, texture.Size().y);
}

void Device::SetWindowTarget(Vec2i size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _state->targetSize = size;
    _state->targetIsWindow = true;
    glViewport(0, 0, size.x, size.y);
}

void Device::BeforeDrawingOnWindow(std::function<void()> action) {
    _state->beforeDrawingOnWindow = std::move(action);
}

void Device::WillDraw() {
    if (_state->targetIsWindow) WillDrawOnWindow();
}

void Device::WillDrawOnWindow() {
    if (const std::function<void()> action = std::exchange(_state->beforeDrawingOnWindow, {})) action();
}

void Device::Resolve(const RenderTexture& texture) {
    Gl::CopyOf<Gl::Image>(texture).Resolve();
}

void Device::CopyToWindow(const RenderTexture& texture) {
    WillDrawOnWindow();
    Gl::CopyOf<Gl::Image>(texture).CopyToWindow();
}

void Device::Clear(const std::optional<Color>& color) {
    WillDraw();
    Gl::Apply({});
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
    WillDraw();
    _state->lane.Draw(state, _state->View(), firstInstance, count);
}

bool Device::CanCoverImageInPlace(int samples) const {
    return _state->readsPixelsWhereItDraws && _state->imageInPlaceAllowed && samples <= 1;
}

void Device::AllowCoveringImageInPlace(bool allowed) {
    _state->imageInPlaceAllowed = allowed;
}

void Device::SetImageInPlace(bool inPlace) {
    _state->imageInPlace = inPlace;
}

void Device::DrawOverImage(const Material& material) {
    WillDraw();
    if (!_state->lane.Use(material, nullptr, {.overImageInPlace = _state->imageInPlace}, _state->View())) return;
    glBindVertexArray(_state->noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (_state->software) glFlush();
}

void Device::DrawFlat(const Painter& painter, std::optional<float> depth) {
    if (painter.Batches().empty()) return;
    WillDraw();
    _state->flat.Upload(painter);
    ShaderValues block;
    block.SetVector("FlatPlane", Vec4(2.0f / Vec2(_state->targetSize), depth.value_or(0), 0));
    GLint first = 0;
    GLsizei unflushed = 0;
    for (const Painter::Batch& batch : painter.Batches()) {
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        block.SetTexture("_MainTex", batch.texture, batch.texture && !batch.glyphs ? FinestLevelDrawn(batch) : 0);
        const Material& picture = batch.texture ? _state->flatImage : _state->flatFill;
        if (!_state->lane.Use(batch.glyphs ? _state->flatGlyph : picture, &block, {}, _state->View())) {
            first += count;
            continue;
        }
        Gl::Switch(GL_DEPTH_TEST, depth.has_value());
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
    for (const bool receivesShadows : {false, true}) Gl::Program(shader, {.receivesShadows = receivesShadows});
    if (_state->readsPixelsWhereItDraws) Gl::Program(shader, {.overImageInPlace = true});
}

std::vector<std::uint8_t> Device::ReadWindow(Vec2i size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y * 4);
    // The window shows no transparency, whatever its alpha channel holds.
    ReadWindowInto({0, 0}, size, pixels) == kBgra ? OpaqueFromBgra(pixels) : OpaqueFromRgba(pixels);
    return pixels;
}

void Device::CopyOutWindow(Vec2i size) {
    // A band at a time: presenting keeps no copy of the frame, so neither does this.
    const int rows = std::min(size.y, kRowsCopiedOutAtOnce);
    _state->copiedOut.resize(static_cast<std::size_t>(size.x) * rows * 4);
    for (int bottom = 0; bottom < size.y; bottom += rows) {
        ReadWindowInto({0, bottom}, {size.x, std::min(rows, size.y - bottom)}, _state->copiedOut);
    }
}

unsigned Device::ReadWindowInto(Vec2i corner, Vec2i size, std::vector<std::uint8_t>& pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Converting to RGBA byte by byte takes a software rasteriser longer than drawing the interface did.
    GLint format = 0;
    GLint type = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    const GLenum read = format == kBgra && type == GL_UNSIGNED_BYTE ? kBgra : GL_RGBA;
    glReadPixels(corner.x, corner.y, size.x, size.y, read, GL_UNSIGNED_BYTE, pixels.data());
    return read;
}

DrawStats Device::TakeStats() {
    _state->lane.EndFrame();
    glFlush();
    ++Gl::FrameNumber();
    // The process keeps the memory that it frees, for the rasteriser's sake; what pictures that were let go and the
    // compiler held is handed back. Meshes are let go a few at a time as a ride passes them, and what they held is
    // soon taken again.
    Gl::MeshBuffers::ForgetUnused(kFramesToKeepUnusedMeshes);
    const bool linked = Gl::LinkedAny();
    if (Gl::Image::ForgetUnused(kFramesToKeepUnused) || linked) HandBackFreedMemory();
    return std::exchange(_state->lane.stats, {});
}

} // namespace Engine
