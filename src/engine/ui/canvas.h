#pragma once

#include <functional>

#include "engine/render/flat_layer.h"
#include "engine/ui/widget.h"

namespace Engine {

enum class CanvasMode {
    Overlay, ///< Over the picture. World units are screen pixels from the bottom left.
    Camera,  ///< In front of a camera, filling its view; its rectangles can parent 3D objects.
    World,   ///< A sign that stands where its object does, faces the camera and keeps its own size and scale.
};

constexpr std::string_view EnumNames(CanvasMode) {
    return "Overlay Camera World";
}

/// The root of a tree of rectangles, painted in tree order. It scales the reference size to fit the screen, grows
/// taller on a taller screen and stays a centred column on a wider one. A canvas inside another stands on its own.
class Canvas : public Widget, private FlatLayer {
public:
    using Visitor = std::function<void(Widget&, const UiContext&)>;

    static void Describe(Table<Canvas> table);

    /// Those that are switched on, from the back to the front.
    static std::vector<Ref<Canvas>> All();
    /// Brings every canvas up to date. Runs each frame; call it to read a size that a change has just affected.
    static void LayOutAll();
    static void InvalidateLayout();

    CanvasMode Mode() const { return mode; }
    /// The camera it stands before; none for an overlay.
    Ref<Camera> GetCamera() const;
    /// The distance from that camera beyond which it hides 3D objects.
    float Depth() const;

    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;
    /// From now on the canvas covers the whole screen at this scale, whatever its reference size.
    void SetConstantScale(float pixelsPerUnit);

    /// In the canvas's own space.
    Rect WindowRect() const;
    Rect SafeRect() const;
    /// From the own space of an object on this canvas to screen pixels.
    glm::mat3 ToScreen(const SceneObject& object) const;

    /// Shows `visit` each widget that is switched on and not scaled or faded to nothing, in painting order.
    void Visit(const Visitor& visit) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    FlatLayer::Placement GetPlacement() const override;
    using Widget::Paint;
    void Paint(Painter& painter) override;

    void FitToScreen();
    glm::mat3 RootToScreen() const;

    CanvasMode mode = CanvasMode::Overlay;
    int sortingOrder = 0;
    Ref<Camera> camera; ///< The main camera when left out.
    float planeDistance = 10;
    float clearance = 1; ///< World units behind the plane in which 3D objects still show, so that none is cut in half.
    Vec2 referenceSize{1080, 1920};
    float constantScale = 0; ///< Screen pixels to a unit; 0 fits the reference size.
};

} // namespace Engine
