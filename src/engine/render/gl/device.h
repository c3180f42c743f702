#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_stats.h"

namespace Engine {

class Material;
class Mesh;
class Painter;
class RenderTexture;
class Shader;
class ShaderValues;

/// One placed copy of a mesh, as the vertex stage reads it.
struct Instance {
    Instance(const Mat4& world, const Vec4& color);

    std::array<Vec4, 3> worldRows;
    Vec4 tint;
};

/// Whether `world` turns triangles inside out.
inline bool IsMirrored(const Mat4& world) {
    return glm::determinant(glm::mat3(world)) < 0;
}

/// Everything about a draw call but its instances.
struct DrawState {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    const ShaderValues* block = nullptr;
    bool mirrored = false;
    bool receivesShadows = false;

    bool operator==(const DrawState&) const = default;
};

/// One draw call: a draw and which of the instances it draws.
struct DrawCall {
    DrawState state;
    int firstInstance = 0;
    int count = 0;
};

/// The graphics context, as far as drawing needs it. Made by the first frame that is really drawn.
class Device {
public:
    /// A picture that is not drawn for this many frames, 2 s at 60 a second, gives back what the device holds of it,
    /// and is uploaded again, painted anew if need be, when it is next drawn. Most pictures are shown on one screen
    /// only, and each holds four bytes a pixel and a third more for its mip levels: a ride would otherwise start with
    /// the build screen's pictures still held.
    static constexpr int kFramesToKeepUnused = 120;
    /// The same for a mesh, after 6 s. A ride passes by most of its level's meshes, and the shop's and the build
    /// screen's are not drawn in it. Some come into view again, and in a shorter time those uploads lengthened the
    /// slowest frames of a ride.
    static constexpr int kFramesToKeepUnusedMeshes = 360;

    static Device& Get();
    /// Forgets the context, and with it every copy of an asset that was uploaded to it.
    static void Release();

    ~Device();

    bool IsSoftware() const;
    bool CanDrawHalfFloats() const;

    /// Directs drawing into `texture`. With `samples` above 1 it goes to a multisampled stand-in, and reaches the
    /// texture at `Resolve`.
    void SetTarget(const RenderTexture& texture, int samples);
    /// Directs drawing into the window, of `size`.
    void SetWindowTarget(Vec2i size);
    /// Runs `action` once, just before the window is next drawn on; an empty one cancels the last.
    void BeforeDrawingOnWindow(std::function<void()> action);
    void Resolve(const RenderTexture& texture);
    void CopyToWindow(const RenderTexture& texture);
    /// Always clears the depth.
    void Clear(const std::optional<Color>& color);

    void SetViewProjection(const Mat4& viewProjection);
    /// Replaces the instances that `Draw` picks from. They have to stay in place until the next call.
    void SetInstances(std::span<const Instance> instances);
    void Draw(const DrawState& state, int firstInstance, int count);
    /// Whether `DrawOverImage` can cover a target of `samples` where it is drawn, each pixel read by the shader's
    /// `ImagePixel()` before it is drawn; otherwise the image is drawn apart first, and read from a texture.
    bool CanCoverImageInPlace(int samples) const;
    /// Lets a test compare the two ways.
    void AllowCoveringImageInPlace(bool allowed);
    /// Until it is unset, `DrawOverImage` covers the target in place.
    void SetImageInPlace(bool inPlace);
    void DrawOverImage(const Material& material);
    /// `depth` runs from -1 at the near plane to 1 at the far plane; without one nothing hides the picture.
    void DrawFlat(const Painter& painter, std::optional<float> depth);

    /// Throws with the compiler's message if the shader does not build.
    void Compile(const Shader& shader);
    /// RGBA bytes, rows from the bottom up.
    std::vector<std::uint8_t> ReadWindow(Vec2i size);
    /// Waits for the window's pixels and copies them out once, as presenting them would, a band of rows at a time into
    /// a buffer kept for it.
    void CopyOutWindow(Vec2i size);
    /// What was drawn since the last call, which ends the frame and hands what is left of it to the rasteriser, on any
    /// device: the frame may be shown only after the next frame's physics. Lets go of the pictures long unused.
    DrawStats TakeStats();

private:
    Device();
    /// The rows from `corner.y` up and the columns from `corner.x` on. Returns the format read: BGRA where the device
    /// reads that faster, else RGBA.
    unsigned ReadWindowInto(Vec2i corner, Vec2i size, std::vector<std::uint8_t>& pixels);
    /// Before anything is drawn on the target.
    void WillDraw();
    void WillDrawOnWindow();

    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Engine
