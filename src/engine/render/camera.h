#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/command_buffer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

/// What a camera's image starts as. Only a camera with a sky has fog.
enum class ClearMode { Sky, Color, Depth };

constexpr std::string_view EnumNames(ClearMode) {
    return "Sky Color Depth";
}

/// A perspective view along its object's +z. It draws while it is on.
class Camera : public Component {
public:
    static void Describe(Table<Camera> table);
    /// The first camera that is on and tagged "MainCamera".
    static Ref<Camera> Main();
    /// Those that are on, in the order they were switched on.
    static const std::vector<Ref<Camera>>& All();

    /// Of its target texture, or else of the screen.
    Vec2i PixelSize() const;
    float Aspect() const;
    /// The width and height of what it sees at `distance` in front of it.
    Vec2 ViewSizeAt(float distance) const;
    /// From the camera to the middle of what it sees 1 unit in front of it.
    Vec3 ViewAxis() const;
    Mat4 ViewProjection() const;

    /// A screen point is pixels from the bottom left, with the distance in front of the camera as its z.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// From the near plane outward.
    Ray ScreenPointToRay(Vec2 point) const;

    float fieldOfView = 60; ///< Vertical, in degrees.
    float minAspect = 0;    ///< A narrower picture than this shows more height, and never less width.
    float lensShift = 0;    ///< Raises the view by this share of its height, without turning it.
    float nearClip = 0.5f;
    float farClip = 250; ///< Also where the fog is complete.
    float fogStart = 40;
    ClearMode clear = ClearMode::Sky;
    Color background = kClear;
    LayerMask cullingMask;
    /// Small things on these layers cast contact shadows on everything else.
    LayerMask shadowCasters{0};
    /// What hangs below an object on these layers, such as a model on a canvas, casts none.
    LayerMask shadowlessParents{0};
    /// Cameras and overlay canvases are drawn in one rising order. Cameras with a target texture come first.
    int sortingOrder = -1000;
    Shared<RenderTexture> targetTexture;
    std::vector<Shared<CommandBuffer>> commandBuffers;

    /// Raised for each camera before it picks what to draw; the place for `Graphics::DrawMesh` to that camera.
    static inline Event<Camera&> BeforeCull;
    /// With a subscriber, the camera hands over its image, and the subscriber makes the final image with
    /// `Graphics::DrawOverImage`, whose shader reads each pixel of the image with `ImagePixel()`. Where the device can
    /// read a pixel where it draws, the image is the target itself, and the texture handed over is null.
    Event<const Shared<RenderTexture>&> RenderImage;

private:
    /// Where its forward axis meets the picture, in shares of the picture's size.
    Vec2 AxisPoint() const { return {0.5f, 0.5f - lensShift}; }

    void OnFieldsRead() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
