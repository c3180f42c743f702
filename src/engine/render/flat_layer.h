#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Camera;
class Painter;

/// A picture painted in screen pixels, such as a canvas. It is asked to paint only in frames that are really drawn.
class FlatLayer {
public:
    struct Placement {
        /// Overlays and screen cameras are drawn in one rising order, cameras first where equal. In front of a camera
        /// the order is among that camera's transparent renderers.
        int sortingOrder = 0;
        /// None: an overlay. Otherwise the layer stands before this camera, and whatever is nearer shows in front.
        Ref<Camera> camera;
        /// How far in front of the camera the layer stands.
        float distance = 0;
    };

    FlatLayer() = default;
    FlatLayer(const FlatLayer&) = delete;
    FlatLayer& operator=(const FlatLayer&) = delete;

    /// The layers in front of `camera`, or the overlays for none, in painting order.
    static std::vector<FlatLayer*> ShownBy(const Camera* camera);

    virtual Placement GetPlacement() const = 0;
    virtual void Paint(Painter& painter) = 0;
    /// Paints without a clip to begin with; an exception is logged.
    void PaintGuarded(Painter& painter);

protected:
    ~FlatLayer() { SetLayerShown(false); }

    /// Layers of equal order are painted in the order in which they were shown.
    void SetLayerShown(bool shown);
};

} // namespace Engine
